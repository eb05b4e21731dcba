#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBuilder.h"

namespace engine::ui {
class Button;
}

namespace TB::QL::Common::Popup {

// The popup stack's templates, built in code and registered as prefabs: the canvas
// "QLPopup/QLUICanvas" and every popup of the app under "QLPopup/" + its type's name.
class QLPopupTemplates {
public:
    // The canvas camera's own depth: above the scenes, below the loader and the screen cover.
    static constexpr float CanvasCameraDepth = 50.0f;

    static void Register();

    // A popup's button as every popup template lays it out: anchored to the card's bottom centre,
    // 320 by 100, its label at size 38, its face in the given colour.
    static engine::ui::Button* AddButton(const engine::ui::UINode& parent, const char* name, const char* label,
                                         engine::Vector2 position, engine::Color color);
};

}  // namespace TB::QL::Common::Popup
