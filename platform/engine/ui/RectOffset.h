#pragma once

#include "engine/text/Json.h"

namespace engine::ui {

// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

ENGINE_JSON_RECORD(RectOffset, left, right, top, bottom)

}  // namespace engine::ui
