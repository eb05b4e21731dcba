/*
 * Exercises the static console: a table of named commands that works without any object on screen,
 * and a window that depends on a console object which showing creates. Command lines go from
 * RunCommand to a registered handler, while Toggle and SetWindowVisible change the window and pass
 * that change to listeners. Each test counts on starting with no console and with "help" as the
 * sole command, because the expected name lists are compared whole. The later tests call
 * TBBaseConsoleCommands::Initialize first, which puts the framework's commands into the same
 * table.
 */
#include "TBFramework/testmode/TBConsole.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "engine/ui/GUIUtility.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBBaseConsoleCommands.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GUIUtility.h"

using TB::Base::TBBaseConsoleCommands;
using TB::Base::TBBaseDataFetcherUrlManager;
using TB::Base::TBBaseTestMode;
using TB::Base::TBConsole;

namespace {

class TBConsoleTest : public engine::testing::EngineTest {};

TEST_F(TBConsoleTest, HidingWithoutAConsoleDoesNothing) {
    // Hiding must not create the object merely to hide it, so the lookup by name below has to come
    // back empty.
    TBConsole::Toggle(false);
    EXPECT_FALSE(TBConsole::Exists());
    EXPECT_FALSE(TBConsole::IsVisible());
    EXPECT_FALSE(TBConsole::AutoOpen());
    EXPECT_EQ(engine::GameObject::Find("TBConsole"), nullptr);
}

// Test mode on shows the open button only; the window opens when the tester taps it, and test
// mode off closes it again. A second showing loads nothing more.
TEST_F(TBConsoleTest, ShowingLoadsOneKeptConsoleWhoseWindowOnlyTheTesterOpens) {
    TBConsole::Toggle(true);
    ASSERT_TRUE(TBConsole::Exists());
    EXPECT_TRUE(TBConsole::OpenButtonShown());
    EXPECT_EQ(TBConsole::OpenButtonLabel(), "Open Console");
    EXPECT_EQ(TBConsole::DisplayCorner(), TBConsole::Corner::BottomLeft);
    EXPECT_FALSE(TBConsole::IsVisible()) << "showing never opens the window by itself";
    // AutoOpen follows the last Toggle and not the window: it is true here while the window is
    // closed, and false again after Toggle(false).
    EXPECT_TRUE(TBConsole::AutoOpen());
    auto* go = engine::GameObject::Find("TBConsole");
    ASSERT_NE(go, nullptr);
    // An object in this scene survives scene loads, so the console and its state last across scene
    // changes.
    EXPECT_EQ(go->scene().name(), "DontDestroyOnLoad");

    TBConsole::SetWindowVisible(true);
    // Both flags are set before the second Toggle(true), so a showing that reset either of them
    // would fail the combined check.
    TBConsole::SetMaximized(true);
    TBConsole::Toggle(true);
    EXPECT_TRUE(TBConsole::IsVisibleAndMaximized()) << "an open window stays open";
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBConsole>().size(), 1u) << "shown again, not made again";

    TBConsole::Toggle(false);
    // Hiding keeps the object, unlike the first test, where none had ever been made.
    EXPECT_TRUE(TBConsole::Exists());
    EXPECT_FALSE(TBConsole::IsVisible());
    EXPECT_FALSE(TBConsole::IsVisibleAndMaximized());
    EXPECT_FALSE(TBConsole::OpenButtonShown());
    EXPECT_FALSE(TBConsole::AutoOpen());
}

// Every change of the window reaches the listeners, the last registered first; one registered
// twice hears it once, and one that left hears nothing.
TEST_F(TBConsoleTest, ListenersHearTheWindowLastRegisteredFirst) {
    // All listeners append to one shared vector, so it records the order between them and not just
    // what each one heard. The vector is held by reference and has to be declared before the
    // listeners.
    struct Listener : TBConsole::ITBConsoleListener {
        Listener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
        void HandleOnConsoleToggled(bool isVisible) override { heard.push_back(name + (isVisible ? " open" : " closed")); }
        std::vector<std::string>& heard;
        std::string name;
    };
    std::vector<std::string> heard;
    Listener a(heard, "a"), b(heard, "b"), c(heard, "c");
    TBConsole::RegisterListener(&a);
    TBConsole::RegisterListener(&b);
    // The repeated registration neither adds "a" a second time nor moves it to the end. The order
    // stays a, b, so the calls go to b and then a; had "a" moved, "a open" would come first.
    TBConsole::RegisterListener(&a);
    TBConsole::RegisterListener(&c);
    TBConsole::UnregisterListener(&c);
    TBConsole::SetWindowVisible(true);
    EXPECT_TRUE(heard.empty()) << "no console yet";
    // Showing alone sends no event, since the window stays closed. The first
    // SetWindowVisible(true) yields the two "open" entries, the second changes nothing, and
    // Toggle(false) yields the two "closed" ones: four in all.
    TBConsole::Toggle(true);
    TBConsole::SetWindowVisible(true);
    TBConsole::SetWindowVisible(true);
    TBConsole::Toggle(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"b open", "a open", "b closed", "a closed"}));
    // The registered pointers refer to locals of this test, so they are taken out before those
    // objects go out of scope.
    TBConsole::UnregisterListener(&a);
    TBConsole::UnregisterListener(&b);
}

