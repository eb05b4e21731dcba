#include "TBFramework/TBAccount/UI/TBAccountWelcomePageCustomButton.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"

namespace TB::Account {

void TBAccountWelcomePageCustomButton::Initialize() {
    // A welcome page configures its buttons at each set-up: one tap stays one press.
    if (_shouldBeVisible) return;
    _button = GetComponent<engine::ui::Button>();
    if (!_button) {
        Core::TBAccountLogger::LogError(ClassName(), "This class must be attached to Object with Button component.");
        return;
    }
    _shouldBeVisible = true;
    _button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { ButtonPressed(); }));
}

}  // namespace TB::Account
