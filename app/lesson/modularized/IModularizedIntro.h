#pragma once

#include <vector>

namespace TB::QL::Lesson::Modularized {

// What an intro of a modularized lesson offers its module: the lesson's characters to show.
class IModularizedIntro {
public:
    virtual ~IModularizedIntro() = default;
    virtual void SetCharacters(const std::vector<int>& characterIds) = 0;
};

}  // namespace TB::QL::Lesson::Modularized
