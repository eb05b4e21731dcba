#pragma once

namespace TB::Base {

// The developer console's command that makes the privacy popup show again at the next start.
class TBPrivacyPolicyConsoleCommand {
public:
    static constexpr const char* CommandName = "TBPrivacyPolicy.ClearPrivacyPolicyPopupData";

    // Once per process.
    static void Register();
    // Removes the popup's preferences (the agreed version stays), then says the app will close
    // in a one-button popup, whose button quits.
    static void ClearPrivacyPolicyPopupData();
};

}  // namespace TB::Base
