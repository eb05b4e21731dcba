#pragma once

#include <string>

namespace TB::Account {

// Display helpers of the account screens.
class TBAccountUIUtils {
public:
    static constexpr const char* DateFormat = "yyyy-MM-dd";
    static constexpr const char* LocalTermsURL = "https://tobrik.com/terms";
    static constexpr const char* ChinaPhoneNumberAreaCode = "+86";

    // An identifier with "@" as an e-mail address, any other as a phone number.
    static std::string MaskAccountInfo(const std::string& identifier);
    // The first 3 characters (6 with "+86" in it: the code and three digits) and the last 4 stay,
    // the rest is starred; a number too short for that shows only its last characters.
    static std::string MaskPhoneNumber(const std::string& number);
    // Everything between the first and the last character of the part before "@" is starred
    // (word characters, "-", ".", "_", "+", "%"), one star per UTF-16 unit, as its length counts.
    static std::string MaskEmail(const std::string& address);
    // The current year less the year of a "yyyy-MM-dd" birthday, as text; "0" for a text that is no date.
    static std::string GetAgeFromFakeBirthday(const std::string& birthday);
};

}  // namespace TB::Account
