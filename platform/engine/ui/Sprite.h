#pragma once

#include <functional>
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
    // The picture's record; a name never registered (and unknown to the resolver) answers one
    // of no size.
    static Sprite Find(std::string_view name);
    // The registered record, or none; for callers that look up every frame.
    static const Sprite* Lookup(std::string_view name);

    // Asked for names not registered yet (the renderer knows the pictures in the content):
    // fills the record and answers true when it knows the picture, which is then registered.
    using Resolver = std::function<bool(std::string_view name, Sprite& out)>;
    static void SetResolver(Resolver resolver);
};

}  // namespace engine::ui
