/*
 * Stateless text helpers that star out the middle of phone numbers and e-mail addresses and turn a
 * stored birthday into an age.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "TBFramework/TBAccount/UI/TBAccountRegex.h"
#include "engine/text/Utf.h"

namespace TB::Account {

std::string TBAccountUIUtils::MaskAccountInfo(const std::string& identifier) {
    return identifier.find('@') != std::string::npos ? MaskEmail(identifier) : MaskPhoneNumber(identifier);
}

std::string TBAccountUIUtils::MaskPhoneNumber(const std::string& number) {
    // The area code counts wherever it occurs in the text. "+8613812345678" becomes
    // "+86138****5678", and "13812345678" becomes "138****5678".
    const size_t keepFront = number.find(ChinaPhoneNumberAreaCode) != std::string::npos ? 6 : 3;
    constexpr size_t keepBack = 4;
    if (number.size() <= keepFront + keepBack) {
        // Too short for both ends: only the last characters show, never the whole number.
        const size_t shown = std::min(keepBack, number.size() / 2);
        return std::string(number.size() - shown, '*') + number.substr(number.size() - shown);
    }
    return number.substr(0, keepFront) + std::string(number.size() - keepFront - keepBack, '*') +
           number.substr(number.size() - keepBack);
}

std::string TBAccountUIUtils::MaskEmail(const std::string& address) {
    static const TBAccountRegex between(R"((?<=[\w]{1})[\w\-._+%]*(?=[\w]{1}@))");
    return between.Replace(address, [](std::string_view match) {
        return std::string(static_cast<size_t>(engine::Utf::Utf16Length(match)), '*');
    });
}

std::string TBAccountUIUtils::GetAgeFromFakeBirthday(const std::string& birthday) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    // The trailing %c matches only when text follows the day, which makes the count 4 and the
    // result "0".
    if (std::sscanf(birthday.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || month < 1 || month > 12 || day < 1 ||
        day > 31)
        return "0";
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    // Only the years count, with today taken in UTC: a birth year nine behind gives "9", whatever
    // the month.
    return std::to_string(static_cast<int>(today.year()) - year);
}

}  // namespace TB::Account
