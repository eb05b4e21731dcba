#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "engine/core/Time.h"

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// A referral notification tapped on the device, as the device's push service delivers it to the
// app's listener object: the signed-in parent's rewards page opens in the web view, the game stands
// still while it shows, and goes on once the page is closed.
TEST_F(QuilloraRunnerTest, ARewardsNotificationOpenedFromTheDeviceOpensItsPageAndPausesTheGame) {
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
    const DevBackendProcess backend(content, root / "devbackend");
    int shownFrames = 0;
    int pausedFrames = 0;
    afterFrame = [&] {
        if (!TB::Base::WebView::TBBaseWebView::Overlay()) return;
        ++shownFrames;
        if (engine::Time::timeScale() == 0.0f) ++pausedFrames;
    };
    std::string err;
    const std::string log = RunOnDevBackend(
        backend,
        {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "26", "--screen", "1280x800",
         "--test-user", "--console", "12:TBPushNotifications.Open Referral_OpenUserRewardsPage /webview/rewards", "--ui-click", "link:关闭"},
        err);
    afterFrame = nullptr;
    ExpectInOrder(log, {"TBPushNotificationsNativeListener: OnPushNotificationOpenedCallback: <",
                        "TBPushNotifications: Notifying of Push Notification Opened with key Referral_OpenUserRewardsPage",
                        "TBReferral2: OnPushNotificationOpened with key: Referral_OpenUserRewardsPage",
                        "the referral rewards page shows: the game is paused.",
                        "OnPageStarted - url: " + backend.Url() + "/webview/rewards?isWeChatInstalled=",
                        "the referral rewards page is closed: the game goes on."});
    EXPECT_NE(log.find("quillora: tapping the link 关闭"), std::string::npos) << "closed as a parent closes it";
    EXPECT_NE(log.find("&tbtoken=***"), std::string::npos) << "the backend's own host is trusted with the token";
    ASSERT_GT(shownFrames, 10);
    EXPECT_GE(pausedFrames, shownFrames - 1) << "the game stands still while the page shows";
}

}  // namespace
#endif
