#include "TBFramework/TBWeChat/TBWeChat.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/testing/EngineTest.h"
#include "sdk/Backends.h"
#include "sdk/wechat/WeChat.h"

namespace {

using TB::Base::EventAggregator::OnAccountOpenSocialAppRequested;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::WeChat::TBWeChat;
using ::testing::ElementsAre;

// WeChat as a real SDK would be asked: every call noted, installed as scripted.
class RecordingWeChat : public sdk::wechat::WeChat {
public:
    bool installed = false;
    std::vector<std::string> calls;

    bool IsWeChatAppInstalled() override {
        calls.push_back("installed?");
        return installed;
    }
    bool OpenWeChatMiniProgram(const std::string& id, const std::string& path) override {
        calls.push_back("mini program " + id + " " + path);
        return installed;
    }
    bool OpenWeChatApp() override {
        calls.push_back("open app");
        return installed;
    }
};

class TBWeChatTest : public engine::testing::EngineTest {};

TEST_F(TBWeChatTest, AnInstalledBackendGetsEveryCallOfTheModule) {
    auto weChat = std::make_shared<RecordingWeChat>();
    sdk::Backends::Install(weChat);
    TBWeChat module;
    module.Initialize();

    EXPECT_FALSE(TBWeChat::IsWeChatAppInstalled());
    EXPECT_FALSE(TBWeChat::OpenWeChatMiniProgram("gh_off", "pages/report"));
    TBBaseEventAggregator::GetEvent<OnAccountOpenSocialAppRequested>().Publish("WeChat");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "WeChat is not installed; it is not opened."));

    weChat->installed = true;
    EXPECT_TRUE(TBWeChat::OpenWeChatMiniProgram("gh_corp", "pages/corp"));
    EXPECT_THAT(weChat->calls, ElementsAre("installed?", "mini program gh_off pages/report", "open app",
                                           "mini program gh_corp pages/corp"));
}

}  // namespace
