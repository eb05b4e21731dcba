/*
 * Formats numbers, bools and texts, alone or inside patterns with "{index,alignment:format}"
 * placeholders. FormatList splits the pattern, ParsePlaceholder reads each item, and FormatArgWith
 * picks the text; numbers pass through ToNumber into a Decimal, which the layout functions round
 * and print. Errors travel back as a sentence fragment with an empty optional, and the public
 * functions complete it into a logged warning instead of throwing. Rounding for text happens on
 * decimal digits, half away from zero, whereas RoundHalfToEven at the end works on doubles.
 */
#include "engine/text/Format.h"

#include "engine/diagnostics/Debug.h"
#include "engine/text/Utf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// A finite number as decimal digits: value = 0.digits × 10^point, digits without leading or
// trailing zeros (empty for zero). Floating values come from their shortest round-trip text,
// so every rounding below works on the number as it is written, not on its binary expansion.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May be negative or exceed the digit count: 0.05 is "5" with point -1, and 1200 is "12" with
    // point 4.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the Decimal invariant after digits change. Leading zeros move the point, trailing ones
// do not: "00120" with point 3 becomes "12" with point 1, still 1.2. Zero ends up with no digits
// and point 0.
void Normalise(Decimal& d) {
    const size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromUnsigned(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // All digits stand before the point, so the point is the digit count; Normalise then strips
    // trailing zeros without moving it.
    d.point = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

// Reads fmt's shortest output: "-1.5e-05", "0.0001", "123456", "1e+20".
Decimal FromShortestText(std::string_view text) {
    Decimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    int integerDigits = 0;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
        } else {
            d.digits.push_back(text[i]);
            if (!afterPoint) ++integerDigits;
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        bool negativeExponent = false;
        for (++i; i < text.size(); ++i) {
            if (text[i] == '-') negativeExponent = true;
            if (text[i] >= '0' && text[i] <= '9') exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    // "1.5e-05" has one integer digit and exponent -5, so "15" gets point -4. "0.0001" starts as
    // "00001" with point 1 and Normalise turns it into "1" with point -3.
    d.point = integerDigits + exponent;
    Normalise(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least two places below the last kept one, so the value is under a
    // tenth of that place and cannot round up.
    if (keep < 0) {
        d.digits.clear();
        Normalise(d);
        return;
    }
    // Only the first dropped digit decides. With keep 0 it can still round up: 0.7 to no decimals
    // leaves no digits, and the carry below makes it 1.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        // The carry ran through all kept digits: 9.96 to one decimal keeps "99", which becomes
        // "100" with point 2, that is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    Normalise(d);
}

void RoundToDecimals(Decimal& d, int decimals) {
    // The digits to keep are those before the point plus the decimals; for values below 0.1 the
    // negative point reduces the count.
    if (!d.IsZero()) RoundAt(d, d.point + decimals);
}

// Zero keeps no sign: a value that rounds to nothing prints unsigned.
std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

// The digits before the decimal point; empty when the value is below one.
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string result = d.digits.substr(0, std::min<size_t>(d.point, d.digits.size()));
    // Puts back the trailing zeros Normalise removed: "12" with point 4 gives "1200".
    result.append(static_cast<size_t>(d.point) - result.size(), '0');
    return result;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 with count 2
        // gives '0' for index -1, then '5'. Past the last digit it pads with zeros.
        const int index = d.point + i;
        result.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0');
    }
    return result;
}

std::string Grouped(std::string_view digits) {
    std::string result;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three, so
        // "1234567" becomes "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) result.push_back(',');
        result.push_back(digits[i]);
    }
    return result;
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    // Rounding comes first because a carry can lengthen the integer part and a result of zero
    // loses its sign: 999.996 with two decimals and grouping prints "1,000.00".
    RoundToDecimals(d, decimals);
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    std::string result = Sign(d) + (grouped ? Grouped(integer) : integer);
    if (decimals > 0) result += "." + FractionDigits(d, decimals);
    return result;
}

std::string Exponent(int exponent, char letter, int minimumDigits) {
    // The last argument is the zero-padded width: -5 with two digits gives "E-05", with three
    // "E-005".
    return fmt::format("{}{}{:0{}}", letter, exponent < 0 ? '-' : '+', std::abs(exponent), minimumDigits);
}

// "E" format: one digit, `decimals` more, and a three-digit exponent.
std::string Scientific(Decimal d, int decimals, char letter) {
    // The digit before the point counts too, hence decimals + 1. For example, 1234.5 with two
    // decimals keeps "123" and prints "1.23E+003".
    RoundAt(d, decimals + 1);
    std::string result = Sign(d);
    result.push_back(d.IsZero() ? '0' : d.digits[0]);
    if (decimals > 0) {
        result.push_back('.');
        for (int i = 1; i <= decimals; ++i) result.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    }
    return result + Exponent(d.IsZero() ? 0 : d.point - 1, letter, 3);
}

// "G" format: `significant` digits at most (0 keeps them all), fixed notation while the
// exponent is above -5 and below `threshold`, otherwise "1.5E-05" form.
std::string General(Decimal d, int significant, int threshold, char letter) {
    // Rounding precedes the choice of notation because a carry can raise the exponent: 9999999.6
    // at seven digits becomes 1E+07, which no longer fits the fixed form.
    if (significant > 0) RoundAt(d, significant);
    if (d.IsZero()) return "0";
    const int exponent = d.point - 1;
    std::string result = Sign(d);
    if (exponent > -5 && exponent < threshold) {
        const std::string integer = IntegerDigits(d);
        result += integer.empty() ? "0" : integer;
        // Digits beyond the point; negative or zero for whole numbers, which then print no point.
        // 0.0001 has one digit and point -3, so four decimals.
        const int fraction = static_cast<int>(d.digits.size()) - d.point;
        if (fraction > 0) result += "." + FractionDigits(d, fraction);
        return result;
    }
    result.push_back(d.digits[0]);
    if (d.digits.size() > 1) result += "." + d.digits.substr(1);
    return result + Exponent(exponent, letter, 2);
}

// Custom patterns of `0`, `#`, `.` and `,`, with other characters copied through.
std::optional<std::string> Custom(Decimal d, std::string_view pattern, std::string& error) {
    // The error texts here are fragments: the callers put the format string before them and the
    // kind of argument after.
    if (pattern.find_first_of("0#") == std::string_view::npos) {
        error = "has no digit placeholder";
        return std::nullopt;
    }
    if (pattern.find_first_of("%;\\'\"eE") != std::string_view::npos) {
        error = "uses a custom pattern feature that is not supported";
        return std::nullopt;
    }
    const size_t pointAt = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, pointAt);
    const std::string_view fractionPart =
        pointAt == std::string_view::npos ? std::string_view() : pattern.substr(pointAt + 1);

    auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    const size_t firstPlaceholder = integerPart.find_first_of("0#");
    const size_t lastPlaceholder = integerPart.find_last_of("0#");
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;
    bool grouping = false;
    int scaleCommas = 0;
    bool seenZero = false;
    for (size_t i = 0; i < integerPart.size(); ++i) {
        const char c = integerPart[i];
        if (isPlaceholder(c)) {
            ++integerPlaceholders;
            seenZero = seenZero || c == '0';
            // From the first '0' on, every integer placeholder forces a digit, even a '#': "#0#"
            // prints at least two.
            if (seenZero) ++minimumIntegerDigits;
        } else if (c == ',' && firstPlaceholder != std::string_view::npos) {
            // A comma between integer placeholders turns on grouping for the whole number,
            // wherever it stands; commas before the first placeholder have no effect.
            if (i > firstPlaceholder && i < lastPlaceholder) grouping = true;
            if (i > lastPlaceholder) ++scaleCommas;  // "0," divides by a thousand, as the runtime does
        }
    }
    int decimals = 0;
    int forcedDecimals = 0;
    for (const char c : fractionPart) {
        if (!isPlaceholder(c)) continue;
        ++decimals;
        // Decimals up to the last '0' are kept even when zero, so "0.0#" prints 1.5 as "1.5" and 2
        // as "2.0".
        if (c == '0') forcedDecimals = decimals;
    }

    // Each scaling comma moves the point three places before rounding, so 1234567 with "0," prints
    // 1235. Zero is skipped to keep its point at 0.
    if (!d.IsZero()) d.point -= 3 * scaleCommas;
    RoundToDecimals(d, decimals);
    // Unlike in Fixed, an empty integer part stays empty unless a '0' asks for digits: 0.5 with
    // "#.##" prints ".5".
    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < minimumIntegerDigits) {
        integer.insert(0, minimumIntegerDigits - integer.size(), '0');
    }
    std::string fraction = FractionDigits(d, decimals);
    while (static_cast<int>(fraction.size()) > forcedDecimals && fraction.back() == '0') fraction.pop_back();

    // The sign precedes any literal text of the pattern, so -5 with "$0" prints "-$5".
    std::string result = Sign(d);
    const int length = static_cast<int>(integer.size());
    auto emitDigit = [&](int index) {
        result.push_back(integer[index]);
        // The separator follows a digit when a multiple of three digits remains, so groups stay
        // right even when literals split the number.
        const int fromRight = length - 1 - index;
        if (grouping && fromRight > 0 && fromRight % 3 == 0) result.push_back(',');
    };
    // Digits fill the placeholders from the right; the leftmost one takes any extra digits.
    int placeholder = 0;
    for (const char c : integerPart) {
        if (isPlaceholder(c)) {
            // Negative when the number has fewer digits than placeholders, and then nothing is
            // printed. For 123 in "0-0" the first index is 3 - 2 + 0 = 1: digits 0 and 1 come out
            // there, then '-', then digit 2, giving "12-3".
            const int index = length - integerPlaceholders + placeholder;
            if (placeholder == 0) {
                for (int i = 0; i < index; ++i) emitDigit(i);
            }
            if (index >= 0) emitDigit(index);
            ++placeholder;
        } else if (c != ',') {
            result.push_back(c);
        }
    }
    // A pattern such as ".00" has no integer placeholder to carry the digits, so they go just
    // before the point: 12.5 prints "12.50".
    if (integerPlaceholders == 0) {
        for (int i = 0; i < length; ++i) emitDigit(i);
    }
    // The point depends on the decimals left, not on the pattern: 3 with "0.##" prints "3".
    if (!fraction.empty()) result.push_back('.');
    placeholder = 0;
    for (const char c : fractionPart) {
        if (isPlaceholder(c)) {
            if (placeholder < static_cast<int>(fraction.size())) result.push_back(fraction[placeholder]);
            ++placeholder;
        } else if (c != ',' && c != '.') {
            result.push_back(c);
        }
    }
    return result;
}

