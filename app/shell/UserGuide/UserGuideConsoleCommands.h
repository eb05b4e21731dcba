#pragma once

namespace TB::QL::Core::UserGuide {

// Developer-console lines that open the guide popups, since no screen of the app opens them yet:
//   QLReferralManager.ShowReferralPopup [accessPoint]
//   QLReferralManager.ShowAfterShareReferralPopup [accessPoint]
//   UserGuide.ShowLoginReminderPopup
//   UserGuide.ShowBindWeChatReminderPopup
//   UserGuide.ShowFollowOfficialWeChatAccountPopup
// Each logs the popup's answer ("UserGuide: <popup> answered true").
class UserGuideConsoleCommands {
public:
    static constexpr const char* DefaultAccessPoint = "Console";

    // Once per run; later calls do nothing.
    static void Register();
};

}  // namespace TB::QL::Core::UserGuide
