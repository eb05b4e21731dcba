/*
 * Converts country codes to and from their short names through one table whose positions are the
 * enum's values. ToString indexes the table directly, while TryParse walks it and turns the
 * matching position back into a code. A code added to the enum therefore needs its name at the
 * same position here, and the array's size raised with it; too few names would leave empty entries
 * at the end.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"

#include <array>
#include <cstddef>

#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Indexed by value; must stay in the enum's order.
constexpr std::array<std::string_view, 248> CountryCodeNames = {
    "Unknown", "AU", "CN", "JP", "TH", "US", "IN", "MY", "KR", "SG", "HK", "TW",
    "PH", "VN", "FR", "EU", "DE", "IL", "SE", "IT", "NL", "GR", "ES", "AT",
    "GB", "BE", "AE", "RU", "KZ", "PT", "SA", "DK", "IR", "NO", "CA", "MX",
    "SY", "UA", "KW", "BH", "LB", "QA", "OM", "JO", "CZ", "CH", "IQ", "TR",
    "RO", "PA", "BR", "CL", "AR", "CO", "PL", "GE", "AZ", "PS", "LT", "SK",
    "RS", "HU", "LU", "FI", "IS", "BG", "SI", "MD", "MK", "IE", "LI", "JE",
    "HR", "BA", "PY", "EE", "LV", "KG", "RE", "IM", "GG", "GI", "LY", "AM",
    "VG", "YE", "BY", "UZ", "NI", "CY", "CU", "A2", "SM", "GP", "ZA", "EG",
    "ID", "PK", "GU", "PR", "MN", "NZ", "BD", "PG", "AP", "MO", "KY", "CR",
    "PE", "BZ", "NG", "VE", "BS", "MA", "BB", "KE", "BN", "AW", "LC", "NP",
    "KH", "TK", "MV", "AF", "NC", "FJ", "WF", "A1", "AL", "ME", "VA", "AQ",
    "KN", "WS", "MT", "TJ", "MM", "SC", "MF", "ZW", "LR", "GH", "TZ", "ZM",
    "MG", "AO", "NA", "CI", "SD", "CM", "MW", "MU", "GA", "ML", "BJ", "TD",
    "BW", "CV", "RW", "CG", "UG", "MZ", "GM", "LS", "DZ", "GN", "SZ", "BF",
    "SL", "SO", "NE", "CF", "TG", "SS", "BI", "GQ", "SN", "MR", "DJ", "KM",
    "TN", "YT", "LA", "LK", "NR", "VU", "BT", "FM", "PF", "TL", "TO", "HN",
    "EC", "BO", "GT", "CC", "AD", "CW", "SB", "ER", "MC", "GW", "TV", "ST",
    "MH", "ET", "SJ", "AS", "TM", "MQ", "TF", "SV", "SR", "GY", "TT", "GD",
    "DM", "DO", "HT", "TC", "BM", "MS", "AG", "MP", "GL", "CK", "NU", "NF",
    "PN", "AX", "FO", "GS", "UM", "SX", "VC", "PM", "BL", "FK", "BQ", "KI",
    "PW", "UY", "GF", "JM", "AI", "SH", "CX", "IO",
};

}  // namespace

std::string ToString(TBBaseCountryCode countryCode) {
    const auto index = static_cast<int>(countryCode);
    // A value outside the table is printed as its number instead of reading past the end: 2 gives
    // "CN", 248 gives "248". TryParse does not accept such numbers, so that text cannot be turned
    // back.
    if (index < 0 || static_cast<std::size_t>(index) >= CountryCodeNames.size()) return std::to_string(index);
    return std::string(CountryCodeNames[static_cast<std::size_t>(index)]);
}

bool TryParse(std::string_view name, TBBaseCountryCode& out, bool ignoreCase) {
    for (std::size_t i = 0; i < CountryCodeNames.size(); ++i) {
        // Without ignoreCase, "cn" finds nothing; with it, "cn" matches at position 2, which
        // becomes the code.
        if (ignoreCase ? engine::Utf::EqualsIgnoreCaseAscii(CountryCodeNames[i], name) : CountryCodeNames[i] == name) {
            out = static_cast<TBBaseCountryCode>(i);
            return true;
        }
    }
    // `out` is left as it was, so a caller can preset a fallback.
    return false;
}

}  // namespace TB::Base
