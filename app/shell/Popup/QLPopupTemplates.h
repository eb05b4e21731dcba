#pragma once

#include <string>

#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::QL::Common::Popup {

// The popup stack's templates, built in code and registered as prefabs: the canvas
// "QLPopup/QLUICanvas" and every popup of the app under "QLPopup/" + its type's name.
class QLPopupTemplates {
public:
    // The canvas camera's own depth: above the scenes, below the loader and the screen cover.
    static constexpr float CanvasCameraDepth = 50.0f;
    // The faces of the popups' confirm and cancel buttons, the framework's popups' own.
    static constexpr engine::Color ConfirmColor = Base::UI::TBBasePopupButtonColors::Confirm;
    static constexpr engine::Color CancelColor = Base::UI::TBBasePopupButtonColors::Cancel;
    // The popups' pictures: the card, a button's white face (it takes the button's colour) and
    // the round close disc.
    static constexpr const char* CardPicture = "QLPopup/Card";
    static constexpr const char* ButtonPicture = "QLPopup/Button";
    static constexpr const char* CloseButtonPicture = "QLPopup/CloseButton";

    static void Register();

    // A popup's button as every popup template lays it out: anchored to the card's bottom centre,
    // 320 by 100, its label at size 38, its face in the given colour.
    static engine::ui::Button* AddButton(const engine::ui::UINode& parent, const char* name, const char* label,
                                         engine::Vector2 position, engine::Color color);
    // A popup's close mark: a white "×" on the close disc, `size` across, anchored to the corner
    // (0 or 1 on each axis) and placed at `offset` from it.
    static engine::ui::Button* AddCloseButton(const engine::ui::UINode& parent, const char* name, engine::Vector2 corner,
                                              engine::Vector2 offset, float size = 80.0f);
    // The label under a button that AddButton (or UINode::AddButton) made.
    static engine::ui::Text* ButtonLabel(engine::ui::Button* button);

    // The mask and the card a mask popup stands on: a stretched root of that name, its clear
    // "Mask" over the screen and its "Content" card of that size.
    struct PopupFrame {
        engine::GameObject* root;
        engine::ui::Image* mask;
        engine::ui::UINode card;
    };
    static PopupFrame BuildFrame(const std::string& name, engine::Transform* parent, engine::Vector2 cardSize);
};

}  // namespace TB::QL::Common::Popup
