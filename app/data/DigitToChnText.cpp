/*
 * Turns a decimal text into Chinese words. Convert checks the text, strips its sign, splits it at
 * the point and refuses what is out of range before IntegralWords spells the integral part from
 * the digit and unit tables of the chosen style. The plain style then reads the fraction digit by
 * digit, while the money style takes at most two of its digits as 角 and 分. Words are built as
 * UTF-32, so one index is one character, and encoded as UTF-8 at the end.
 */
#include "app/data/DigitToChnText.h"

#include <charconv>
#include <cstdint>

#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

constexpr const char* Invalid = "数据无效！";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(const std::u32string& text, std::u32string_view start) { return text.compare(0, start.size(), start) == 0; }
bool EndsWith(const std::u32string& text, std::u32string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A decimal number: an optional sign first or last, digits with at most one ".", at least one digit.
bool IsDecimalText(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    // Only one sign is set aside: "-5" and "5-" pass, while "+5-" fails in the loop on its last
    // character.
    if (end > 0 && (text[0] == '+' || text[0] == '-')) start = 1;
    else if (end > 0 && (text[end - 1] == '+' || text[end - 1] == '-')) --end;
    bool point = false;
    bool digit = false;
    for (std::size_t i = start; i < end; ++i) {
        if (IsDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The integral part's words by the digit names and units given; tidied as the rules say.
std::u32string IntegralWords(std::string_view integral, std::u32string_view names, std::u32string_view units) {
    int64_t value = 0;
    std::from_chars(integral.data(), integral.data() + integral.size(), value);
    const std::string digits = std::to_string(value);
    const char32_t wan = units[3], yi = units[4];
    std::u32string words;
    bool zeroRun = false;
    const std::size_t count = digits.size();
    for (std::size_t k = 0; k < count; ++k) {
        const int digit = digits[k] - '0';
        const std::size_t power = count - 1 - k;
        const bool last = k + 1 == count;
        char32_t unit = 0;
        if (!last) {
            // Units repeat every four digits: in 12345 the powers 4 to 0 take 万, 千, 百, 十 and none.
            if (power % 4 != 0) unit = units[power % 4 - 1];
            else unit = power == 8 ? yi : wan;
        }
        if (digit == 0) {
            if (count == 1) {
                words += names[0];  // a lone 0
            } else if (unit == wan || unit == yi) {
                zeroRun = false;  // a run before 万 or 亿 disappears, and its 零 with it
                words += unit;
            } else {
                zeroRun = true;
            }
            continue;
        }
        // A run of zeros gives a single 零, and only once a later digit follows: 1001 is 一千零一, 1100
        // is 一千一百.
        if (zeroRun) words += names[0];
        zeroRun = false;
        words += names[static_cast<std::size_t>(digit)];
        if (unit) words += unit;
    }
    // An empty 万 group has still written its 万 after 亿. 100000000 arrives as 一亿万 and becomes 一亿;
    // 100001000 arrives as 一亿万一千 and becomes 一亿零一千; 一亿万零一 already has its 零, so only the 万 goes.
    const std::u32string yiWan{yi, wan};
    const std::size_t at = words.find(yiWan);
    if (at != std::u32string::npos) {
        const bool followed = at + 2 < words.size() && words[at + 2] != names[0];
        words.replace(at, 2, followed ? std::u32string{yi, names[0]} : std::u32string{yi});
    }
    return words;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += engine::Utf::FromCodePoint(c);
    return out;
}

}  // namespace

std::string DigitToChnText::Convert(std::string_view strDigit, bool bToRMB) {
    const std::string original(strDigit);
    if (!IsDecimalText(strDigit)) {
        engine::Debug::Log(original + "输入数字的格式不正确！" + "the text is not a decimal number");
        return Invalid;
    }
    std::string text(strDigit);
    bool negative = false;
    if (text.front() == '+') {
        text.erase(0, 1);
    } else if (text.front() == '-') {
        text.erase(0, 1);
        negative = true;
    } else if (text.back() == '+') {
        text.pop_back();
    } else if (text.back() == '-') {
        text.pop_back();
        negative = true;
    }
    const std::size_t point = text.find('.');
    std::string integral = point == std::string::npos ? text : text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const std::size_t firstNonZero = integral.find_first_not_of('0');
    const std::size_t significant = firstNonZero == std::string::npos ? 0 : integral.size() - firstNonZero;
    // Leading zeros don't count. Sixteen digits end at power 15; a seventeenth would take 万 once
    // more at power 16 and read wrongly.
    const bool tooBig = significant > 16;
    const bool isZero = text.find_first_of("123456789") == std::string::npos;
    if (bToRMB && tooBig) {
        engine::Debug::Log("输入数字太大，超出范围！");
        return Invalid;
    }
    // A negative zero such as "-0.00" passes and loses its sign, but "-0.001" is refused.
    if (bToRMB && negative && !isZero) {
        engine::Debug::Log("不允许人民币为负值！");
        return Invalid;
    }
    if (!bToRMB && tooBig) {
        engine::Debug::Log("输入数字太大或太小，超出范围！");
        return Invalid;
    }
    // "007" becomes "7" and "000" becomes "0"; the empty integral part of ".5" stays empty and is
    // handled by each style below.
    if (significant == 0 && !integral.empty()) integral = "0";
    else if (firstNonZero != std::string::npos) integral = integral.substr(firstNonZero);

    const std::u32string_view names = bToRMB ? chnRMBText : chnGenText;
    const std::u32string_view units = bToRMB ? chnRMBDigit : chnGenDigit;
    std::u32string words = integral.empty() ? std::u32string() : IntegralWords(integral, names, units);

    if (!bToRMB) {
        std::u32string result = negative ? U"负" : U"";
        if (integral.empty()) words = U"零";
        // Only a leading 一十 is shortened: 15 gives 十五 and 100000 gives 十万, but 110 stays 一百一十. The
        // sign is kept apart in result, so -15 still matches and gives 负十五.
        if (StartsWith(words, U"一十")) words.erase(0, 1);
        result += words;
        if (!fraction.empty()) {
            result += U"点";
            for (char c : fraction) result += names[static_cast<std::size_t>(c - '0')];
        }
        return ToUtf8(result);
    }

    if (point == std::string::npos || fraction.empty()) {
        if (words.empty()) words = U"零";
        return ToUtf8(words + U"圆整");
    }
    std::u32string fractionWords;
    // Digits past the second are dropped, not rounded: 1.239 gives 壹圆贰角叁分.
    for (std::size_t i = 0; i < fraction.size() && i < 2; ++i) {
        fractionWords += names[static_cast<std::size_t>(fraction[i] - '0')];
        fractionWords += chnRMBUnit[i];
    }
    // The order matters: "00" starts as 零角零分, loses 零分 and is then cleared as 零角. "50" becomes 伍角
    // and "05" becomes 零伍分.
    if (EndsWith(fractionWords, U"零分")) fractionWords.erase(fractionWords.size() - 2);
    if (fractionWords == U"零角") fractionWords.clear();
    else if (StartsWith(fractionWords, U"零角")) fractionWords.erase(1, 1);

    // An integral part of 零 alone (or none) gives no words before the fraction.
    std::u32string result = (words.empty() || words == U"零") ? std::u32string() : words + U"圆";
    // With no yuan before it the 零 goes: 0.05 is 伍分, while 1.05 is 壹圆零伍分.
    if (result.empty() && StartsWith(fractionWords, U"零")) fractionWords.erase(0, 1);
    result += fractionWords;
    // Nothing is left of the fraction: 1.00 gives 壹圆整, and 0.001 gives 零圆整.
    if (fractionWords.empty()) {
        if (result.empty()) result = U"零圆整";
        else if (EndsWith(result, U"圆")) result += U"整";
    }
    return ToUtf8(result);
}

}  // namespace TB::QL
