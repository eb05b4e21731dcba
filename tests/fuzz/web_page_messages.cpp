// Page-to-app messages as pages send them, how they are logged, and the trust check of the page
// that sent them.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewLogText.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "engine/text/Utf.h"
#include "sdk/webview/WebViewMessage.h"

// Uses one text in two roles: as a message sent by a page, and as the address of the page that
// sent it. A message that parses is checked for its raw text, scheme and arguments, and then for
// what its log line shows. The trust check and the address log run even when the message was
// refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::WebView::TBBaseWebViewLogText;
    const auto text = quillora::fuzz::Text(data, size);

    std::string error;
    if (const auto message = sdk::webview::WebViewMessage::Parse(text, &error)) {
        Require(message->RawMessage == text, "the raw message is kept as sent");
        Require(!message->Scheme.empty() && message->Scheme == engine::Utf::ToLowerAscii(message->Scheme),
                "the scheme is there, in lower case");
        for (const auto& [key, value] : message->Args) Require(!key.empty(), "no argument without a name");
        const std::string logged = TBBaseWebViewLogText::Message(text);
        const auto token = message->Args.find("token");
        // The log is searched for the token's exact text, so only tokens suited to such a search
        // count: abcd1234 is checked, while abc is too short. A token made of stars, for instance,
        // could not be told from a mask made of stars.
        if (token != message->Args.end() && token->second.size() >= 8 && engine::Utf::IsValid(token->second) &&
            token->second.find_first_of("&#%*") == std::string::npos)
            Require(logged.find("token=" + token->second) == std::string::npos, "a token never reaches the log");
    } else {
        Require(!error.empty(), "a refused message says why");
    }

    // Static, so the list is built on the first run and shared by later ones.
    static const std::vector<std::string> hosts{"tobrik.com", "127.0.0.1"};
    // Works one way only: a trusted text must contain the separator, but a text containing it need
    // not be trusted.
    if (TB::Base::WebView::TBBaseWebViewSettings::IsTrustedPage(text, hosts))
        Require(text.find("://") != std::string::npos, "only an address can be trusted");
    (void)TBBaseWebViewLogText::Address(text);
    return 0;
}
