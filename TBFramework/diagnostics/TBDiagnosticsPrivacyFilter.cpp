#include "TBFramework/diagnostics/TBDiagnosticsPrivacyFilter.h"

#include <regex>

namespace TB::Diagnostics {
namespace {

// An address: something@host.tld. A mobile number: 11 digits starting 13–19 (mainland), or a
// "+" and 8 to 15 digits, neither inside a longer run of digits (dates, report ids, sizes). The
// log's cut-short forms of both ("p***@example.com", "138****1111") go as well: a report names
// no one's domain nor a number's ends.
const std::regex& EmailPattern() {
    static const std::regex pattern(R"([A-Za-z0-9._%+*-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})");
    return pattern;
}
const std::regex& PhonePattern() {
    static const std::regex pattern(
        R"((^|[^0-9])(\+[0-9]{8,15}|1[3-9][0-9]{9}|1[3-9][0-9]\*{4}[0-9]{4}|\+[0-9]{2}\*{2,9}[0-9]{4})(?![0-9]))");
    return pattern;
}

}  // namespace

std::string TBDiagnosticsPrivacyFilter::Scrub(const std::string& text) {
    std::string scrubbed = std::regex_replace(text, EmailPattern(), Removed);
    return std::regex_replace(scrubbed, PhonePattern(), std::string("$1") + Removed);
}

}  // namespace TB::Diagnostics
