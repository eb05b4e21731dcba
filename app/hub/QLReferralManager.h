#pragma once

#include <functional>
#include <string>

#include "engine/text/Json.h"

namespace TB::QL {

// The app's entry to the invite-a-friend page: opens it for an access point, decides whether the
// hub shows its referral button, and offers the hub's referral popup at most once until its mark
// (the preference "ReferralMainHubPopup") is more than 7 days old. Main thread only.
class QLReferralManager {
public:
    static constexpr const char* ClassName = "QLReferralManager";
    static constexpr const char* MainHubPopupKey = "ReferralMainHubPopup";
    static constexpr const char* MainHubPopupAccessPoint = "MainHubPopup";
    static constexpr const char* ImagePopupId = "Referral";
    static constexpr double MainHubPopupMarkDays = 7.0;

    // The "h5_from" value the page hears for an access point.
    static std::string H5From(const std::string& accessPoint);
    // Offline: a notice, and the completion when it closes. Online: the page, with "h5_from" and
    // "ReferralPopup" (the A/B group of "Referral"), and the completion once it has closed.
    static void OpenReferral(const std::string& accessPoint, std::function<void()> completion);

    // The invite-a-friend popup (after a share: the one that invites back) on the popup stack
    // for the access point: marks the popup shown in the game settings, plays "Sub02" while it
    // is open, and calls back once it has closed.
    static void ShowReferralPopup(const std::string& accessPoint, std::function<void()> callback);
    static void ShowAfterShareReferralPopup(const std::string& accessPoint, std::function<void()> callback);

    // Not for an overseas user who is online; otherwise as the channel allows.
    static bool CanShowReferralButton();
    // No mark, a channel that allows referral and no pending hub start action.
    static bool CanShowMainHubPopup();
    // Marks today, shows the picture popup "Referral"; Confirm opens the page, and `completion`
    // comes when the flow has ended.
    static void ShowMainHubPopup(std::function<void()> completion);
    // Deletes the mark once it is more than 7 days old (or does not read as a date).
    static void TryResetMainHubPopupMark();
    // The daily check: TryResetMainHubPopupMark on the first call of each new day (the hub asks
    // on every entry, before its guide check may offer the popup). True when it ran.
    static bool CheckNewDay();
    static std::string GetABTestGroup();
};

}  // namespace TB::QL
