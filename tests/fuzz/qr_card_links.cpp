// The texts of scanned QR codes, read as card links.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/cards/QRCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::QL::Cards::QRCode;
    const std::string text(quillora::fuzz::Text(data, size));
    constexpr std::string_view prefix = "https://qlcards.example.com/weapp/ql";

    std::string_view value;
    if (QRCode::ParseCardLink(text, prefix, value)) {
        const auto question = text.find('?');
        Require(question != std::string::npos, "a card link has a query");
        // The prefix may begin anywhere before the first question mark, not only at the start of
        // the text.
        Require(std::string_view(text).substr(0, question).find(prefix) != std::string_view::npos, "the prefix is before the query");
        Require(value.find('&') == std::string_view::npos, "a value holds no separator");
        // The value is a view into the text, not a copy, so it is usable only while that text
        // lives.
        Require(value.data() >= text.data() && value.data() + value.size() <= text.data() + text.size(), "the value is a part of the text");
    } else {
        Require(value.empty(), "a refused text gives no value");
    }
    // Any text without separators is a character value of a card link as it stands.
    if (text.find('&') == std::string::npos) {
        // The first question mark of the link is the one written here, so a text like "a?b" must
        // come back whole. An empty text is tried too and must parse to an empty value.
        const std::string link = std::string(prefix) + "?char=" + text;
        Require(QRCode::ParseCardLink(link, prefix, value) && value == text, "a card link's value comes back as written");
    }
    return 0;
}
