#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encoding of addresses and their parts (RFC 3986). Text is UTF-8; every byte that is
// escaped is written as "%" and two upper-case hexadecimal digits.
class UriEscape {
public:
    // Escapes everything outside the unreserved and reserved characters, so an address keeps
    // its structure ("/", "?", "&", "=" and the rest stay). "%" itself is escaped.
    static std::string EscapeUriString(std::string_view text);
    // Escapes everything outside the unreserved characters (A-Z a-z 0-9 - . _ ~): for one
    // query value or path segment.
    static std::string EscapeDataString(std::string_view text);
    // Decodes every "%" followed by two hexadecimal digits; any other "%" stays as written.
    // "+" is left alone (it is only a blank in form bodies).
    static std::string UnescapeDataString(std::string_view text);
    // The form-body encoding (application/x-www-form-urlencoded): a blank becomes "+",
    // A-Z a-z 0-9 * - . _ stay, every other byte is percent-encoded.
    static std::string WwwFormEncode(std::string_view text);
    // Reads a form-body value: every "+" is a blank, then UnescapeDataString.
    static std::string WwwFormDecode(std::string_view text);

    static bool IsUnreserved(char c);
    static bool IsReserved(char c);
};

}  // namespace engine
