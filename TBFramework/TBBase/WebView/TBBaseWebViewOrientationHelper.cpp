/*
 * Decides which way the screen must face for a web view and asks the shared orientation controller
 * to turn it. The address is read first, then the configuration, and the result is compared with
 * the orientation stored at construction. Close compares that stored orientation with the current
 * one and turns back if they differ in kind. When no turn is needed the completion runs before the
 * method returns; otherwise it is handed to the controller.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewOrientationHelper.h"

#include <charconv>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"
#include "engine/text/Format.h"
#include "engine/text/QueryPair.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace TB::Base::WebView::Core {
namespace {

using engine::ScreenOrientation;

bool IsPortrait(ScreenOrientation o) { return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown; }

// Tries the names first, then a whole decimal number. std::from_chars takes no leading plus, so
// one is removed: "+1" gives 1. "1x" fails because text is left over, and a number too large for
// int fails through the error code. On failure `out` is left as it was.
bool TryParseOrientation(std::string_view text, int& out) {
    const std::string value = engine::Utf::Trim(text);
    for (const auto orientation : {WebViewOrientation::FollowApp, WebViewOrientation::Portrait, WebViewOrientation::Landscape}) {
        if (engine::Utf::EqualsIgnoreCaseAscii(value, ToString(orientation))) {
            out = static_cast<int>(orientation);
            return true;
        }
    }
    std::string_view digits(value);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
    out = number;
    return true;
}

}  // namespace

// Passed to the controller by address, so it has static storage and stays valid after the calling
// method has returned.
const TB::Base::RotationChangeExtraConfig TBBaseWebViewOrientationHelper::RotationChangeExtraConfig{0.1f, 0.2f, true};

TBBaseWebViewOrientationHelper::UrlRequest TBBaseWebViewOrientationHelper::ReadUrlOrientation(std::string_view address) {
    UrlRequest request;
    if (engine::Utf::IsBlank(address)) return request;
    const auto question = address.find('?');
    if (question == std::string_view::npos) return request;
    std::string_view query = address.substr(question + 1);
    // Ends the query at a second "?": for "page?a=1&webview-orientation=portrait?b=2" the pieces
    // read are "a=1" and "webview-orientation=portrait".
    query = query.substr(0, query.find('?'));
    for (const auto& pair : engine::QueryPair::SplitQuery(query)) {
        if (!pair.hasValue ||
            !engine::Utf::EqualsIgnoreCaseAscii(pair.Key(engine::QueryUnescape::Percent), WebViewOrientationUrlParameter))
            continue;
        // The value is cut at a further "=" before unescaping, so "portrait=x" reads as "portrait"
        // while an escaped "%3D" stays part of the value.
        const std::string unescaped = engine::UriEscape::UnescapeDataString(pair.value.substr(0, pair.value.find('=')));
        request.outcome = TryParseOrientation(unescaped, request.value) ? UrlOrientation::Parsed : UrlOrientation::Unparsable;
        return request;
    }
    return request;
}

void TBBaseWebViewOrientationHelper::OrientAppForWebView(const std::string& address,
                                                         const TBBaseWebViewConfig& configuration,
                                                         std::function<void()> completion) {
    if (TBBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice()) {
        if (completion) completion();
        return;
    }
    int target = static_cast<int>(WebViewOrientation::FollowApp);
    const UrlRequest request = ReadUrlOrientation(address);
    if (request.outcome == UrlOrientation::Parsed) {
        target = request.value;
        // A number from the address may lie outside the enum. ToString is used for 0 to 2, and
        // another value such as 7 is logged as its digits.
        const bool named = target >= 0 && target <= 2;
        TBLogger::Log(ClassName, engine::Format("WebView will follow orientation from url: {0}",
                                                named ? ToString(static_cast<WebViewOrientation>(target))
                                                      : std::to_string(target)));
    } else if (request.outcome == UrlOrientation::Unparsable) {
        TBLogger::LogError(ClassName, "Failed to parse orientation in url: " + TBBaseWebViewLogText::Address(address));
    }
    // Reached when the address has no usable value and also when it explicitly asks for FollowApp,
    // so the configuration decides in both cases. With portrait in the address and landscape
    // configured, portrait wins.
    if (target == static_cast<int>(WebViewOrientation::FollowApp)) {
        target = static_cast<int>(configuration.WebViewOrientation);
        if (configuration.WebViewOrientation != WebViewOrientation::FollowApp)
            TBLogger::Log(ClassName, engine::Format("WebView will follow locally configured orientation: {0}",
                                                    ToString(configuration.WebViewOrientation)));
    }
    if (target == static_cast<int>(WebViewOrientation::FollowApp)) {
        if (completion) completion();
        return;
    }
    // Portrait must match exactly, so an app opened in PortraitUpsideDown is still turned. For
    // landscape, whatever engine::IsLandscape accepts will do.
    const bool alreadyRight =
        (target == static_cast<int>(WebViewOrientation::Portrait) && _defaultScreenOrientation == ScreenOrientation::Portrait) ||
        (target == static_cast<int>(WebViewOrientation::Landscape) && engine::IsLandscape(_defaultScreenOrientation));
    if (alreadyRight) {
        if (completion) completion();
        return;
    }
    // A number that names neither portrait nor landscape asks for the current orientation, so the
    // completion still goes through the controller.
    const ScreenOrientation wanted = target == static_cast<int>(WebViewOrientation::Portrait)    ? ScreenOrientation::Portrait
                                     : target == static_cast<int>(WebViewOrientation::Landscape) ? ScreenOrientation::LandscapeLeft
                                                                                                  : engine::Screen::orientation();
    TBBaseOrientationController::Instance().ChangeOrientation(wanted, std::move(completion), &RotationChangeExtraConfig);
}

void TBBaseWebViewOrientationHelper::Close(std::function<void()> completion) {
    // Compares kinds, not exact values: an app opened in Portrait and now in PortraitUpsideDown is
    // left alone. The current orientation is read afresh because the device may have been turned
    // while the page was open.
    const ScreenOrientation now = engine::Screen::orientation();
    if (TBBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice() ||
        (engine::IsLandscape(_defaultScreenOrientation) && engine::IsLandscape(now)) ||
        (IsPortrait(_defaultScreenOrientation) && IsPortrait(now))) {
        if (completion) completion();
        return;
    }
    TBBaseOrientationController::Instance().ChangeOrientation(_defaultScreenOrientation, std::move(completion),
                                                              &RotationChangeExtraConfig);
}

}  // namespace TB::Base::WebView::Core
