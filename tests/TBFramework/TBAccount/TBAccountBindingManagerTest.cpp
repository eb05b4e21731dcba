#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::Account::TBAccount;
using TB::Account::TBAccountBindingManager;
using TB::Account::TBAccountData;
using TB::Account::TBBaseAccountProxy;
using namespace TB::Base::EventAggregator;

class TBAccountBindingManagerTest : public engine::testing::EngineTest {
protected:
    void SignIn() {
        TBAccount::CreateInstance().SignIn("u-7", "token-7", TBAccountData::LoginTypes::PhoneNumber, {1001}, 1001);
    }
    std::vector<std::string> requested;
    void ListenForRequests() {
        TBBaseEventAggregator::GetEvent<OnAccountBindingRequested>().Subscribe(
            [this](const std::string& key) { requested.push_back(key); });
    }
};

TEST_F(TBAccountBindingManagerTest, WeChatBindingIsAskedOnlyForALoggedInAccountNotYetBound) {
    ListenForRequests();
    TBBaseAccountProxy proxy;
    proxy.TryOpenWeChatBinding();  // no account module
    TBAccount::CreateInstance();
    proxy.TryOpenWeChatBinding();  // nobody logged in
    EXPECT_TRUE(requested.empty());

    SignIn();
    proxy.TryOpenWeChatBinding();
    EXPECT_EQ(requested, std::vector<std::string>{"WeChat"});

    TBAccount::Instance()->AccountManager().SetBindPlatform("WeChat", false);
    proxy.TryOpenWeChatBinding();
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(TBAccountBindingManagerTest, SdkAnswersAreRaisedAgainAndSuccessBindsTheAccount) {
    SignIn();
    auto& manager = TBAccountBindingManager::Instance();
    std::vector<std::string> heard;
    manager.OnAccountBindingRequestComplete.Add(
        [&](bool success, std::string message) { heard.push_back((success ? "ok:" : "fail:") + message); });
    manager.OnAccountBindingCanceled.Add([&] { heard.push_back("cancel"); });
    TBBaseAccountProxy proxy;
    bool following = true;

    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", false, "denied");
    EXPECT_FALSE(proxy.IsUserBoundToWeChat(following));
    EXPECT_FALSE(following);
    TBBaseEventAggregator::GetEvent<OnAccountBindingCanceled>().Publish("WeChat");
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "");
    EXPECT_TRUE(proxy.IsUserBoundToWeChat(following));
    EXPECT_FALSE(following);
    EXPECT_EQ(heard, (std::vector<std::string>{"fail:denied", "cancel", "ok:"}));

    // The binding belongs to the session: gone after logging out.
    TBAccount::Instance()->LogOut();
    EXPECT_FALSE(proxy.IsUserBoundToWeChat(following));
}

}  // namespace
