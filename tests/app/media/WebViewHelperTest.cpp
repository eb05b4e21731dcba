#include "app/media/WebViewHelper.h"

#include <gtest/gtest.h>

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
        WebViewHelper::OnWebPageFlowFinished().Add(engine::Delegate<void()>([this] { ++finished; }));
    }

    int finished = 0;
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

}  // namespace
}  // namespace TB::QL
