#pragma once

#include "engine/text/EnumNames.h"

namespace engine::ui {

// Fixed values: content and logs use them.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Where text (and a layout group's children) sits in its rect.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

const char* ToString(TextAnchor anchor);

ENGINE_ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight)
ENGINE_ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow)
ENGINE_ENUM_NAMES(VerticalWrapMode, Truncate, Overflow)

}  // namespace engine::ui
