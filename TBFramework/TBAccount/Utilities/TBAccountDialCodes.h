#pragma once

#include <string>
#include <vector>

namespace TB::Account::Utilities {

// The valid international dial codes, read once from the text resource "TBAccountDialCodes" (one
// code of digits per line, without "+"). Line ends may be LF or CRLF; blank lines are no codes.
class TBAccountDialCodes {
public:
    static constexpr const char* DialCodesFileName = "TBAccountDialCodes";

    // True when the list holds exactly this text ("+" and the digits).
    static bool IsDialCodeValid(const std::string& dialCode);
    // "+" and each code, in file order.
    static const std::vector<std::string>& DialCodes();
    // The codes of a resource text.
    static std::vector<std::string> Parse(const std::string& text);
};

}  // namespace TB::Account::Utilities
