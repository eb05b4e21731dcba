/*
 * Drives one reusable dialog. Show fills in the texts, sets which buttons are visible and keeps
 * the callback; a button tap or Hide closes the dialog and passes the button type to that callback
 * once. The kept callback is also the dialog's open state, as IsShowing tests it.
 */
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {

void LibraryPopupWindow::Show(const std::string& title, const std::string& text, const std::string& buttonText,
                              bool showClose, std::function<void(bool confirm)> callback) {
    // The empty left text hides the left button, so the only answers are Right, which becomes
    // true, and Close, which becomes false.
    Show(title, text, "", buttonText, showClose, false, [callback = std::move(callback)](ButtonType type) {
        if (callback) callback(type == ButtonType::Right);
    });
}

void LibraryPopupWindow::Show(const std::string& title, const std::string& text, const std::string& leftText,
                              const std::string& rightText, bool showClose, bool greyLeft,
                              std::function<void(ButtonType)> callback) {
    // Listeners are added on the first Show only; adding them each time would make one tap call
    // OnButtonTap several times.
    if (!_initialized) {
        _initialized = true;
        if (close) close->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnButtonTap(ButtonType::Close); }));
        if (left) left->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnButtonTap(ButtonType::Left); }));
        if (right) right->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnButtonTap(ButtonType::Right); }));
    }
    if (close) close->gameObject()->SetActive(showClose);
    if (titleText) titleText->SetText(title);
    if (mainText) mainText->SetText(text);
    if (left) {
        left->gameObject()->SetActive(!leftText.empty());
        // Grey is only a colour: the button still answers taps, and the caller decides what Left
        // means.
        if (auto* image = left->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(leftButtonAssets[greyLeft ? 0 : 1]);
    }
    if (leftButtonText) leftButtonText->SetText(leftText);
    if (rightButtonText) rightButtonText->SetText(rightText);
    gameObject()->SetActive(true);
    // A new dialog replaces the kept callback without calling the old one.
    _onButtonTap = std::move(callback);
    // A dialog shown without a callback still needs a non-empty one, or IsShowing would be false
    // while it is open.
    if (!_onButtonTap) _onButtonTap = [](ButtonType) {};
}

void LibraryPopupWindow::Hide() { OnButtonTap(ButtonType::Close); }

void LibraryPopupWindow::OnButtonTap(ButtonType type) {
    // Taken out and cleared before the call, so the callback may open another dialog; clearing or
    // hiding afterwards would undo that new one.
    auto callback = std::move(_onButtonTap);
    _onButtonTap = nullptr;
    gameObject()->SetActive(false);
    if (callback) callback(type);
}

}  // namespace TB::QL::CharacterLibrary
