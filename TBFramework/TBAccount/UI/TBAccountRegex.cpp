/*
 * Wraps a PCRE2 pattern for matching and replacing in UTF-8 text. The constructor compiles once
 * and the object owns the result until its destructor; each call makes and frees its own match
 * data. When compiling fails, _code stays null, so IsMatch returns false and Replace returns the
 * text unchanged.
 */
#include "TBFramework/TBAccount/UI/TBAccountRegex.h"

// Must come before the include: it makes the generic pcre2_ names mean the 8-bit library, so
// offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"

namespace TB::Account {

struct TBAccountRegex::Code {
    pcre2_code* code = nullptr;
};

TBAccountRegex::TBAccountRegex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF | PCRE2_UCP,
                                     &error, &offset, nullptr);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        Core::TBAccountLogger::LogError("TBAccountRegex", "The pattern does not compile at " + std::to_string(offset) + ": " +
                                                              reinterpret_cast<const char*>(message));
        return;
    }
    _code = new Code{code};
}

TBAccountRegex::~TBAccountRegex() {
    if (_code) pcre2_code_free(_code->code);
    delete _code;
}

bool TBAccountRegex::IsMatch(std::string_view text) const {
    if (!_code) return false;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(_code->code, nullptr);
    const int found = pcre2_match(_code->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr);
    pcre2_match_data_free(data);
    // Negative results cover both "no match" and errors such as invalid UTF-8.
    return found >= 0;
}

// With the pattern x* and a callback that returns "-", "axb" becomes "-a--b-": empty matches at 0,
// 2 and 3, and "x" at 1.
std::string TBAccountRegex::Replace(std::string_view text, const std::function<std::string(std::string_view)>& replace) const {
    if (!_code) return std::string(text);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(_code->code, nullptr);
    std::string out;
    size_t copied = 0;  // text before this is in `out`
    size_t from = 0;
    while (from <= text.size()) {
        // The whole text is passed with a start offset, so look-behind can still see what precedes
        // `from`.
        const int found =
            pcre2_match(_code->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, 0, data, nullptr);
        if (found < 0) break;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        const size_t start = ovector[0];
        const size_t end = ovector[1];
        out.append(text.substr(copied, start - copied));
        out += replace(text.substr(start, end - start));
        copied = end;
        if (end > start) {
            from = end;
            continue;
        }
        // An empty match: go on after the next whole character.
        if (end >= text.size()) break;
        // Skips UTF-8 continuation bytes (10xxxxxx): from 0 before a two-byte letter, next goes to
        // 1 and then 2. An offset inside a character would be an error.
        size_t next = end + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        from = next;
    }
    out.append(text.substr(copied));
    pcre2_match_data_free(data);
    return out;
}

}  // namespace TB::Account
