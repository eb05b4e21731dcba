#include "engine/text/JsonLexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/text/JsonLimits.h"
#include "engine/text/Utf.h"

namespace engine {

JsonLexer::JsonLexer(std::string_view text) : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {
    // A byte-order mark at the very start is ignored, as the reader ignores it.
    if (text.starts_with(Utf::ByteOrderMark)) _p += Utf::ByteOrderMark.size();
}

void JsonLexer::SkipSpace() {
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
}

bool JsonLexer::ExpectEnd() {
    SkipSpace();
    return _p == _end || Fail("text follows the value");
}

// One value; its compact text goes to `out` when it is not null.
bool JsonLexer::Value(std::string* out, int depth) {
    SkipSpace();
    if (_p == _end) return Fail("a value is missing");
    switch (*_p) {
        case '{': return Object(out, depth + 1, nullptr);
        case '[': return Array(out, depth + 1);
        case '"': return String(out, nullptr);
        case 't': return Literal("true", out);
        case 'f': return Literal("false", out);
        case 'n': return Literal("null", out);
        default:
            if (*_p == '-' || (*_p >= '0' && *_p <= '9')) return Number(out);
            return Fail("unexpected character");
    }
}

// An object; with a sink, its members' values go where the sink says instead of to `out`.
bool JsonLexer::Object(std::string* out, int depth, const MemberSink* sink) {
    if (depth > JsonLimits::MaxDepth) return Fail("nesting is too deep");
    ++_p;  // '{'
    if (out) *out += '{';
    SkipSpace();
    if (Peek('}')) {
        ++_p;
        if (out) *out += '}';
        return true;
    }
    std::string key;
    for (bool first = true;; first = false) {
        if (!first && out) *out += ',';
        SkipSpace();
        if (!Peek('"')) return Fail("a member name is missing");
        if (!String(out, sink ? &key : nullptr)) return false;
        SkipSpace();
        if (!Peek(':')) return Fail("':' is missing after a member name");
        ++_p;
        if (out) *out += ':';
        std::string* valueOut = out;
        if (sink) {
            valueOut = (*sink)(key);
            if (valueOut) valueOut->clear();
        }
        if (!Value(valueOut, depth)) return false;
        SkipSpace();
        if (Peek(',')) {
            ++_p;
            continue;
        }
        if (Peek('}')) {
            ++_p;
            if (out) *out += '}';
            return true;
        }
        return Fail("',' or '}' is missing in an object");
    }
}

bool JsonLexer::Array(std::string* out, int depth) {
    if (depth > JsonLimits::MaxDepth) return Fail("nesting is too deep");
    ++_p;  // '['
    if (out) *out += '[';
    SkipSpace();
    if (Peek(']')) {
        ++_p;
        if (out) *out += ']';
        return true;
    }
    for (bool first = true;; first = false) {
        if (!first && out) *out += ',';
        if (!Value(out, depth)) return false;
        SkipSpace();
        if (Peek(',')) {
            ++_p;
            continue;
        }
        if (Peek(']')) {
            ++_p;
            if (out) *out += ']';
            return true;
        }
        return Fail("',' or ']' is missing in an array");
    }
}

// A string token, copied as written; `decoded` receives its value when asked for.
bool JsonLexer::String(std::string* out, std::string* decoded) {
    const char* start = _p++;
    bool escaped = false;
    while (true) {
        // Plain ASCII runs are the common case.
        while (_p < _end) {
            const auto byte = static_cast<unsigned char>(*_p);
            if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80) break;
            ++_p;
        }
        if (_p == _end) return Fail("a string is not closed");
        const auto byte = static_cast<unsigned char>(*_p);
        if (byte == '"') break;
        if (byte < 0x20) return Fail("a control character is inside a string");
        if (byte == '\\') {
            escaped = true;
            if (!Escape()) return false;
        } else if (!Utf8Sequence()) {
            return false;
        }
    }
    ++_p;  // closing quote
    const std::string_view token(start, static_cast<std::size_t>(_p - start));
    if (out) out->append(token);
    if (decoded) {
        if (escaped) {
            *decoded = nlohmann::json::parse(token).get<std::string>();
        } else {
            decoded->assign(token.substr(1, token.size() - 2));
        }
    }
    return true;
}

