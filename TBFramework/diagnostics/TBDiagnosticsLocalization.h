#pragma once

#include <string>

namespace TB::Diagnostics {

// The diagnostics module's texts: the English text, or its entry in the module's language table
// ("TBDiagnostics") once it is read; Submit and Cancel also in Chinese before that.
class TBDiagnosticsLocalization {
public:
    static constexpr const char* ModuleKey = "TBDiagnostics";

    static std::string GetSubmitMessage();
    static std::string GetCancelMessage();
    static std::string GetMyCenterIconName();
    static std::string GetWarningMessage1();
    static std::string GetWarningMessage2();
    static std::string GetWarningMessage3();
    static std::string GetDiagnosticsHeaderMessage();
    static std::string GetDiagnosticsHeaderBlockedMessage();
    static std::string GetSubmitWarningMessage();
    static std::string GetSubmitSucceedMessage(const std::string& reportId);
    static std::string GetSubmitFailedMessage();
    static std::string GetContinueMessage();
    static std::string GetCloseMessage();
    static std::string GetRetryMessage();
    static std::string GetCopyAndCloseMessage();
    static std::string GetOkMessage();
    static std::string GetEnableAndRestartMessage();
};

}  // namespace TB::Diagnostics
