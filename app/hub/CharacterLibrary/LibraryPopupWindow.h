#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::QL::CharacterLibrary {

// The library's in-window dialog: a title, a text and up to three buttons; one dialog at a time.
// Main thread only.
class LibraryPopupWindow : public engine::Behaviour {
public:
    enum class ButtonType { Left = 0, Right = 1, Close = 2 };

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> mainText;
    engine::Ref<engine::ui::Text> leftButtonText;
    engine::Ref<engine::ui::Text> rightButtonText;
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Button> left;
    engine::Ref<engine::ui::Button> right;
    // 0 grey, 1 normal.
    std::array<engine::Color, 2> leftButtonAssets{};

    // One button (the right one): true for it, false for the close button.
    void Show(const std::string& title, const std::string& text, const std::string& buttonText, bool showClose,
              std::function<void(bool confirm)> callback);
    void Show(const std::string& title, const std::string& text, const std::string& leftText,
              const std::string& rightText, bool showClose, bool greyLeft, std::function<void(ButtonType)> callback);
    // As the close button.
    void Hide();
    bool IsShowing() const { return static_cast<bool>(_onButtonTap); }

private:
    void OnButtonTap(ButtonType type);

    bool _initialized = false;
    std::function<void(ButtonType)> _onButtonTap;
};

}  // namespace TB::QL::CharacterLibrary
