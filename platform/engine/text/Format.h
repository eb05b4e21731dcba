#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace format_detail {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// Character types are never numbers: char and char32_t print as characters, the others do not compile.
template <typename T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                        std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <typename T>
concept IntegerType = std::integral<T> && !std::same_as<T, bool> && !CharacterType<T>;

}  // namespace format_detail

// One argument of Format, type-erased so the formatting itself lives in Format.cpp.
// A string argument is viewed, not copied: the argument list lives only for one Format call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    FormatArg(bool value) : _kind(Kind::Bool), _bool(value) {}
    FormatArg(char value) : _kind(Kind::Text), _owned(1, value), _ownsText(true) {}
    FormatArg(char32_t codePoint);
    FormatArg(float value) : _kind(Kind::Float), _float(value) {}
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    FormatArg(long double value) : _kind(Kind::Double), _double(static_cast<double>(value)) {}
    template <format_detail::IntegerType T>
    FormatArg(T value) : _bits(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            _kind = Kind::Signed;
            _signed = value;
        } else {
            _kind = Kind::Unsigned;
            _unsigned = value;
        }
    }
    FormatArg(const char* value) : _kind(Kind::Text), _view(value ? value : "") {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _view(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _view(value) {}
    template <format_detail::HasToString T>
    FormatArg(const T& value) : _kind(Kind::Text), _owned(value.ToString()), _ownsText(true) {}

    Kind kind() const { return _kind; }
    int64_t signedValue() const { return _signed; }
    uint64_t unsignedValue() const { return _unsigned; }
    float floatValue() const { return _float; }
    double doubleValue() const { return _double; }
    bool boolValue() const { return _bool; }
    // Width of an integer argument in bits; negative hexadecimal prints this many bits.
    int bits() const { return _bits; }
    std::string_view text() const { return _ownsText ? std::string_view(_owned) : _view; }

private:
    Kind _kind = Kind::Text;
    union {
        int64_t _signed = 0;
        uint64_t _unsigned;
        float _float;
        double _double;
        bool _bool;
    };
    int _bits = 0;
    std::string_view _view;
    std::string _owned;
    bool _ownsText = false;
};

// Formats arguments into a composite pattern: `{index[,alignment][:formatString]}`, `{{` and
// `}}` for literal braces. A positive alignment right-aligns, a negative one left-aligns (in
// UTF-16 units). A placeholder without an argument, or a malformed one, is kept as written and
// one warning is logged; this never throws.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// Formats one value as a placeholder with this format string would; empty gives the default
// text. An unsupported format string logs a warning and falls back to the default text.
std::string FormatValue(const FormatArg& value, std::string_view formatString);

// Number formatting for code that formats directly ("N1", "F2", "#0.00"), as FormatValue.
std::string FormatNumber(double value, std::string_view formatString);
std::string FormatNumber(int64_t value, std::string_view formatString);
// Other number types keep their own width and precision: a float rounds as a float, a negative
// int prints 8 hexadecimal digits.
template <typename T>
    requires(format_detail::IntegerType<T> || std::floating_point<T>) &&
            (!std::same_as<T, double>) && (!std::same_as<T, int64_t>)
std::string FormatNumber(T value, std::string_view formatString) {
    return FormatValue(FormatArg(value), formatString);
}

// Banker's rounding at `decimals` places (0..15), as the original runtime's math rounding does it:
// the value is scaled by 10^decimals in binary, rounded half to even, and scaled back. So 2.5 -> 2,
// 3.5 -> 4, 0.125 at 2 places -> 0.12, and 1.005 at 2 places -> 1 (its binary value is below the half).
double RoundHalfToEven(double value, int decimals = 0);

}  // namespace engine
