#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "engine/text/Json.h"

namespace TB::Referral2 {

// The resource "Hub/QLReferralSettings", overlaid by the local settings member
// "QLReferralSettings": where the referral page lives.
struct TBReferral2Settings {
    static constexpr const char* Resource = "Hub/QLReferralSettings";
    static constexpr const char* LocalSettingsSection = "QLReferralSettings";

    std::string defaultReferralUrl;
};
ENGINE_JSON_RECORD(TBReferral2Settings, defaultReferralUrl)

// The referral module's proxy for the framework, and its referral page.
// It reports initialised and launched as soon as it is asked. Main thread only.
class TBReferral2 : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBReferral2";
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    TBReferral2();

    // The referral page's address with `extraParameters` in its query; empty (logged) when no
    // usable address is configured.
    static std::string ReferralPageUrl(const Parameters& extraParameters);
    // Opens the referral page for an access point in the framework's web view, upright with its
    // toolbar; where there is no web view the outside browser gets it (Application::OpenURL).
    // The web view's id, or -1 when no view shows (no address, the browser, or a view already
    // in use).
    static int OpenReferralPage(const std::string& accessPoint, const Parameters& extraParameters);
};

}  // namespace TB::Referral2
