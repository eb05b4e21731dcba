#pragma once

#include <functional>

#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"

namespace TB::QL::Lesson {

// The big reward of the sector's lesson utilities, then `then`; without utilities `then` runs at
// once, so a scene outside a lesson still ends.
inline void PlayBigRewardThen(const LessonUtilsHolder* holder, std::function<void()> then) {
    if (LessonUtils* utils = holder ? holder->Utils() : nullptr) {
        utils->PlayReward(LessonUtils::RewardFXType::Big, std::move(then));
    } else if (then) {
        then();
    }
}

}  // namespace TB::QL::Lesson
