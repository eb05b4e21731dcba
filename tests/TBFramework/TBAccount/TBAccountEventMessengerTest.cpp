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
    for (int i = 0; i < 3; ++i) account.EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace TB::Account::Core
