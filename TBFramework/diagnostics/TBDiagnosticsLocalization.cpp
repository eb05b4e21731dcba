/*
 * Looks up each text anew at every call and keeps none. The English sentence doubles as the key
 * into the module's table; Text does the lookup, and Known puts a built-in Chinese wording in
 * front of it for the time before the table is loaded.
 */
#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"

namespace TB::Diagnostics {
namespace {

// Without a language manager the answer is no, which leads Known to the English text.
bool IsChinese() {
    const auto* languages = Base::TBBaseLanguageManager::Current();
    return languages && languages->IsCurrentLanguageChinese();
}

// The parameter is both the key and the answer when there is no language manager. Rewording a
// sentence below therefore changes its key, and the table's entry has to change with it.
std::string Text(const std::string& english) {
    auto* languages = Base::TBBaseLanguageManager::Current();
    return languages ? languages->GetModuleLocalizedText(TBDiagnosticsLocalization::ModuleKey, english, true) : english;
}

// The texts the app shell's own report also shows, before the module's table may be read.
std::string Known(const std::string& english, const char* chinese) {
    // With the table loaded, "Submit" is looked up there; before that it is "提交" if the current
    // language is Chinese and "Submit" otherwise.
    auto* languages = Base::TBBaseLanguageManager::Current();
    if (languages && languages->IsModuleLanguageLoaded(TBDiagnosticsLocalization::ModuleKey)) return Text(english);
    return IsChinese() ? chinese : english;
}

}  // namespace

std::string TBDiagnosticsLocalization::GetSubmitMessage() { return Known("Submit", "提交"); }
std::string TBDiagnosticsLocalization::GetCancelMessage() { return Known("Cancel", "取消"); }
std::string TBDiagnosticsLocalization::GetMyCenterIconName() { return Text("Diagnose"); }
std::string TBDiagnosticsLocalization::GetWarningMessage1() {
    return Text("You are about to enter Debug-mode. If this was not intended, please exit immediately.");
}
std::string TBDiagnosticsLocalization::GetWarningMessage2() {
    return Text(
        "The game will record your device information to help us identify the issue. We will not collect any personal information. Do you "
        "want to continue?");
}
std::string TBDiagnosticsLocalization::GetWarningMessage3() {
    return Text(
        "After restarting the application the Debug-mode will be enabled and visible on the screen. Please follow further instructions "
        "from customer service.");
}
std::string TBDiagnosticsLocalization::GetDiagnosticsHeaderMessage() {
    return Text("Diagnostic mode enabled: Reproduce issue and press 'Submit' to send report.");
}
std::string TBDiagnosticsLocalization::GetDiagnosticsHeaderBlockedMessage() { return Text("Please close any popups before sending report."); }
std::string TBDiagnosticsLocalization::GetSubmitWarningMessage() { return Text("The report has been generated, do you want to submit?"); }
std::string TBDiagnosticsLocalization::GetSubmitSucceedMessage(const std::string& reportId) {
    // The id is added after the lookup, so the key stays the fixed part, including its closing
    // space.
    return Text("The report has been uploaded successfully. Report ID: ") + reportId;
}
std::string TBDiagnosticsLocalization::GetSubmitFailedMessage() { return Text("Something went wrong during the upload, please try again."); }
std::string TBDiagnosticsLocalization::GetContinueMessage() { return Text("Continue"); }
std::string TBDiagnosticsLocalization::GetCloseMessage() { return Text("Close"); }
std::string TBDiagnosticsLocalization::GetRetryMessage() { return Text("Try again"); }
std::string TBDiagnosticsLocalization::GetCopyAndCloseMessage() { return Text("Copy report ID and close"); }
std::string TBDiagnosticsLocalization::GetOkMessage() { return Text("Ok"); }
std::string TBDiagnosticsLocalization::GetEnableAndRestartMessage() { return Text("Enable and restart"); }

}  // namespace TB::Diagnostics
