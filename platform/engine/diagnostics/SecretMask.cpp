#include "engine/diagnostics/SecretMask.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 14> SecretWords = {
    "token",  "password", "passwd",  "secret",    "credential", "authorization", "apikey",
    "api-key", "appkey",  "app-key", "accesskey", "access-key", "privatekey",    "private-key"};
constexpr std::array<std::string_view, 6> ParameterWords = {"key", "auth", "session", "ticket", "code", "sign"};
constexpr std::array<std::string_view, 4> PersonalWords = {"phone", "mobile", "email", "e-mail"};

// Where a query parameter may begin, and what ends its value.
constexpr std::string_view ParameterStarts = "?&#";
constexpr std::string_view ParameterValueStops = " \t\r\n&#\"'<>()[]{}\\";
constexpr std::string_view ValueStops = " \t\r\n&,;}]\"')<";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Lower case, with "_" read as "-".
char Folded(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + ('a' - 'A'));
    return c == '_' ? '-' : c;
}

bool ContainsFolded(std::string_view name, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
        std::size_t j = 0;
        while (j < word.size() && Folded(name[i + j]) == word[j]) ++j;
        if (j == word.size()) return true;
    }
    return false;
}

template <std::size_t N>
bool ContainsAny(std::string_view name, const std::array<std::string_view, N>& words) {
    for (auto word : words) {
        if (ContainsFolded(name, word)) return true;
    }
    return false;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

std::size_t EndOfRun(std::string_view text, std::size_t at, std::string_view stops) {
    while (at < text.size() && stops.find(text[at]) == std::string_view::npos) ++at;
    return at;
}

// The value after a name of running text that ends at `at`: false when no ":" or "=" follows
// (after a closing quote and blanks). A quoted value ends at its closing quote, an escaped one
// (inside a JSON string) at the escaped quote.
bool FindValue(std::string_view text, std::size_t at, std::size_t& start, std::size_t& end) {
    std::size_t i = at;
    if (StartsWith(text, i, "\\\"")) i += 2;
    else if (i < text.size() && (text[i] == '"' || text[i] == '\'')) ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size() || (text[i] != ':' && text[i] != '=')) return false;
    const bool headerStyle = text[i] == ':';
    ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    if (StartsWith(text, i, "\\\"")) {
        start = i + 2;
        end = std::min(text.find("\\\"", start), text.size());
        return true;
    }
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const char quote = text[i];
        start = i + 1;
        end = start;
        while (end < text.size() && text[end] != quote) end += text[end] == '\\' ? 2 : 1;
        end = std::min(end, text.size());
        return true;
    }
    start = i;
    end = i;
    // "Authorization: Bearer abc": the scheme and its credential are one value.
    if (headerStyle && (StartsWith(text, i, "Bearer ") || StartsWith(text, i, "Basic "))) end = text.find(' ', i) + 1;
    end = EndOfRun(text, end, ValueStops);
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLocalPartCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '.' || c == '_' || c == '%' ||
           c == '+' || c == '-';
}

bool IsDomainCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '.' || c == '-'; }

// The length of the domain after an "@" at `at` (`at` its first character), or 0 when what
// follows is no domain: labels with a dot, the last one of two letters or more.
std::size_t DomainLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDomainCharacter(text[end])) ++end;
    while (end > at && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
    const std::size_t dot = text.substr(at, end - at).rfind('.');
    if (dot == std::string_view::npos || dot == 0) return 0;
    std::size_t letters = 0;
    for (std::size_t i = at + dot + 1; i < end; ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return 0;
        ++letters;
    }
    return letters >= 2 ? end - at : 0;
}

// E-mail addresses keep their first letter and their domain; mobile numbers (11 digits from 13 to
// 19, or "+" and 8 to 15 digits, not inside a longer run of digits) their first digits and last four.
std::string MaskPersonalPatterns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c) && (i == 0 || !IsDigit(text[i - 1]))) {
            std::size_t end = i;
            while (end < text.size() && IsDigit(text[end])) ++end;
            const std::size_t length = end - i;
            const bool plus = i > 0 && text[i - 1] == '+';
            if (plus && length >= 8 && length <= 15) {
                out.append(text, i, 2).append(length - 6, '*').append(text, end - 4, 4);
            } else if (!plus && length == 11 && c == '1' && text[i + 1] >= '3') {
                out.append(text, i, 3).append("****").append(text, end - 4, 4);
            } else {
                out.append(text, i, length);
            }
            i = end;
            continue;
        }
        const std::size_t atLength = c == '@' ? 1 : (StartsWith(text, i, "%40") ? 3 : 0);
        if (atLength > 0 && DomainLength(text, i + atLength) > 0) {
            // The local part is already in `out`, as it was.
            std::size_t start = out.size();
            while (start > 0 && IsLocalPartCharacter(out[start - 1])) --start;
            if (out.size() - start >= 2) out.replace(start + 1, std::string::npos, "***");
        }
        out += c;
        ++i;
    }
    return out;
}

