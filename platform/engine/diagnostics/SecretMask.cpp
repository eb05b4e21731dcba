#include "engine/diagnostics/SecretMask.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 14> SecretWords = {
    "token",  "password", "passwd",  "secret",    "credential", "authorization", "apikey",
    "api-key", "appkey",  "app-key", "accesskey", "access-key", "privatekey",    "private-key"};
constexpr std::array<std::string_view, 6> ParameterWords = {"key", "auth", "session", "ticket", "code", "sign"};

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

}  // namespace

bool SecretMask::NamesSecret(std::string_view name) { return ContainsAny(name, SecretWords); }

bool SecretMask::NamesSecretParameter(std::string_view name) {
    return NamesSecret(name) || ContainsAny(name, ParameterWords);
}

std::string SecretMask::Apply(std::string_view input) {
    const std::string text = RedactUserInfo(input);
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
        if (parameter) {
            start = nameEnd + 1;
            end = EndOfRun(text, start, ParameterValueStops);
            secret = NamesSecretParameter(name);
        } else {
            secret = FindValue(text, nameEnd, start, end) && NamesSecret(name);
        }
        if (!secret || end <= start) {
            i = nameEnd;
            continue;
        }
        out.append(text, nameEnd, start - nameEnd).append(Masked);
        i = end;
    }
    return out;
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
