/*
 * Shows or hides the account-settings button by the step's text; other texts go to the base panel.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelLandingPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::Account::UI {

void TBAccountUIPanelLandingPage::HandleText(const std::string& name, const std::string& value) {
    if (name == "AccountSettingsButton") {
        // Just "hidden" hides it; any other value shows it.
        if (auto* button = FindButton("AccountSettings")) button->gameObject()->SetActive(value != "hidden");
        return;
    }
    TBAccountModelPanel::HandleText(name, value);
}

}  // namespace TB::Account::UI