bool JsonLexer::Escape() {
    ++_p;  // '\'
    if (_p == _end) return Fail("a string is not closed");
    switch (*_p) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': ++_p; return true;
        case 'u': break;
        default: return Fail("an escape is not valid");
    }
    ++_p;
    unsigned unit = 0;
    if (!Hex4(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a low surrogate stands alone");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return Fail("a high surrogate stands alone");
        _p += 2;
        unsigned low = 0;
        if (!Hex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate stands alone");
    }
    return true;
}

bool JsonLexer::Hex4(unsigned& unit) {
    if (_end - _p < 4) return Fail("a \\u escape is cut short");
    for (int i = 0; i < 4; ++i, ++_p) {
        const int digit = Utf::HexDigitValue(*_p);
        if (digit < 0) return Fail("a \\u escape has a character that is not hexadecimal");
        unit = (unit << 4) | static_cast<unsigned>(digit);
    }
    return true;
}

// One multi-byte UTF-8 character: no overlong forms, no surrogates, nothing past U+10FFFF.
bool JsonLexer::Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*_p);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Fail("a string is not valid UTF-8");
    }
    if (_end - _p < length) return Fail("a string is not valid UTF-8");
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(_p[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return Fail("a string is not valid UTF-8");
    }
    _p += length;
    return true;
}

bool JsonLexer::Number(std::string* out, std::string_view* token) {
    const char* start = _p;
    bool exponent = false;
    if (Peek('-')) ++_p;
    if (Peek('0')) {
        ++_p;
    } else if (!Digits()) {
        return Fail("a number has no digits");
    }
    if (Peek('.')) {
        ++_p;
        if (!Digits()) return Fail("a number has no digits after its point");
    }
    if (Peek('e') || Peek('E')) {
        exponent = true;
        ++_p;
        if (Peek('+') || Peek('-')) ++_p;
        if (!Digits()) return Fail("a number has no digits in its exponent");
    }
    const std::string_view written(start, static_cast<std::size_t>(_p - start));
    // Only an exponent or a very long token can leave the range of a double.
    if ((exponent || written.size() > 300) && !FitsDouble(written)) {
        _p = start;
        return Fail("a number is out of range");
    }
    if (out) out->append(written);
    if (token) *token = written;
    return true;
}

// As the reader judges a number: refused when it overflows a double, kept when it only
// underflows towards zero.
bool JsonLexer::FitsDouble(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc()) return std::isfinite(value);
    if (error != std::errc::result_out_of_range) return false;
    return DecimalMagnitude(token) <= 0;
}

// Roughly the power of ten of the leading digit: positive for huge values, negative or zero
// for tiny ones; only its sign is used.
long long JsonLexer::DecimalMagnitude(std::string_view token) {
    std::size_t i = token[0] == '-' ? 1 : 0;
    long long magnitude = 0;
    bool significant = false;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        if (token[i] != '0') significant = true;
        if (significant) ++magnitude;
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
            if (!significant && token[i] != '0') significant = true;
            if (!significant) --magnitude;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        const bool negative = i < token.size() && token[i] == '-';
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        long long power = 0;
        for (; i < token.size(); ++i) power = std::min(power * 10 + (token[i] - '0'), 1'000'000'000LL);
        magnitude += negative ? -power : power;
    }
    return magnitude;
}

bool JsonLexer::Digits() {
    const char* start = _p;
    while (_p < _end && *_p >= '0' && *_p <= '9') ++_p;
    return _p != start;
}

bool JsonLexer::Literal(std::string_view word, std::string* out) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) {
        return Fail("unexpected character");
    }
    _p += word.size();
    if (out) out->append(word);
    return true;
}

bool JsonLexer::Fail(const char* what) {
    if (_error.empty()) _error = std::string(what) + " at byte " + std::to_string(_p - _begin);
    return false;
}
}  // namespace engine
