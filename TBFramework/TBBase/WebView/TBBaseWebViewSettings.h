#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"

namespace TB::Base::WebView {

// The resource "TBBase/TBBaseWebViewSettings", overlaid by the local settings member
// "TBBaseWebViewSettings": the hosts whose pages may send the app commands ("weblogin" with a
// token, permission and orientation requests, the toolbar commands).
struct TBBaseWebViewSettings {
    static constexpr const char* Resource = "TBBase/TBBaseWebViewSettings";
    static constexpr const char* LocalSettingsSection = "TBBaseWebViewSettings";

    // A host and its subdomains each; by default the maker's.
    std::vector<std::string> trustedHosts{"tobrik.com"};

    static TBBaseWebViewSettings Load();

    // A page is trusted when its host is one of `trustedHosts` or below one ("*." and a leading
    // "." are allowed and mean the same), and it came over https, or over http from a loopback
    // host (a development server on this device).
    static bool IsTrustedPage(std::string_view pageUrl, const std::vector<std::string>& trustedHosts);
};
ENGINE_JSON_RECORD(TBBaseWebViewSettings, trustedHosts)

}  // namespace TB::Base::WebView
