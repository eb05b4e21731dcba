#pragma once

#include <string>

namespace TB::QL::Lesson {

// Whoever shows the hint board: it gives the board its text and hears the board's taps.
class IHintBoardUser {
public:
    virtual ~IHintBoardUser() = default;
    virtual std::string GetText() = 0;
    virtual void DoTapBehaviour() = 0;
};

}  // namespace TB::QL::Lesson
