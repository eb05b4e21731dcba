/*
 * Reads JSON text in one forward pass, checking it by recursive descent and copying out the parts
 * the caller asks for. The public calls wrap the matching Check functions in Copied, so checking
 * moves the shared cursor and a copy only follows it. White space skipping is where a copy drops
 * bytes, which is why space between tokens has to go through SkipSpace. A failed check records a
 * message and returns false, and each caller passes that false straight up without trying to
 * recover.
 */
#include "engine/text/JsonLexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/text/JsonLimits.h"
#include "engine/text/JsonTokenRules.h"
#include "engine/text/Utf.h"

namespace engine {

// Only pointers into the caller's text are kept, so that text must outlive the lexer. _begin stays
// ahead of a skipped byte-order mark, so byte numbers in errors count the mark too.
JsonLexer::JsonLexer(std::string_view text) : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {
    // A byte-order mark at the very start is ignored, as the reader ignores it.
    if (text.starts_with(Utf::ByteOrderMark)) _p += Utf::ByteOrderMark.size();
}

void JsonLexer::SkipSpaceRun() {
    const char* start = _p;
    while (_p < _end && IsSpace(*_p)) ++_p;
    // Copies the stretch that ended where the space began and restarts after it. For "[1, 2]" this
    // appends "[1," here, and "2]" follows when the copy ends.
    if (_copyTo && _p != start) {
        _copyTo->append(_copyFrom, start);
        _copyFrom = _p;
    }
}

bool JsonLexer::ExpectEnd() {
    SkipSpace();
    return _p == _end || Fail("text follows the value");
}

template <class Read>
bool JsonLexer::Copied(std::string* out, Read read) {
    // With no target of its own the read runs as it is, and a copy already under way simply
    // carries on across it.
    if (!out) return read();
    // A copy inside another takes over until its value ends, then hands its text on.
    std::string* outer = _copyTo;
    // The outer copy's pending stretch must be saved first, because _copyFrom is about to serve
    // the inner copy.
    if (outer) outer->append(_copyFrom, _p);
    // `out` may already hold text, so only what is added from here on is handed to the outer copy.
    const std::size_t before = out->size();
    _copyTo = out;
    _copyFrom = _p;
    const bool ok = read();
    if (ok) out->append(_copyFrom, _p);
    _copyTo = outer;
    // The outer copy resumes after this value, whose text it gets from `out` instead of from the
    // input.
    _copyFrom = _p;
    if (ok && outer) outer->append(*out, before);
    return ok;
}

// `depth` counts the containers already open around the value, so a top-level value takes 0,
// whereas Object takes the object's own level, 1 at the top.
bool JsonLexer::Value(std::string* out, int depth) {
    SkipSpace();
    return Copied(out, [&] { return CheckValue(depth); });
}

// The caller must have seen the '{' already, since CheckObject steps over that byte without
// testing it. String relies on the opening quote in the same way.
bool JsonLexer::Object(std::string* out, int depth, const MemberSink* sink) {
    return Copied(out, [&] { return CheckObject(depth, sink); });
}

bool JsonLexer::String(std::string* out, std::string* decoded) {
    return Copied(out, [&] { return CheckString(decoded); });
}

bool JsonLexer::Number(std::string* out, std::string_view* token) {
    return Copied(out, [&] { return CheckNumber(token); });
}

bool JsonLexer::Literal(std::string_view word, std::string* out) {
    return Copied(out, [&] { return CheckLiteral(word); });
}

// CheckLiteral for a word known here, compared without a call.
template <std::size_t N>
bool JsonLexer::CheckWord(const char (&word)[N]) {
    // N counts the terminating NUL: "true" has N = 5 and 4 bytes to compare.
    constexpr std::size_t length = N - 1;
    // The length is tested first so that memcmp never reads past the end. What follows the word is
    // left to the caller: in "[truex]" the array finds 'x' where it needs ',' or ']'.
    if (static_cast<std::size_t>(_end - _p) < length || std::memcmp(_p, word, length) != 0) return Fail("unexpected character");
    _p += length;
    return true;
}

bool JsonLexer::CheckValue(int depth) {
    SkipSpace();
    if (_p == _end) return Fail("a value is missing");
    switch (*_p) {
        // Nested objects get no sink, so only the members of the object passed to Object are
        // reported. Starting from depth 0, the 512th nested container is accepted and the 513th
        // refused.
        case '{': return CheckObject(depth + 1, nullptr);
        case '[': return CheckArray(depth + 1);
        case '"': return CheckString(nullptr);
        case 't': return CheckWord("true");
        case 'f': return CheckWord("false");
        case 'n': return CheckWord("null");
        default:
            if (*_p == '-' || (*_p >= '0' && *_p <= '9')) return CheckNumber(nullptr);
            return Fail("unexpected character");
    }
}

// With a sink, each member's value also goes where the sink says.
bool JsonLexer::CheckObject(int depth, const MemberSink* sink) {
    if (depth > JsonLimits::MaxDepth) return Fail("nesting is too deep");
    ++_p;  // '{'
    SkipSpace();
    if (Peek('}')) {
        ++_p;
        return true;
    }
    std::string key;
    while (true) {
        SkipSpace();
        if (!Peek('"')) return Fail("a member name is missing");
        // The name is decoded only when a sink needs it; otherwise it is just checked.
        if (!CheckString(sink ? &key : nullptr)) return false;
        SkipSpace();
        if (!Peek(':')) return Fail("':' is missing after a member name");
        ++_p;
        if (sink) {
            // The sink is asked before the value is read, so targets may already be filled when a
            // later part of the text fails. A repeated name asks again, and clearing makes the
            // last value win if the same string comes back.
            std::string* valueOut = (*sink)(key);
            if (valueOut) valueOut->clear();
            if (!Value(valueOut, depth)) return false;
        } else if (!CheckValue(depth)) {
            return false;
        }
        SkipSpace();
        if (Peek(',')) {
            ++_p;
            // Going round demands another name, so the '}' in {"a":1,} is refused.
            continue;
        }
        if (Peek('}')) {
            ++_p;
            return true;
        }
        return Fail("',' or '}' is missing in an object");
    }
}

bool JsonLexer::CheckArray(int depth) {
    if (depth > JsonLimits::MaxDepth) return Fail("nesting is too deep");
    ++_p;  // '['
    SkipSpace();
    if (Peek(']')) {
        ++_p;
        return true;
    }
    while (true) {
        if (!CheckValue(depth)) return false;
        SkipSpace();
        if (Peek(',')) {
            ++_p;
            continue;
        }
        if (Peek(']')) {
            ++_p;
            return true;
        }
        return Fail("',' or ']' is missing in an array");
    }
}

namespace {
bool IsShortEscape(char c) {
    switch (c) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
        default: return false;
    }
}

using JsonTokenRules::Utf8Length;

#if defined(__SSE2__)
// Bit i set when byte i of the 16 at `p` is one a string cannot take as it is: a control
// character, a quote, a backslash or a byte of a multi-byte character.
unsigned SpecialBytes(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed, the bytes from 0x80 up are below 0x20 too.
    const __m128i special = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}
#endif
}  // namespace

