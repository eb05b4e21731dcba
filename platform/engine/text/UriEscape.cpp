#include "engine/text/UriEscape.h"

#include <algorithm>

#include "engine/text/Utf.h"

namespace engine {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0x0F];
}

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (keep(c)) {
            out += c;
        } else {
            AppendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

}  // namespace

bool UriEscape::IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool UriEscape::IsReserved(char c) {
    switch (c) {
        case ':': case '/': case '?': case '#': case '[': case ']': case '@':                      // gen-delims
        case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',':  // sub-delims
        case ';': case '=':
            return true;
        default:
            return false;
    }
}

std::string UriEscape::EscapeUriString(std::string_view text) {
    return Escape(text, [](char c) { return IsUnreserved(c) || IsReserved(c); });
}

std::string UriEscape::EscapeDataString(std::string_view text) { return Escape(text, &IsUnreserved); }

std::string UriEscape::UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = Utf::HexDigitValue(text[i + 1]);
            const int low = Utf::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string UriEscape::WwwFormEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == ' ') {
            out += '+';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                   c == '-' || c == '.' || c == '_') {
            out += c;
        } else {
            AppendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::string UriEscape::WwwFormDecode(std::string_view text) {
    std::string blanks(text);
    std::replace(blanks.begin(), blanks.end(), '+', ' ');
    return UnescapeDataString(blanks);
}

}  // namespace engine
