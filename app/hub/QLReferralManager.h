#pragma once

#include <functional>
#include <string>

#include "engine/text/Json.h"

namespace TB::QL {

// The resource "Hub/QLReferralSettings", overlaid by the local settings member
// "QLReferralSettings": where the invite-a-friend page lives.
struct QLReferralSettings {
    static constexpr const char* Resource = "Hub/QLReferralSettings";
    static constexpr const char* LocalSettingsSection = "QLReferralSettings";

    std::string defaultReferralUrl;
};
ENGINE_JSON_RECORD(QLReferralSettings, defaultReferralUrl)

// The app's entry to the invite-a-friend page. For now only opening the page for an access
// point; the hub's button and popup rules come with the hub. Main thread only.
class QLReferralManager {
public:
    static constexpr const char* ClassName = "QLReferralManager";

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
};

}  // namespace TB::QL
