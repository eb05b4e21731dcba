/*
 * Fills the developer console with the framework's commands and links each typed line to the
 * manager that does the work. Initialize passes a guard flag, starts the log history, registers
 * each command with a help text and a lambda, and ends by letting the outreach set register
 * itself. The lambdas capture nothing and look up their manager when the command runs, so
 * registration does not touch the test-mode or orientation objects. Parental-lock results come
 * back through a callback and go to the log. The only state held here is the guard flag.
 */
#include "TBFramework/testmode/TBBaseConsoleCommands.h"

#include "TBFramework/TBBase/ParentsLock/TBBaseParentalGuidance.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBTestModeConnector.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/testmode/TBOutreachConsoleCommands.h"
#include "engine/core/StaticState.h"
#include "engine/ui/GUIUtility.h"

namespace TB::Base {

namespace {

// Returned by reference so that Initialize and IsInitialized work on the same flag. The reset is
// registered on the first call; once it has run, Initialize registers the whole set again.
bool& InitializedFlag() {
    static bool initialized = false;
    static const engine::StaticStateReset reset("TB::Base::TBBaseConsoleCommands", [] { initialized = false; });
    return initialized;
}

constexpr const char* Tag = "TBBaseConsoleCommands";

// The outcome of a lock opened from the console, for the tester reading the log.
void ReportLock(const TBParentsLockStatus& status) {
    // A lock opened at "Console" and solved on the second try reads as "passed after 2
    // attempt(s)". Closed or failed locks both read as "not passed".
    TBLogger::Log(Tag, "Parental lock at '" + status.AccessPoint() + "' (" + status.ParentLockType() + "): " +
                           (status.IsPassed() ? "passed" : "not passed") + " after " + std::to_string(status.Attempts()) +
                           " attempt(s)");
}

// The arguments come without the command's name, so the first one is the access point. No argument
// gives "Console"; anything after the first is ignored.
std::string AccessPointOf(const std::vector<std::string>& args) { return args.empty() ? std::string("Console") : args.front(); }

}  // namespace

// The flag is raised before the first registration, so a nested call made while commands are being
// registered returns at once instead of registering them twice.
void TBBaseConsoleCommands::Initialize() {
    bool& initialized = InitializedFlag();
    if (initialized) return;
    initialized = true;

    // The framework core's set; the other modules add their own commands as they are built.
    TBConsole::StartLogHistory();
    // A console line is a tester's own action on this device, so switching on also grants
    // access for this process, as the build switch would.
    TBConsole::RegisterCommand("TBBase.ToggleTestMode", "Switches test mode on or off.",
                               [](const std::vector<std::string>&) {
                                   // Looked up on every run rather than captured, so the command
                                   // still reaches the right object after a static-state reset has
                                   // dropped the old one. The first use may create it.
                                   auto* testMode = TBBaseTestMode::Instance();
                                   // Reads IsEnabled(), not the stored flag alone. With the flag
                                   // stored but access refused, test mode counts as off, so one
                                   // run of the command is enough to switch it on.
                                   const bool on = !testMode->IsEnabled();
                                   // Must come before GrantAccess. From off and refused, this call
                                   // only stores the flag, since IsEnabled() is still false;
                                   // GrantAccess then flips IsEnabled() and the toggle event is
                                   // raised once.
                                   testMode->SetEnabled(on);
                                   // The strip then shows the state switched on.
                                   if (on) testMode->GrantAccess();
                               });
    TBConsole::RegisterCommand("TBParentsLock.Show", "Opens the parental lock: TBParentsLock.Show [accessPoint].",
                               [](const std::vector<std::string>& args) {
                                   // The lock reports through ReportLock, whose result is only
                                   // logged: passing a lock from the console unlocks nothing here.
                                   TBParentsLockManager::Show(TBParentsLockManager::StatusCallback(&ReportLock), AccessPointOf(args));
                               });
    TBConsole::RegisterCommand("TBParentsLock.ForceShow",
                               "Opens the parental lock even where the build switches it off: TBParentsLock.ForceShow [accessPoint].",
                               [](const std::vector<std::string>& args) {
                                   // Same callback and same default access point as the plain
                                   // command, so the log lines of both look alike.
                                   TBParentsLockManager::ForceShow(TBParentsLockManager::StatusCallback(&ReportLock),
                                                                   AccessPointOf(args));
                               });
    TBConsole::RegisterCommand("TBParentsLock.ForceClose", "Closes the parental lock on screen as cancelled.",
                               [](const std::vector<std::string>&) { TBParentsLockManager::ForceClose(); });
    TBConsole::RegisterCommand("TBBase.PlayParentalGuidance",
                               "Plays the spoken parental guidance of the current language, whatever the effects switch says.",
                               [](const std::vector<std::string>&) { TBBaseParentalGuidance::PlayGuidanceRequiredSFX(true); });
    TBConsole::RegisterCommand("LogCurrentModuleOnScreen", "Logs the module on screen and whether the framework is.",
                               [](const std::vector<std::string>&) {
                                   // The call does two jobs: it logs the module itself, and its
                                   // return value supplies the framework's own line written here.
                                   TBLogger::Log(Tag, std::string("TBBase IsOnScreen = ") +
                                                          (TBBase::LogCurrentModuleOnScreen() ? "True" : "False"));
                               });
    TBConsole::RegisterCommand("CopyBackendDataRequestUrlToClipboard",
                               "Copies the address of the backend region that answered first to the clipboard.",
                               [](const std::vector<std::string>&) {
                                   engine::GUIUtility::SetSystemCopyBuffer(TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl());
                               });
    TBConsole::RegisterCommand("ShareReceivedBackendData", "Shares the received backend data, after the tester agrees.",
                               [](const std::vector<std::string>&) { TBBaseDebuggingUtilities::ShareCmsBackendData(); });
    TBConsole::RegisterCommand("ClearCachedFirstSucceedRequestUrl", "Forgets the backend region that answered first.",
                               [](const std::vector<std::string>&) { TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl(); });
    TBConsole::RegisterCommand("SwitchToPortraitMode", "Turns the screen to portrait.", [](const std::vector<std::string>&) {
        // The controller is fetched when the command runs, so it need not exist while the commands
        // are being registered.
        TBBaseOrientationController::Instance().ChangeOrientation(engine::ScreenOrientation::Portrait);
    });
    TBConsole::RegisterCommand("SwitchToLandscapeMode", "Turns the screen to landscape-left.", [](const std::vector<std::string>&) {
        TBBaseOrientationController::Instance().ChangeOrientation(engine::ScreenOrientation::LandscapeLeft);
    });
    TBConsole::RegisterCommand("ShareLogs", "Shares the console logs, after the tester agrees.",
                               [](const std::vector<std::string>&) { TBBaseDebuggingUtilities::ShareConsoleLogs(); });
    // Inside the guarded part on purpose: the outreach commands are then registered once as well,
    // and again only after a reset.
    TBOutreachConsoleCommands::Register();
}

// Turns true as soon as Initialize starts, so code called during registration already sees true.
bool TBBaseConsoleCommands::IsInitialized() { return InitializedFlag(); }

}  // namespace TB::Base
