#pragma once

#include <string>

namespace TB::Diagnostics {

// The diagnostics module's texts in the app language: Chinese, or English for any other.
class TBDiagnosticsLocalization {
public:
    static std::string GetSubmitMessage();
    static std::string GetCancelMessage();
};

}  // namespace TB::Diagnostics
