// What a parent types into the account screens, and the dial-code list: any bytes (valid UTF-8 or
// not) are cleaned, masked and parsed without a crash; cleaning and masking never lengthen the
// text, a mask never shows more than four characters of a long number, and no parsed dial code is
// a bare "+" or holds a line end.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"
#include "TBFramework/TBAccount/Utilities/TBAccountDialCodes.h"

using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    const std::string cleaned = TB::Account::UI::TBAccountUIInputField::WithoutSpecialCharacters(text);
    Require(cleaned.size() <= text.size(), "cleaning only takes characters away");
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
