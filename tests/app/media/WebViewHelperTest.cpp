#include "app/media/WebViewHelper.h"

#include <gtest/gtest.h>

#include "../../TBFramework/common/ShippedSounds.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "TBFramework/common/MusicName.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/MusicPlayer.h"

#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/InputBlocker.h"
#include "app/core/QLLogger.h"
#include "app/data/InstallationAudioBlocker.h"
#include "app/shell/QLDeepLinker.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace TB::QL {
namespace {

using Base::WebView::TBBaseWebView;

class WebViewHelperTest : public Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        server.server().Get("/photo", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>Photo</title><a href='webview://checkpermission?type=photo'>Pick</a>"
                                 "<a href='webview://home'>Close</a>",
                                 "text/html");
        });
        // The app logger prints in test mode, so the helper's lines can be asserted on.
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        WebViewHelper::OnWebPageFlowFinished().Add(engine::Delegate<void(int)>([this](int id) {
            ++finished;
            finishedIds.push_back(id);
        }));
    }

    int finished = 0;
    std::vector<int> finishedIds;
};

// From its initialisation on, the helper treats a page opened straight through the framework
// like its own: the app's input, back key and ambient sound are held and a deep link would
// close the page; all of it lets go when the page closes, without pausing what was not asked.
TEST_F(WebViewHelperTest, EveryPageHoldsTheAppWhileItShowsWhoeverOpenedIt) {
    WebViewHelper::Initialize();
    WebViewHelper::Initialize();  // once is enough
    ASSERT_GE(TBBaseWebView::OpenWebView(Url("/photo")), 0);
    ASSERT_TRUE(WaitForPage());
    EXPECT_TRUE(WebViewHelper::IsOpen());
    EXPECT_FALSE(Core::InputBlocker::AllowTap());
    EXPECT_FALSE(Core::InputBlocker::AllowKeyboard());
    EXPECT_EQ(InstallationAudioBlocker::Instance().Count(), 1);
    EXPECT_EQ(QLDeepLinker::Handlers().size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "only an Open that asks pauses the game";
    EXPECT_EQ(log().Count("web view opened, pause game: False"), 1);

    ASSERT_TRUE(Page()->ClickLink("Pick"));
    Step();
    EXPECT_TRUE(log().Contains("web view message received: checkpermission"));

    ASSERT_TRUE(Page()->ClickLink("Close"));
    ASSERT_TRUE(RunUntil([] { return !WebViewHelper::IsOpen(); }, 3.0f));
    RunFor(0.6f);
    EXPECT_TRUE(Core::InputBlocker::AllowTap());
    EXPECT_TRUE(Core::InputBlocker::AllowKeyboard());
    EXPECT_EQ(InstallationAudioBlocker::Instance().Count(), 0);
    EXPECT_TRUE(QLDeepLinker::Handlers().empty());
    EXPECT_EQ(finished, 1);
}

// A page that cannot be made ends its flow at once, so whoever waits for it is not left waiting.
TEST_F(WebViewHelperTest, APageThatCannotBeMadeStillEndsItsFlow) {
    engine::Resources::ClearPrefabs();
    EXPECT_EQ(WebViewHelper::Open(Url("/photo"), true, Base::WebView::WebViewOrientation::Landscape, true, false), -1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(WebViewHelper::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Core::InputBlocker::AllowKeyboard());
}

// A page opened through the helper has the app's look and leaves no cookies behind; the music is
// silent while it shows and back after.
TEST_F(WebViewHelperTest, OpenGivesThePageTheAppsLookAndSilencesTheMusicWhileItShows) {
    sound_test::CopyShippedSounds(contentPath());
    engine::Resources::RegisterPrefab(Core::MusicPlayer::TemplatePath, &Core::MusicPlayer::BuildTemplate);
    Core::MusicPlayer::PlayMusic(Common::MusicName::BGM_MainHub);
    const int track = *Core::MusicPlayer::Instance()->currentSoundID;
    auto& music = *Core::MusicPlayer::Instance()->soundPlayer;

    const int id = WebViewHelper::Open(Url("/photo"), false, Base::WebView::WebViewOrientation::FollowApp, true, true);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(WaitForPage());
    const auto& config = TBBaseWebView::Overlay()->Config();
    EXPECT_EQ(config.DoneButtonText, "关闭");
    EXPECT_EQ(config.LoadingIndicatorText, "载入中……");
    ASSERT_TRUE(config.ToolbarColorConfig.has_value());
    EXPECT_EQ(config.ToolbarColorConfig->ToolbarTextColor, engine::Color(0.21f, 0.21f, 0.21f, 1.0f));
    EXPECT_EQ(config.ToolbarColorConfig->ToolbarBackgroundColor, engine::Color::white());
    EXPECT_TRUE(config.ClearCookiesBeforeShow);
    EXPECT_TRUE(config.ClearCookiesAfterShow);
    EXPECT_EQ(music.GetVolume(track), 0.0f);

    ASSERT_TRUE(Page()->ClickLink("Close"));
    ASSERT_TRUE(RunUntil([] { return !WebViewHelper::IsOpen(); }, 3.0f));
    EXPECT_EQ(music.GetVolume(track), 1.0f);
    ASSERT_EQ(finishedIds.size(), 1u);
    EXPECT_EQ(finishedIds[0], id) << "the flow's end names its view";
}

// Two closes in quick succession end the flow once, a frame after the last, with its view id.
TEST_F(WebViewHelperTest, TwoQuickClosesEndTheFlowOnceAFrameLater) {
    ASSERT_GE(WebViewHelper::Open(Url("/photo"), true, Base::WebView::WebViewOrientation::FollowApp, true, true), 0);
    ASSERT_TRUE(WaitForPage());
    TBBaseWebView::OnWebViewClosed.Invoke(7);
    TBBaseWebView::OnWebViewClosed.Invoke(9);
    EXPECT_TRUE(WebViewHelper::WebViewIsOpened()) << "the close handling waits a frame";
    EXPECT_EQ(finished, 0);
    Step();
    Step();
    EXPECT_FALSE(WebViewHelper::WebViewIsOpened());
    EXPECT_EQ(finishedIds, std::vector<int>{9});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the pause the Open asked for ends with it";
}

TEST(UrlHelperTest, SplitsAnAddressIntoItsBodyAndItsQueryPairs) {
    struct Case {
        std::string url;
        std::string body;
        std::map<std::string, std::string> params;
    };
    const std::vector<Case> cases = {
        {"a?x=1&y=2", "a", {{"x", "1"}, {"y", "2"}}},
        {"a=b", "a=b", {}},
        {"https://h/p?card=12&sig=a=b", "https://h/p", {{"card", "12"}, {"sig", "a"}}},
        {"p?flag&&x=", "p", {{"flag", ""}, {"x", ""}}},
        {"p?", "p", {}},
    };
    for (const auto& c : cases) {
        const UrlData data = UrlHelper::Instance().GetUrlData(c.url);
        EXPECT_EQ(data.Body, c.body) << c.url;
        EXPECT_EQ(data.Params, c.params) << c.url;
    }
    // Read strictly, as a scanned code is: nothing ambiguous is taken.
    UrlData strict;
    ASSERT_TRUE(UrlHelper::Instance().TryGetUrlData("https://h/p?card=12&sig=a=b", strict));
    EXPECT_EQ(strict.Params, (std::map<std::string, std::string>{{"card", "12"}, {"sig", "a=b"}}));
    for (const char* refused : {"p?flag", "p?x=1&x=2", "p?x=1&&y=2"}) {
        EXPECT_FALSE(UrlHelper::Instance().TryGetUrlData(refused, strict)) << refused;
        EXPECT_TRUE(strict.Body.empty() && strict.Params.empty()) << refused;
    }
}

}  // namespace
}  // namespace TB::QL
