#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"

#include <algorithm>

#include "engine/diagnostics/SecretMask.h"
#include "engine/text/QueryPair.h"
#include "engine/text/Utf.h"

namespace TB::Base::WebView {
namespace {

bool IsPlainName(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// Only a plain command type stays readable: a value with more markup in it may carry a whole
// second message, secrets and all.
bool ShowsArgument(std::string_view key, std::string_view value) {
    return IsPlainName(value) && engine::Utf::EqualsIgnoreCaseAscii(key, "type");
}

// A page message with the value of each "key=value" of its query (after the first "?", before a
// "#") masked unless ShowsArgument; the fragment is dropped.
std::string MaskArguments(std::string_view text) {
    const auto fragment = text.find('#');
    const std::string_view body = text.substr(0, fragment);
    const auto question = body.find('?');
    std::string out(body.substr(0, question));
    if (question != std::string_view::npos) {
        out += '?';
        bool first = true;
        for (const auto& pair : engine::QueryPair::SplitQuery(body.substr(question + 1))) {
            if (!first) out += '&';
            first = false;
            if (pair.hasValue && !ShowsArgument(pair.key, pair.value)) {
                out.append(pair.key).append("=").append(engine::SecretMask::Masked);
            } else {
                out.append(pair.text);
            }
        }
    }
    if (fragment != std::string_view::npos) out += "#***";
    return out;
}

}  // namespace

std::string TBBaseWebViewLogText::Address(std::string_view address) {
    // A page keeps what it likes in its fragment: it never shows.
    const auto fragment = address.find('#');
    std::string text = engine::SecretMask::Apply(address.substr(0, fragment));
    if (fragment != std::string_view::npos) text += "#***";
    return engine::Utf::LogExcerpt(text, 512);
}

std::string TBBaseWebViewLogText::Message(std::string_view rawMessage) {
    // Past the command's name a path may carry the secret itself ("weblogin/<token>").
    std::string text(rawMessage);
    const auto scheme = text.find("://");
    const auto pathStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto pathEnd = std::min(text.find_first_of("?#", pathStart), text.size());
    const auto slash = text.find('/', pathStart);
    if (slash != std::string::npos && slash < pathEnd && slash + 1 < pathEnd) text.replace(slash + 1, pathEnd - slash - 1, "***");
    // The command's name shows only when it is a plain name: one with markup in it may carry a
    // query of its own, secrets and all.
    const auto nameEnd = std::min(text.find_first_of("/?#", pathStart), text.size());
    if (!IsPlainName(std::string_view(text).substr(pathStart, nameEnd - pathStart))) text.replace(pathStart, nameEnd - pathStart, "***");
    return engine::Utf::LogExcerpt(MaskArguments(text), 512);
}

}  // namespace TB::Base::WebView
