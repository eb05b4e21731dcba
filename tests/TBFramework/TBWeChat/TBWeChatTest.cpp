#include "TBFramework/TBWeChat/TBWeChat.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBWeChat/TBWeChatSDK.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace {

using TB::Base::EventAggregator::OnAccountOpenSocialAppRequested;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::WeChat::TBWeChat;
using TB::WeChat::TBWeChatSDKConfigManager;
using TB::WeChat::TBWeChatSDKManager;
using TB::WeChat::TBWeChatSDKShareType;
using ::testing::ElementsAre;
using sdk::wechat::SimulatedWeChat;

class TBWeChatTest : public engine::testing::EngineTest {
protected:
    static std::shared_ptr<SimulatedWeChat> App() { return SimulatedWeChat::Current(); }
};

TEST_F(TBWeChatTest, TheConfigurationKeepsItsKeyOrderAndTheLinkParameterDropsTheMakersPrefix) {
    engine::Application::SetIdentifier("com.tobrik.abc");
    const auto config = nlohmann::ordered_json::parse(TBWeChatSDKConfigManager::GetWeChatConfig());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("AppID", "TemplateID", "UniversalLink", "UniversalLinkParameter", "TestModeEnabled",
                                  "ReceiverObjectName", "LogMethodName", "OnOneTimeSubscriptionMessageConfirmedCallbackMethodName",
                                  "OnOneTimeSubscriptionMessageCancelledCallbackMethodName",
                                  "OnAuthLoginAcceptedCallbackMethodName", "OnAuthLoginCancelledCallbackMethodName",
                                  "OnAuthLoginDeniedCallbackMethodName", "OnOpenAppFromWeChatCallbackMethodName",
                                  "OnShareSucceedCallbackMethodName", "OnWeChatMiniProgramOpenAppCallbackMethodName"));
    EXPECT_EQ(config["UniversalLinkParameter"], "abc");
    EXPECT_EQ(config["TestModeEnabled"], false);
    EXPECT_EQ(config["ReceiverObjectName"], "TBWeChatSDKListener");
    EXPECT_EQ(config["OnShareSucceedCallbackMethodName"], "OnShareSucceedCallback");

    EXPECT_EQ(TBWeChatSDKConfigManager::GetUniversalLinkParameter("org.example.reader"), "orgexamplereader");
    EXPECT_EQ(TBWeChatSDKConfigManager::GetUniversalLinkParameter("com.tobrik.quillora.cn"), "quilloracn");
}

TEST_F(TBWeChatTest, OnlyALeadingImageDataPrefixIsTakenOffTheBase64) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"data:image/png;base64,iVBORw0K", "iVBORw0K"},
        {"data:image/jpeg;base64,/9j/4AAQ", "/9j/4AAQ"},
        {"iVBORw0K", "iVBORw0K"},
        {" data:image/png;base64,iVBO", " data:image/png;base64,iVBO"},
        {"data:text/plain;base64,aGk=", "data:text/plain;base64,aGk="},
        {"data:image/png;base64,data:image/png;base64,x", "data:image/png;base64,x"},
    };
    for (const auto& c : cases) EXPECT_EQ(TBWeChatSDKManager::GetBase64ImageData(c.in), c.out) << c.in;
}

