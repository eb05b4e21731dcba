/*
 * Reads the host list from the settings and decides by scheme and host whether a page's address
 * matches it. IsTrustedPage parses the address, turns away one without a host or with another
 * scheme, then compares the host with the entries in normalised form. The path plays no part.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "engine/text/Uri.h"
#include "engine/text/Utf.h"

namespace TB::Base::WebView {
namespace {

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

std::string NormalisedEntry(std::string_view entry) {
    std::string host = engine::Utf::ToLowerAscii(engine::Utf::Trim(entry));
    if (host.starts_with("*.")) host.erase(0, 2);
    else if (host.starts_with(".")) host.erase(0, 1);
    return host;
}

}  // namespace

TBBaseWebViewSettings TBBaseWebViewSettings::Load() {
    return TBBaseSettingsResource::Load<TBBaseWebViewSettings>(Resource, LocalSettingsSection, "TBBaseWebView",
                                                               "only the maker's pages are trusted");
}

bool TBBaseWebViewSettings::IsTrustedPage(std::string_view pageUrl, const std::vector<std::string>& trustedHosts) {
    const auto page = engine::Uri::Parse(pageUrl);
    if (!page || !page->IsAbsoluteUri() || page->Host().empty()) return false;
    const std::string& host = page->Host();  // lower case
    if (page->Scheme() != "https" && !(page->Scheme() == "http" && IsLoopback(host))) return false;
    for (const auto& entry : trustedHosts) {
        const std::string trusted = NormalisedEntry(entry);
        // An entry such as "*." or blanks normalises to nothing. Every host ends with the empty
        // string, so without this skip a host written with a trailing dot would match.
        if (trusted.empty()) continue;
        if (host == trusted) return true;
        // The dot test keeps matches to whole labels. For the entry example.com, shop.example.com
        // has '.' at index 16 - 11 - 1 = 4 and passes, while myexample.com has 'y' at index 1 and
        // fails.
        if (host.size() > trusted.size() && host.ends_with(trusted) && host[host.size() - trusted.size() - 1] == '.')
            return true;
    }
    return false;
}

}  // namespace TB::Base::WebView
