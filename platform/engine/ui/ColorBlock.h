#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/text/Json.h"

namespace engine::ui {

// The tints a selectable gives its target graphic per state, faded over fadeDuration seconds.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
};

// Sprites (by resource name) a selectable swaps onto its target image per state; empty keeps
// the image's own sprite.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

ENGINE_JSON_RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier, fadeDuration)
ENGINE_JSON_RECORD(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)

}  // namespace engine::ui