TEST_F(TBWeChatTest, WithoutWeChatNothingIsSharedOrOpenedAndBeforeInitialiseNothingIsInstalled) {
    EXPECT_FALSE(TBWeChat::IsWeChatAppInstalled()) << "no module yet";
    TBWeChat module;
    module.Initialize();
    EXPECT_TRUE(TBWeChat::IsWeChatAppInstalled());
    App()->SetWeChatAppInstalled(false);
    EXPECT_FALSE(TBWeChat::IsWeChatAppInstalled());
    EXPECT_FALSE(TBWeChat::OpenWeChatMiniProgram("gh_off", "pages/report"));
    TBWeChat::ShareUrlToFriend("t", "d", "https://example.test/p", "https://example.test/t.png");
    TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Publish("WeChat");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "WeChat is not installed; it is not opened."));
    EXPECT_TRUE(App()->Shares().empty());
    std::string data = "stale";
    App()->SetLaunchAppData("launched");
    EXPECT_FALSE(TBWeChat::TryGetNewWeChatLaunchAppData(data));
    EXPECT_EQ(data, "");

    App()->SetWeChatAppInstalled(true);
    EXPECT_TRUE(TBWeChat::OpenWeChatMiniProgram("gh_corp", "pages/corp"));
    ASSERT_EQ(App()->Launches().size(), 1u);
    EXPECT_EQ(App()->Launches()[0].id, "gh_corp");
    TBWeChat::ShareImageToMoments("data:image/png;base64,QUJD");
    ASSERT_EQ(App()->Shares().size(), 1u);
    EXPECT_THAT(App()->Shares()[0].arguments, ElementsAre("QUJD"));
    EXPECT_TRUE(TBWeChat::TryGetNewWeChatLaunchAppData(data));
    EXPECT_EQ(data, "launched");
}

TEST_F(TBWeChatTest, ALoginCodeReachesOnlyTheLatestRequestOnceAndIsNeverLogged) {
    TBWeChat module;
    module.Initialize();
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Accept, "code-4711");
    std::vector<std::string> first, second;
    TBWeChat::AuthLoginWeChat([&first](const std::string& code) { first.push_back(code); });
    TBWeChat::AuthLoginWeChat([&second](const std::string& code) { second.push_back(code); });
    Step();
    EXPECT_TRUE(first.empty()) << "the second request replaced the first";
    EXPECT_THAT(second, ElementsAre("code-4711"));
    App()->Answer("OnAuthLoginAcceptedCallbackMethodName", "code-4711");
    Step();
    EXPECT_THAT(second, ElementsAre("code-4711")) << "a replayed code does not bind again";
    EXPECT_FALSE(log().Contains("code-4711"));

    int cancelled = 0, denied = 0;
    module.SDKManager()->OnSDKAuthLoginCancelled.Add([&cancelled] { ++cancelled; });
    module.SDKManager()->OnSDKAuthLoginDenied.Add([&denied] { ++denied; });
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Cancel);
    TBWeChat::AuthLoginWeChat({});
    App()->SetLoginAnswer(SimulatedWeChat::LoginAnswer::Deny);
    TBWeChat::AuthLoginWeChat({});
    Step();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(denied, 1);
}

TEST_F(TBWeChatTest, TheSubscriptionsOpenIdAndTheShareTypeArriveAsEvents) {
    TBWeChat module;
    module.Initialize();
    auto& sdk = *module.SDKManager();
    std::vector<std::string> openIds;
    std::vector<TBWeChatSDKShareType> shares;
    sdk.OnSDKOneTimeSubscriptionMessageConfirmed.Add([&openIds](const std::string& id) { openIds.push_back(id); });
    sdk.OnSDKShareSucceed.Add([&shares](TBWeChatSDKShareType type) { shares.push_back(type); });
    App()->SetSubscriptionAnswer("o-open-id-secret");
    sdk.TryOneTimeSubscriptionMessage();
    App()->SetSubscriptionAnswer(std::nullopt);
    sdk.TryOneTimeSubscriptionMessage();
    for (const char* type : {"1", "0", "2", "x", ""}) App()->Answer("OnShareSucceedCallbackMethodName", type);
    Step();
    EXPECT_THAT(openIds, ElementsAre("o-open-id-secret")) << "a cancelled subscription raises nothing";
    EXPECT_FALSE(log().Contains("o-open-id-secret")) << "open ids are not logged";
    EXPECT_THAT(shares, ElementsAre(TBWeChatSDKShareType::ShareToMoments, TBWeChatSDKShareType::ShareToFriend));

    int notInstalled = 0;
    sdk.OnSDKWeChatAppNotInstalled.Add([&notInstalled] { ++notInstalled; });
    App()->SetWeChatAppInstalled(false);
    sdk.TryOneTimeSubscriptionMessage();
    sdk.TryAuthLogin({});
    sdk.TryOpenWeChatApp();
    EXPECT_EQ(notInstalled, 3);
    EXPECT_EQ(App()->LoginCount(), 0);
}

}  // namespace
