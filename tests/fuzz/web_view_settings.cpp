// The web view's configuration from outside the code: its settings record (the trusted hosts) and
// the orientation a page address asks for.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOrientationHelper.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "engine/text/Json.h"

// Reads the same text twice, independently: as a JSON settings record and as a page address that
// may ask for an orientation. The second reading runs whether or not the first succeeded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::WebView::TBBaseWebViewSettings;
    using Helper = TB::Base::WebView::Core::TBBaseWebViewOrientationHelper;
    const auto text = quillora::fuzz::Text(data, size);

    TBBaseWebViewSettings settings;
    std::string error;
    if (engine::Json::FromJson(text, settings, &error)) {
        (void)TBBaseWebViewSettings::IsTrustedPage("https://www.tobrik.com/help", settings.trustedHosts);
        // Must hold whatever hosts the record lists, even this very one. The https result above is
        // not checked, because it depends on that list.
        Require(!TBBaseWebViewSettings::IsTrustedPage("http://www.tobrik.com/help", settings.trustedHosts),
                "no host is trusted over plain http");
    } else {
        Require(!error.empty(), "an unreadable record says why");
    }

    const auto request = Helper::ReadUrlOrientation(text);
    // Any outcome but Absent needs a question mark in the text; a text with one may still be
    // Absent.
    if (request.outcome != Helper::UrlOrientation::Absent)
        Require(std::string(text).find('?') != std::string::npos, "only a query asks for an orientation");
    return 0;
}
