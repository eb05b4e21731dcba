#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine::ui {

// What the UI knows of a picture by its resource name: its size in pixels, its pixels per
// world unit and its nine-slice border (left, bottom, right, top). Pictures are drawn by the
// renderer; until it knows one, a name alone is a picture of no size.
struct Sprite {
    std::string name;
    Vector2 size;
    float pixelsPerUnit = 100.0f;
    Vector4 border;

    // Registers (or replaces) what is known of a picture.
    static void Register(Sprite sprite);
    // The picture's record; a name never registered answers one of no size.
    static Sprite Find(std::string_view name);
};

}  // namespace engine::ui