// `decoded` receives the string's value when asked for. Sixteen bytes are looked at a time; the
// one-letter escapes and well-formed multi-byte characters inside them are passed over there,
// and only a closing quote, a control character or a \u escape leaves the block.
bool JsonLexer::CheckString(std::string* decoded) {
    const char* start = _p++;
    bool escaped = false;
    while (true) {
#if defined(__SSE2__)
        // A block is loaded only when 16 bytes remain; the end of the text goes through the
        // byte-by-byte code below, which applies the same rules.
        if (_end - _p >= 16) {
            const char* block = _p;
            unsigned mask = SpecialBytes(block);
            const char* stop = nullptr;  // the byte the block could not pass
            bool closed = false;
            while (mask != 0) {
                const int i = __builtin_ctz(mask);
                const char* at = block + i;
                if (*at == '"') {
                    _p = at;
                    closed = true;
                    break;
                }
                int length = 0;
                if (*at == '\\' && _end - at >= 2 && IsShortEscape(at[1])) {
                    escaped = true;
                    length = 2;
                } else if (static_cast<unsigned char>(*at) >= 0x80) {
                    length = Utf8Length(at, _end);
                }
                if (length == 0) {
                    stop = at;
                    break;
                }
                // A backslash at byte 15 with its letter gives 17, so scanning resumes at block +
                // 17. Resuming at block + 16 would take an escaped quote for the closing one.
                if (i + length >= 16) {
                    stop = at + length;  // runs past the block: the next one starts after it
                    break;
                }
                // Drops the bits of all the bytes just passed. For \" at byte 3, bits 3 and 4 both
                // go, so the escaped quote does not close the string.
                mask &= ~0u << (i + length);
            }
            if (closed) break;
            if (!stop) {
                _p = block + 16;
                continue;
            }
            _p = stop;
            if (stop >= block + 16) continue;
        }
#endif
        if (_p == _end) return Fail("a string is not closed");
        const auto byte = static_cast<unsigned char>(*_p);
        if (byte == '"') break;
        if (byte < 0x20) return Fail("a control character is inside a string");
        if (byte == '\\') {
            escaped = true;
            if (!Escape()) return false;
        } else if (byte >= 0x80) {
            if (!Utf8Sequence()) return false;
        } else {
            ++_p;
        }
    }
    ++_p;  // closing quote
    if (decoded) {
        const std::string_view token(start, static_cast<std::size_t>(_p - start));
        // Without escapes the bytes between the quotes are the value already. With them the
        // library decodes the whole token, which has passed every check by now.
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

// Digits are shifted into `unit`, so it must be 0 on entry: 00e9 gives 0xE9. On a bad digit the
// cursor stays there for the error.
bool JsonLexer::Hex4(unsigned& unit) {
    if (_end - _p < 4) return Fail("a \\u escape is cut short");
    for (int i = 0; i < 4; ++i, ++_p) {
        const int digit = Utf::HexDigitValue(*_p);
        if (digit < 0) return Fail("a \\u escape has a character that is not hexadecimal");
        unit = (unit << 4) | static_cast<unsigned>(digit);
    }
    return true;
}

bool JsonLexer::Utf8Sequence() {
    const int length = Utf8Length(_p, _end);
    if (length == 0) return Fail("a string is not valid UTF-8");
    _p += length;
    return true;
}

bool JsonLexer::CheckNumber(std::string_view* token) {
    const char* start = _p;
    bool exponent = false;
    if (Peek('-')) ++_p;
    // A leading zero ends the integer part, so "012" stops after the 0 and the caller meets an
    // unexpected '1'.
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
    // Without an exponent, 300 bytes stay below 1e300, well under the double limit of about
    // 1.8e308. The view points into the scanned text.
    const std::string_view written(start, static_cast<std::size_t>(_p - start));
    // Only an exponent or a very long token can leave the range of a double.
    if ((exponent || written.size() > 300) && !FitsDouble(written)) {
        // Moves back so that the error names the number's first byte.
        _p = start;
        return Fail("a number is out of range");
    }
    if (token) *token = written;
    return true;
}

bool JsonLexer::FitsDouble(std::string_view token) { return JsonTokenRules::FitsDouble(token); }

// Roughly the power of ten of the leading digit: positive for huge values, negative or zero
// for tiny ones; only its sign is used.
long long JsonTokenRules::DecimalMagnitude(std::string_view token) {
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
            // Zeros between the point and the first other digit count down: 0.001 gives -2, 123.4
            // gives 3 and 1e400 gives 401.
            if (!significant) --magnitude;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        const bool negative = i < token.size() && token[i] == '-';
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        long long power = 0;
        // The cap keeps a very long exponent from overflowing while leaving it large enough to
        // decide the sign for ordinary tokens.
        for (; i < token.size(); ++i) power = std::min(power * 10 + (token[i] - '0'), 1'000'000'000LL);
        magnitude += negative ? -power : power;
    }
    return magnitude;
}

bool JsonTokenRules::FitsDouble(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc()) return std::isfinite(value);
    if (error != std::errc::result_out_of_range) return false;
    // from_chars reports the same error for too large and too small. 1e-400 has magnitude -399 and
    // is accepted as a tiny value; 1e400 is refused.
    return DecimalMagnitude(token) <= 0;
}

long long JsonLexer::DecimalMagnitude(std::string_view token) { return JsonTokenRules::DecimalMagnitude(token); }

bool JsonLexer::Digits() {
    const char* start = _p;
    while (_p < _end && *_p >= '0' && *_p <= '9') ++_p;
    return _p != start;
}

bool JsonLexer::CheckLiteral(std::string_view word) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()) != 0) {
        return Fail("unexpected character");
    }
    _p += word.size();
    return true;
}

bool JsonLexer::Fail(const char* what) {
    // The first error is kept, and the byte is wherever the cursor stands, so callers must leave
    // it on the offending byte before failing.
    if (_error.empty()) _error = std::string(what) + " at byte " + std::to_string(_p - _begin);
    return false;
}
}  // namespace engine