TEST_F(TBConsoleTest, CommandsRunWithTheirArguments) {
    // The Echo handler writes here through a reference, so it may only run while this test is
    // still running.
    std::vector<std::vector<std::string>> calls;
    ASSERT_TRUE(TBConsole::RegisterCommand("Echo", "Repeats its arguments.",
                                           [&](const std::vector<std::string>& args) { calls.push_back(args); }));
    EXPECT_TRUE(TBConsole::RegisterCommand("Other", "", [](const std::vector<std::string>&) {}));
    // "help" is there before any registration and comes first; the rest follow in registration
    // order, not sorted.
    EXPECT_EQ(TBConsole::CommandNames(), (std::vector<std::string>{"help", "Echo", "Other"}));
    EXPECT_EQ(TBConsole::CommandDescription("Echo"), "Repeats its arguments.");
    EXPECT_FALSE(TBConsole::Exists()) << "registering needs no console object";

    // The line is split at runs of spaces and tabs, and blanks at either end give no empty
    // argument. The first word picks the command and is not handed on, so the handler gets {"a",
    // "b"}.
    EXPECT_TRUE(TBConsole::RunCommand("  Echo   a\tb  "));
    // A bare name still calls the handler, with an empty argument list.
    EXPECT_TRUE(TBConsole::RunCommand("Echo"));
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"a", "b"}, {}}));

    EXPECT_FALSE(TBConsole::RunCommand("echo a")) << "names are exact";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Unknown command: echo"));
    // A blank line names no command: it returns false and reaches no handler, so the call count
    // stays at 2.
    EXPECT_FALSE(TBConsole::RunCommand("   "));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TBConsoleTest, BadRegistrationsAreRefusedAndTheFirstStays) {
    int first = 0;
    ASSERT_TRUE(TBConsole::RegisterCommand("Go", "first", [&](const std::vector<std::string>&) { ++first; }));
    // A duplicate is refused rather than replacing the entry, so neither the handler nor the
    // description of the first changes.
    EXPECT_FALSE(TBConsole::RegisterCommand("Go", "second", [](const std::vector<std::string>&) {}));
    EXPECT_FALSE(TBConsole::RegisterCommand("", "", [](const std::vector<std::string>&) {}));
    // RunCommand splits at blanks and would look for "Two", so a name with a space could never be
    // reached.
    EXPECT_FALSE(TBConsole::RegisterCommand("Two words", "", [](const std::vector<std::string>&) {}));
    // A null handler is turned away at registration, before a command line could try to call it.
    EXPECT_FALSE(TBConsole::RegisterCommand("NoHandler", "", nullptr));
    EXPECT_EQ(TBConsole::CommandNames(), (std::vector<std::string>{"help", "Go"}));
    EXPECT_FALSE(TBConsole::RegisterCommand("help", "mine", [](const std::vector<std::string>&) {}))
        << "the console's own help stays";
    TBConsole::RunCommand("Go");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(TBConsole::CommandDescription("Go"), "first");
    // A missing command gives nullopt, which keeps it apart from a registered command whose
    // description is empty.
    EXPECT_EQ(TBConsole::CommandDescription("Missing"), std::nullopt);
}

TEST_F(TBConsoleTest, AFailingCommandIsLoggedNotPassedOn) {
    TBConsole::RegisterCommand("Boom", "", [](const std::vector<std::string>&) { throw std::runtime_error("bang"); });
    // True means the command was found and called, not that it succeeded. The exception stops
    // inside RunCommand and shows up only as a log entry carrying its text.
    EXPECT_TRUE(TBConsole::RunCommand("Boom"));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "bang"));
}

TEST_F(TBConsoleTest, FrameworkCommandsAreRegisteredOncePerProcess) {
    TBBaseConsoleCommands::Initialize();
    TBBaseConsoleCommands::Initialize();
    // The comparison covers order as well as content, so a command added to Initialize needs its
    // entry at the matching position here.
    const std::vector<std::string> framework{"help", "TBBase.ToggleTestMode", "TBParentsLock.Show",
                                             "TBParentsLock.ForceShow", "TBParentsLock.ForceClose",
                                             "TBBase.PlayParentalGuidance", "LogCurrentModuleOnScreen",
                                             "CopyBackendDataRequestUrlToClipboard", "ShareReceivedBackendData", "ClearCachedFirstSucceedRequestUrl",
                                             "SwitchToPortraitMode", "SwitchToLandscapeMode", "ShareLogs",
                                             "TBBase.TestModeAction",
                                             "TBBase.TestModeSelectTier", "TBBase.TestModeSelectRegion",
                                             "TBPushNotifications.Register", "TBPushNotifications.Open",
                                             "TBPushNotifications.Receive", "TBUpdater.ShowAlert"};
    EXPECT_EQ(TBConsole::CommandNames(), framework);
    // The name list alone can't prove this, because duplicates are refused and would leave it
    // unchanged. The missing warnings show that the second call never tried to register.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "already registered"), 0) << "the second call registers nothing";

    Restart();  // a new process
    // The initialized flag and the command table have to be reset together. If the flag outlived
    // the table, the next Initialize would do nothing and the framework commands would be gone.
    EXPECT_FALSE(TBBaseConsoleCommands::IsInitialized());
    EXPECT_EQ(TBConsole::CommandNames(), (std::vector<std::string>{"help"})) << "only the console's own";
    TBBaseConsoleCommands::Initialize();
    EXPECT_EQ(TBConsole::CommandNames(), framework);
}

