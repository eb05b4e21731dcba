#pragma once

namespace TB::QL::Core::UserGuide {

// Developer-console lines that open the guide popups, since no screen of the app opens them yet
// (the hub registers the referral popups' lines, HubRegistry):
//   UserGuide.ShowLoginReminderPopup
//   UserGuide.ShowBindWeChatReminderPopup
//   UserGuide.ShowFollowOfficialWeChatAccountPopup
// Each logs the popup's answer ("UserGuide: <popup> answered true").
class UserGuideConsoleCommands {
public:
    // The access point of a line given none (the referral popups' too).
    static constexpr const char* DefaultAccessPoint = "Console";

    // Once per run; later calls do nothing.
    static void Register();
};

}  // namespace TB::QL::Core::UserGuide
