#pragma once

#include <cstdint>

#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// The named lesson events timeline clips and chains send; an event travels as its value's name.
enum class QLTimelineEvent : int32_t {
    PlaySound = 0,
    PlayTobrikAnimation = 1,
    PlayNuboAnimation = 2,
    ChangeAlpha = 3,
    ChangeBackground = 4,
    MoveCamera = 7,
    MoveTeachingBoard = 10,
    TakePhoto = 11,
    PlayShutterEffect = 12,
    ChangeBackgroundLerp = 13,
    ShowDarkMash = 14,
    SwapTeachingBoardPage = 15,
    ShakeCamera = 16,
    StopSound = 17,
    Other = -1,
};
ENGINE_ENUM_NAMES(QLTimelineEvent, PlaySound, PlayTobrikAnimation, PlayNuboAnimation, ChangeAlpha, ChangeBackground,
                  MoveCamera, MoveTeachingBoard, TakePhoto, PlayShutterEffect, ChangeBackgroundLerp, ShowDarkMash,
                  SwapTeachingBoardPage, ShakeCamera, StopSound, Other)

}  // namespace TB::QL::Core