// A tester hands the backend address over by pasting it: the remembered region's, or nothing.
TEST_F(TBConsoleTest, TheRememberedBackendAddressIsCopiedToTheClipboard) {
    TBBaseConsoleCommands::Initialize();
    // The clipboard starts with other text, so the empty result below proves that the command
    // overwrote it rather than skipping the copy.
    engine::GUIUtility::SetSystemCopyBuffer("old");
    EXPECT_TRUE(TBConsole::RunCommand("CopyBackendDataRequestUrlToClipboard"));
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "") << "no region remembered yet";
    TBBaseDataFetcherUrlManager::CacheFirstSucceedRequestUrl(TBBaseDataFetcherUrlManager::CNRegionCode);
    EXPECT_TRUE(TBConsole::RunCommand("CopyBackendDataRequestUrlToClipboard"));
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), TBBaseDataFetcherUrlManager::GetCNUrl());
    // Two empty strings would satisfy the comparison above, and empty is also the result when no
    // region is remembered.
    EXPECT_FALSE(engine::GUIUtility::systemCopyBuffer().empty());
}

// Without a framework root nothing is on screen, and the command says so.
TEST_F(TBConsoleTest, LogCurrentModuleOnScreenTellsWhetherTheFrameworkIsOnScreen) {
    TBBaseConsoleCommands::Initialize();
    // The logger is enabled for this tag before the command runs, so that its line can reach the
    // log.
    TB::Base::TBLogger::Enable("TBBaseConsoleCommands");
    ASSERT_TRUE(TBConsole::RunCommand("LogCurrentModuleOnScreen"));
    EXPECT_TRUE(log().Contains("TBBase IsOnScreen = False"));
}

// "help" lists every command there is, in registration order, each with its description.
TEST_F(TBConsoleTest, HelpListsEveryRegisteredCommandWithItsDescription) {
    TBBaseConsoleCommands::Initialize();
    TBConsole::RegisterCommand("Echo", "Repeats its arguments.", [](const std::vector<std::string>&) {});
    // An empty description covers the form of the help line without " - ".
    TBConsole::RegisterCommand("Quiet", "", [](const std::vector<std::string>&) {});
    ASSERT_TRUE(TBConsole::RunCommand("help"));
    const auto names = TBConsole::CommandNames();
    // The total includes "help" itself: 20 names after Initialize plus these two make 22.
    EXPECT_TRUE(log().Contains("TBConsole: " + std::to_string(names.size()) + " commands:"));
    for (const auto& name : names) {
        const std::string description = *TBConsole::CommandDescription(name);
        EXPECT_EQ(log().Count("TBConsole:   " + name + (description.empty() ? "" : " - " + description)), 1) << name;
    }
    EXPECT_TRUE(log().Contains("TBConsole:   help - Lists every command with its description."));
    EXPECT_TRUE(log().Contains("TBConsole:   TBParentsLock.Show - Opens the parental lock: TBParentsLock.Show [accessPoint]."));
}

TEST_F(TBConsoleTest, ToggleTestModeCommandFlipsTestMode) {
    TBBaseConsoleCommands::Initialize();
    auto* testMode = TBBaseTestMode::Instance();
    testMode->Initialize();
    // The two events are recorded apart because they differ on the second run: switching off
    // raises OnTestModeToggled again but not OnControlsShown.
    std::vector<bool> toggles, shown;
    testMode->OnTestModeToggled += [&](bool isEnabled) { toggles.push_back(isEnabled); };
    testMode->OnControlsShown += [&](bool controls) { shown.push_back(controls); };

    // The line grants access for the process: the strip shows, as after a matching answer.
    TBConsole::RunCommand("TBBase.ToggleTestMode");
    EXPECT_TRUE(testMode->IsEnabled());
    EXPECT_EQ(shown, std::vector<bool>{true});
    TBConsole::RunCommand("TBBase.ToggleTestMode");
    EXPECT_FALSE(testMode->IsEnabled());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown, std::vector<bool>{true}) << "switched off, the strip stays to switch it on again";
}

}  // namespace
