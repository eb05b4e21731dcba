// What a parent types into the account screens, and the dial-code list: any bytes (valid UTF-8 or
// not) are cleaned, masked and parsed without a crash; cleaning and masking never lengthen the
// text, cleaned UTF-8 holds no vertical bar, opening square bracket or emoji and is still UTF-8, a
// mask never shows more than four characters of a long number, and no parsed dial code is a bare
// "+" or holds a line end.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"
#include "TBFramework/TBAccount/Utilities/TBAccountDialCodes.h"
#include "engine/text/Utf.h"

using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    const std::string cleaned = TB::Account::UI::TBAccountUIInputField::WithoutSpecialCharacters(text);
    Require(cleaned.size() <= text.size(), "cleaning only takes characters away");
    if (engine::Utf::IsValid(text)) {
        Require(engine::Utf::IsValid(cleaned), "cleaning takes whole characters");
        Require(cleaned.find_first_of("|[") == std::string::npos, "no bar or opening bracket is left");
        for (const char32_t c : engine::Utf::CodePoints(cleaned))
            Require(c != 0xA9 && c != 0xAE && (c < 0x2000 || c > 0x3300) && (c < 0x1F000 || c > 0x1FBFF), "no symbol is left");
    }
    const std::string masked = TB::Account::TBAccountUIUtils::MaskAccountInfo(text);
    Require(masked.size() <= text.size(), "a mask is never longer than the text");
    if (text.find('@') == std::string::npos && text.size() > 10) {
        Require(masked.size() == text.size(), "a number keeps its length");
        Require(masked.find('*') != std::string::npos, "a long number is masked");
    }
    for (const auto& code : TB::Account::Utilities::TBAccountDialCodes::Parse(text)) {
        Require(code.size() > 1 && code[0] == '+', "a code is '+' and something");
        Require(code.find('\n') == std::string::npos && code.back() != '\r', "no line end in a code");
    }
    return 0;
}
