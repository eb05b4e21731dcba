#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"

#include <algorithm>
#include <functional>

#include "engine/text/Uri.h"
#include "engine/text/Utf.h"

namespace TB::Base::WebView {
namespace {

bool NamesSecret(std::string_view key) {
    const std::string lower = engine::Utf::ToLowerAscii(key);
    for (const char* word : {"token", "password", "passwd", "secret", "key", "auth", "session", "ticket", "code", "sign"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// `text` with the value of each "key=value" of its query (after the first "?", before a "#")
// masked where `mask` says so; the fragment is dropped.
std::string MaskQuery(std::string_view text, const std::function<bool(std::string_view, std::string_view)>& mask) {
    const auto fragment = text.find('#');
    const std::string_view body = text.substr(0, fragment);
    const auto question = body.find('?');
    std::string out(body.substr(0, question));
    if (question != std::string_view::npos) {
        out += '?';
        std::string_view query = body.substr(question + 1);
        bool first = true;
        for (;;) {
            const auto end = query.find('&');
            const std::string_view pair = query.substr(0, end);
            if (!first) out += '&';
            first = false;
            const auto equals = pair.find('=');
            if (equals != std::string_view::npos && mask(pair.substr(0, equals), pair.substr(equals + 1))) {
                out.append(pair.substr(0, equals + 1)).append("***");
            } else {
                out.append(pair);
            }
            if (end == std::string_view::npos) break;
            query = query.substr(end + 1);
        }
    }
    if (fragment != std::string_view::npos) out += "#***";
    return out;
}

}  // namespace

std::string TBBaseWebViewLogText::Address(std::string_view address) {
    return engine::Utf::LogExcerpt(MaskQuery(engine::Uri::RedactUserInfo(address), [](std::string_view key, std::string_view) { return NamesSecret(key); }), 512);
}

std::string TBBaseWebViewLogText::Message(std::string_view rawMessage) {
    // Past the command's name a path may carry the secret itself ("weblogin/<token>").
    std::string text(rawMessage);
    const auto scheme = text.find("://");
    const auto pathStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto pathEnd = std::min(text.find_first_of("?#", pathStart), text.size());
    const auto slash = text.find('/', pathStart);
    if (slash != std::string::npos && slash < pathEnd && slash + 1 < pathEnd) text.replace(slash + 1, pathEnd - slash - 1, "***");
    return engine::Utf::LogExcerpt(
        MaskQuery(text,
                  [](std::string_view key, std::string_view value) {
                      // Only a plain command type stays readable: a value with more markup in it may
                      // carry a whole second message, secrets and all.
                      const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
                          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '-' || c == '.';
                      });
                      return !(plain && engine::Utf::EqualsIgnoreCaseAscii(key, "type"));
                  }),
        512);
}

}  // namespace TB::Base::WebView
