#pragma once

#include <functional>

namespace TB::QL::Common::Popup {

// A lesson card the popup shows: the study center's start-point card fills itself in for the
// lesson it is given.
class IStartPointCard {
public:
    virtual ~IStartPointCard() = default;
    virtual void Initialize(int lessonId, std::function<void()> onTap, bool showTips) = 0;
};

}  // namespace TB::QL::Common::Popup
