#pragma once

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// A landing screen with an account-settings button ("AccountSettings"); its text
// "AccountSettingsButton" ("shown" or "hidden") shows or hides the button.
class TBAccountUIPanelLandingPage : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelLandingPage";

protected:
    void HandleText(const std::string& name, const std::string& value) override;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
