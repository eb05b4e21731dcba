#pragma once

#include <string>

namespace TB::Diagnostics {

// What the consent text promises a diagnostics report leaves out: e-mail addresses and mobile
// numbers found in a text are replaced by "[removed]" before the text leaves the device.
class TBDiagnosticsPrivacyFilter {
public:
    static constexpr const char* Removed = "[removed]";
    static std::string Scrub(const std::string& text);
};

}  // namespace TB::Diagnostics