// A personal value named as such ("phoneNumber": "…"): every digit but the last four goes, and an
// address keeps only its first letter and its domain.
std::string MaskPersonalValue(std::string_view value) {
    std::string out = MaskPersonalPatterns(value);
    std::size_t digits = 0;
    for (char c : out) digits += IsDigit(c) ? 1 : 0;
    for (std::size_t i = 0; i < out.size() && digits > 4; ++i) {
        if (!IsDigit(out[i])) continue;
        out[i] = '*';
        --digits;
    }
    return out;
}

enum class NamedValues { Secret, Personal };

// One pass over the text masking the values named as `which`. Secrets go first, over the whole
// text: a personal value may hold a secret ("email:?token=…"), which a pass skipping it would keep.
std::string MaskNamedValues(std::string_view text, NamedValues which) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsNameCharacter(text[i]) || (i > 0 && IsNameCharacter(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t nameEnd = i;
        while (nameEnd < text.size() && IsNameCharacter(text[nameEnd])) ++nameEnd;
        const std::string_view name(text.data() + i, nameEnd - i);
        out.append(name);
        const bool parameter = i > 0 && ParameterStarts.find(text[i - 1]) != std::string_view::npos &&
                               nameEnd < text.size() && text[nameEnd] == '=';
        std::size_t start = 0;
        std::size_t end = 0;
        bool secret = false;
        bool found = false;
        if (parameter) {
            start = nameEnd + 1;
            end = EndOfRun(text, start, ParameterValueStops);
            found = true;
            secret = SecretMask::NamesSecretParameter(name);
        } else {
            found = FindValue(text, nameEnd, start, end);
            secret = found && SecretMask::NamesSecret(name);
        }
        const bool masks = which == NamedValues::Secret ? secret : !secret && found && SecretMask::NamesPersonal(name);
        if (!masks || end <= start) {
            i = nameEnd;
            continue;
        }
        out.append(text, nameEnd, start - nameEnd);
        if (which == NamedValues::Secret) {
            out.append(SecretMask::Masked);
        } else {
            out.append(MaskPersonalValue(text.substr(start, end - start)));
        }
        i = end;
    }
    return out;
}

}  // namespace

bool SecretMask::NamesPersonal(std::string_view name) { return ContainsAny(name, PersonalWords); }

bool SecretMask::NamesSecret(std::string_view name) { return ContainsAny(name, SecretWords); }

bool SecretMask::NamesSecretParameter(std::string_view name) {
    return NamesSecret(name) || ContainsAny(name, ParameterWords);
}

std::string SecretMask::Apply(std::string_view input) {
    const std::string secretsMasked = MaskNamedValues(RedactUserInfo(input), NamedValues::Secret);
    return MaskPersonalPatterns(MaskNamedValues(secretsMasked, NamedValues::Personal));
}

std::string SecretMask::RedactUserInfo(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t marker = text.find("://"); marker != std::string_view::npos; marker = text.find("://", marker)) {
        const std::size_t start = marker + 3;
        // The authority ends where the path, query or fragment begins, or where the address ends.
        std::size_t end = start;
        std::size_t at = std::string_view::npos;
        while (end < text.size()) {
            const auto c = static_cast<unsigned char>(text[end]);
            // Characters an address never holds unescaped end it too, so a quoted address in a
            // line is found; a "'" may stand in user information and does not.
            if (c == '/' || c == '?' || c == '#' || c <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\') break;
            if (c == '@') at = end;
            ++end;
        }
        if (at != std::string_view::npos) {
            out.append(text.substr(copied, start - copied));
            out.append(Masked);
            copied = at;
        }
        marker = end;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace engine
