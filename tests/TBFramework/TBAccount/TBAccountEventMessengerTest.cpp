/*
 * Checks that TBAccountEventMessenger passes each send on to its handlers in the order they were
 * added, and that the TBAccount module builds on it. The first test uses a bare messenger, while
 * the others go through the messenger owned by the module, so they also see what the module adds:
 * a report passed on once, and the choice between a registered configuration and the flags of the
 * call.
 */
#include "TBFramework/TBAccount/Core/TBAccountEventMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccount.h"
#include "engine/testing/EngineTest.h"

namespace TB::Account::Core {
namespace {

class TBAccountEventMessengerTest : public engine::testing::EngineTest {};

TEST_F(TBAccountEventMessengerTest, SendsReachTheHandlersInTheOrderAddedAndNoneIsHarmless) {
    TBAccountEventMessenger messenger;
    // Nobody listens: every send is a no-op.
    messenger.SendOnOpenAccountModuleEvent("hub", {});
    messenger.SendOnThirdPartyAccountServiceSelectedForActionEvent("huawei");
    messenger.SendOnThirdPartyAccountLoginSuccessfulEvent("huawei", "payload");
    messenger.SendOnThirdPartyAccountServiceFlowCompletedEvent();
    messenger.SendOnInitialAccountModuleIsOutOffScreenEvent();
    messenger.SendOnLoginOrSignupFlowCompletedEvent();
    messenger.SendOnCloseSuspendedPopup();

    std::vector<std::string> heard;
    auto first = [&](std::string point, TBAccountOpenConfig config) {
        heard.push_back("1:" + point + (config.ForceSkipProfile ? ":skip" : ""));
    };
    // The same send reaches both handlers, and the configuration travels with it: "hub" with
    // ForceSkipProfile set is heard as "1:hub:skip" and then as "2:hub".
    messenger.OnOpenAccountModule.Add(first);
    messenger.OnOpenAccountModule.Add([&](std::string point, TBAccountOpenConfig) { heard.push_back("2:" + point); });
    messenger.OnThirdPartyAccountLoginSuccessful.Add(
        [&](std::string provider, std::string data) { heard.push_back(provider + "=" + data); });
    messenger.SendOnOpenAccountModuleEvent("hub", TBAccountOpenConfig{.ForceSkipProfile = true});
    messenger.SendOnThirdPartyAccountLoginSuccessfulEvent("xiaomi", "d");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:hub:skip", "2:hub", "xiaomi=d"}));
}

TEST_F(TBAccountEventMessengerTest, TheModuleReportsItsStartScreensOffScreenOnlyOnce) {
    TBAccount& account = TBAccount::CreateInstance();
    int raised = 0;
    account.OnInitialModuleIsOutOffScreen.Add([&] { ++raised; });
    // The messenger is sent to three times, but the module's own event may be raised by the first
    // send only.
    for (int i = 0; i < 3; ++i) account.EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
    EXPECT_EQ(raised, 1);
}

TEST_F(TBAccountEventMessengerTest, AnOpeningCarriesTheConfigurationRegisteredForItsAccessPointElseTheFlags) {
    TBAccount& account = TBAccount::CreateInstance();
    // A registered configuration replaces the call's flags as a whole and is not merged with them.
    // The calls for "LessonJump" and "Hub" pass the same flags, which "Hub" reports as "lock
    // micro", while "LessonJump" reports neither and shows the two skips registered here.
    account.AddOpenConfig("LessonJump", TBAccountOpenConfig{.ForceSkipProfile = true, .ForceSkipWelcomePageChina = true});
    std::vector<std::string> heard;
    account.EventManager().OnOpenAccountModule.Add([&](std::string point, TBAccountOpenConfig c) {
        heard.push_back(point + (c.ShowParentsLock ? " lock" : "") + (c.ForceSkipProfile ? " skipProfile" : "") +
                        (c.ForceSkipWelcomePageChina ? " skipChina" : "") + (c.ShowMicroLoginPage ? " micro" : ""));
    });
    account.OpenAccountModule("LessonJump", true, false, false, false, true, false);
    account.OpenAccountModule("Hub", true, false, false, false, true, false);
    account.OpenAccountModule("", false, true, false, false, false, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"LessonJump skipProfile skipChina", "Hub lock micro", " skipProfile"}));
    // Compared as literal text, so the spacing and punctuation have to match the module's log line
    // exactly.
    EXPECT_TRUE(log().Contains("OpenAccountModule with access point(LessonJump) is using custom openConfig(ShowParentsLock:False,"
                               "ForceSkipProfile:True,ForceSkipWelcomePageChinaTrue,ForceSkipWelcomePageGlobalFalse)."));
}

}  // namespace
}  // namespace TB::Account::Core