// A numeric argument in the form the formatter needs. For NaN and infinities the decimal carries
// only the sign, so its digits must not be printed; the flags are tested first.
struct Number {
    bool integer = false;
    uint64_t bitsValue = 0;  // an integer's two's complement, for hexadecimal
    int bits = 64;
    bool nan = false;
    bool infinite = false;
    int generalPrecision = 0;  // significant digits of the default text; 0 keeps all (integers)
    Decimal decimal;
};

// T must stay the argument's own type: fmt's shortest text of 0.1f is "0.1", but of the same value
// widened to double it is a long run of digits.
template <typename T>
Number FromFloating(T value, int generalPrecision) {
    Number n;
    n.generalPrecision = generalPrecision;
    n.nan = std::isnan(value);
    n.infinite = std::isinf(value);
    n.decimal.negative = std::signbit(value);
    if (!n.nan && !n.infinite) n.decimal = FromShortestText(fmt::format("{}", value));
    return n;
}

// Empty for kinds that are not numbers. FormatArgWith handles bools and texts before it
// dereferences the result.
std::optional<Number> ToNumber(const FormatArg& arg) {
    Number n;
    switch (arg.kind()) {
        case FormatArg::Kind::Signed: {
            const int64_t value = arg.signedValue();
            n.integer = true;
            n.bits = arg.bits();
            n.bitsValue = static_cast<uint64_t>(value);
            // Cuts the sign extension to the argument's width, so an 8-bit -1 prints "FF" in
            // hexadecimal. The test avoids a shift by 64, which is undefined.
            if (n.bits < 64) n.bitsValue &= (uint64_t{1} << n.bits) - 1;
            // Negating as unsigned gives the right magnitude even for the smallest int64_t, whose
            // signed negation would overflow.
            n.decimal = FromUnsigned(value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : value, value < 0);
            return n;
        }
        case FormatArg::Kind::Unsigned:
            n.integer = true;
            n.bits = arg.bits();
            n.bitsValue = arg.unsignedValue();
            n.decimal = FromUnsigned(arg.unsignedValue(), false);
            return n;
        case FormatArg::Kind::Float: return FromFloating(arg.floatValue(), 7);
        case FormatArg::Kind::Double: return FromFloating(arg.doubleValue(), 15);
        default: return std::nullopt;
    }
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Chooses between the default text, standard formats (a letter and optional digits) and custom
// patterns. With an empty format string it never fails, which FormatValue's fallback relies on.
std::optional<std::string> FormatNumberWith(const Number& n, std::string_view formatString, std::string& error) {
    if (formatString.empty()) {
        return n.integer ? Sign(n.decimal) + (n.decimal.IsZero() ? "0" : IntegerDigits(n.decimal))
                         : n.nan        ? "NaN"
                         : n.infinite   ? (n.decimal.negative ? "-Infinity" : "Infinity")
                                        : General(n.decimal, n.generalPrecision, n.generalPrecision, 'E');
    }
    // "F2" and a lone "F" are standard; "0.00" or "F2x" is not and goes to Custom.
    const bool standard = IsAsciiLetter(formatString[0]) &&
                          std::all_of(formatString.begin() + 1, formatString.end(), IsDigit);
    if (!standard) {
        if (n.nan) return "NaN";
        if (n.infinite) return n.decimal.negative ? "-Infinity" : "Infinity";
        return Custom(n.decimal, formatString, error);
    }
    if (formatString.size() > 3) {
        error = "has a precision above 99";
        return std::nullopt;
    }
    const char letter = formatString[0];
    // -1 means no precision was written, which keeps "F" (two decimals) apart from "F0". At most
    // two digits reach stoi, so it cannot overflow.
    const int precision = formatString.size() > 1 ? std::stoi(std::string(formatString.substr(1))) : -1;
    const char upper = static_cast<char>(IsUpper(letter) ? letter : letter - 'a' + 'A');
    const char exponentLetter = IsUpper(letter) ? 'E' : 'e';

    if (upper == 'D' || upper == 'X') {
        if (!n.integer) {
            error = "is for integers only";
            return std::nullopt;
        }
        const std::string digits =
            upper == 'D' ? (n.decimal.IsZero() ? "0" : IntegerDigits(n.decimal))
                         : (IsUpper(letter) ? fmt::format("{:X}", n.bitsValue) : fmt::format("{:x}", n.bitsValue));
        const size_t width = static_cast<size_t>(std::max(precision, 0));
        const std::string padding(digits.size() < width ? width - digits.size() : 0, '0');
        // The precision is a minimum digit count that leaves out the sign: -5 with "D3" prints
        // "-005". Hexadecimal shows two's complement and so takes no sign.
        return (upper == 'D' ? Sign(n.decimal) : "") + padding + digits;
    }
    // Checked before NaN and infinity so that an unknown letter is reported whatever the value is.
    if (upper != 'F' && upper != 'N' && upper != 'P' && upper != 'E' && upper != 'G' && upper != 'R') {
        error = "is not a known format";
        return std::nullopt;
    }
    if (n.nan) return "NaN";
    if (n.infinite) return n.decimal.negative ? "-Infinity" : "Infinity";

    switch (upper) {
        case 'F': return Fixed(n.decimal, precision < 0 ? 2 : precision, false);
        case 'N': return Fixed(n.decimal, precision < 0 ? 2 : precision, true);
        case 'P': {
            Decimal percent = n.decimal;
            // Moving the point two places multiplies by 100 exactly: 0.256 prints "25.60 %" by
            // default.
            if (!percent.IsZero()) percent.point += 2;
            return Fixed(percent, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'E': return Scientific(n.decimal, precision < 0 ? 6 : precision, exponentLetter);
        case 'G': {
            // The empty format string takes the first branch, so this recursion is one level deep
            // and prints all of the integer's digits.
            if (n.integer && precision <= 0) return FormatNumberWith(n, {}, error);
            const int digits = precision <= 0 ? n.generalPrecision : precision;
            return General(n.decimal, digits, digits, exponentLetter);
        }
        default:  // 'R': the shortest round-trip digits, laid out as the default text is
            if (n.integer) return FormatNumberWith(n, {}, error);
            // Zero significant digits skips the rounding: the double 0.1 + 0.2 prints
            // "0.30000000000000004" here, while the default text rounds to 15 digits and prints
            // "0.3".
            return General(n.decimal, 0, n.generalPrecision, exponentLetter);
    }
}

std::optional<std::string> FormatArgWith(const FormatArg& arg, std::string_view formatString, std::string& error) {
    switch (arg.kind()) {
        case FormatArg::Kind::Bool: return std::string(arg.boolValue() ? "True" : "False");
        case FormatArg::Kind::Text: return std::string(arg.text());  // texts ignore format strings
        default: return FormatNumberWith(*ToNumber(arg), formatString, error);
    }
}

struct Placeholder {
    size_t index = 0;
    // A minimum width: positive pads on the left, negative on the right, 0 not at all.
    int alignment = 0;
    // A view into the pattern, so it must not outlive it.
    std::string_view formatString;
};

constexpr int kPlaceholderLimit = 1000000;

// Parses the text between the braces: index, optional ",alignment", optional ":format".
// Spaces may follow the index and the alignment, as the original runtime allows.
bool ParsePlaceholder(std::string_view item, Placeholder& out) {
    size_t i = 0;
    auto readNumber = [&](int& value) {
        if (i >= item.size() || !IsDigit(item[i])) return false;
        value = 0;
        while (i < item.size() && IsDigit(item[i])) {
            value = value * 10 + (item[i++] - '0');
            // Stopping at the limit keeps value * 10 far inside int's range however many digits
            // follow. A number without any digit fails as well.
            if (value >= kPlaceholderLimit) return false;
        }
        return true;
    };
    auto skipSpaces = [&] {
        while (i < item.size() && item[i] == ' ') ++i;
    };
    int index = 0;
    // No spaces are skipped before the index, so "{ 0}" is malformed. On failure `out` may be
    // partly filled and must not be used.
    if (!readNumber(index)) return false;
    out.index = static_cast<size_t>(index);
    skipSpaces();
    if (i < item.size() && item[i] == ',') {
        ++i;
        skipSpaces();
        const bool left = i < item.size() && item[i] == '-';
        if (left) ++i;
        int width = 0;
        if (!readNumber(width)) return false;
        out.alignment = left ? -width : width;
        skipSpaces();
    }
    if (i == item.size()) return true;
    if (item[i] != ':') return false;
    // Taken as written, spaces included: "0,-10:F2" gives index 0, alignment -10 and "F2". "0:"
    // gives an empty format string, hence the default text.
    out.formatString = item.substr(i + 1);
    return true;
}

void AppendAligned(std::string& out, std::string_view text, int alignment) {
    // The width counts UTF-16 units, not bytes, so "é" takes one column. Text longer than the
    // width is left whole.
    const int padding = std::abs(alignment) - Utf::Utf16Length(text);
    if (alignment > 0 && padding > 0) out.append(static_cast<size_t>(padding), ' ');
    out.append(text);
    if (alignment < 0 && padding > 0) out.append(static_cast<size_t>(padding), ' ');
}

std::string Describe(const FormatArg& arg) {
    switch (arg.kind()) {
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned: return "an integer";
        case FormatArg::Kind::Float: return "a float";
        case FormatArg::Kind::Double: return "a double";
        case FormatArg::Kind::Bool: return "a bool";
        default: return "a text";
    }
}

}  // namespace

// A character becomes text held by the argument itself, so format strings have no effect on it.
FormatArg::FormatArg(char32_t codePoint) : _kind(Kind::Text), _owned(Utf::FromCodePoint(codePoint)), _ownsText(true) {}

// Bad items never stop the formatting: they are copied to the output as written and the scan goes
// on after them.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::string problem;  // only the first one is logged, once per call
    auto note = [&](std::string message) {
        if (problem.empty()) problem = std::move(message);
    };

    size_t i = 0;
    while (i < pattern.size()) {
        const size_t special = pattern.find_first_of("{}", i);
        if (special == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, special - i));
        i = special;
        const char brace = pattern[i];
        // Doubled braces are tested before anything else, so "{{0}}" prints "{0}" and is not read
        // as a placeholder.
        if (i + 1 < pattern.size() && pattern[i + 1] == brace) {
            out.push_back(brace);
            i += 2;
            continue;
        }
        if (brace == '}') {
            out.push_back('}');
            note(fmt::format("unmatched '}}' at {}", i));
            ++i;
            continue;
        }
        const size_t close = pattern.find_first_of("{}", i + 1);
        // A second '{' before any '}' leaves the first unclosed. Scanning resumes at that second
        // brace, so in "{0 {1}" the argument 1 is still filled in.
        if (close == std::string_view::npos || pattern[close] == '{') {
            const size_t stop = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i, stop - i));
            note(fmt::format("unclosed '{{' at {}", i));
            i = stop;
            continue;
        }
        const std::string_view written = pattern.substr(i, close - i + 1);
        // Moves past the item before any check, so the failure paths below cannot loop on it.
        i = close + 1;
        Placeholder placeholder;
        if (!ParsePlaceholder(written.substr(1, written.size() - 2), placeholder)) {
            out.append(written);
            note(fmt::format("malformed placeholder {}", written));
            continue;
        }
        if (placeholder.index >= args.size()) {
            out.append(written);
            note(fmt::format("no argument for {} ({} given)", written, args.size()));
            continue;
        }
        const FormatArg& arg = args[placeholder.index];
        std::string error;
        const std::optional<std::string> text = FormatArgWith(arg, placeholder.formatString, error);
        if (!text) {
            out.append(written);
            note(fmt::format("format string \"{}\" of {} {} for {}", placeholder.formatString, written, error,
                             Describe(arg)));
            continue;
        }
        AppendAligned(out, *text, placeholder.alignment);
    }
    if (!problem.empty()) Debug::LogWarning(fmt::format("Format: {} in \"{}\"", problem, pattern));
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view formatString) {
    std::string error;
    if (std::optional<std::string> text = FormatArgWith(value, formatString, error)) return std::move(*text);
    Debug::LogWarning(fmt::format("Format: format string \"{}\" {} for {}", formatString, error, Describe(value)));
    // After a refused format string the default text is used. The empty format string succeeds for
    // every kind, so the result can be dereferenced.
    return *FormatArgWith(value, {}, error);
}

std::string FormatNumber(double value, std::string_view formatString) {
    return FormatValue(FormatArg(value), formatString);
}

std::string FormatNumber(int64_t value, std::string_view formatString) {
    return FormatValue(FormatArg(value), formatString);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, whereas formatting 2.5 with "F0"
// prints "3". Decimals outside 0 to 15 are clamped.
double RoundHalfToEven(double value, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Past this every double is an integer already; scaling would only add error.
    if (!std::isfinite(value) || std::abs(value) >= 1e16) return value;
    const double power = kPowers[std::clamp(decimals, 0, 15)];
    const double scaled = value * power;
    double rounded = std::floor(scaled);
    const double rest = scaled - rounded;
    // floor rounds down for negatives too, so `rest` is between 0 and 1: -2.5 gives -3 and 0.5,
    // and as -3 is odd the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    return std::copysign(rounded / power, value);  // -0.4 rounds to -0, as the runtime's does
}

}  // namespace engine
