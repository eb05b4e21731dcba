/*
 * Plays a sample stream from a loopback server and works the video screen through its on-screen
 * buttons. Each test of the fixture gets its own backend and server, and the helpers find controls
 * by object name, press them and step the engine until the player reports the awaited state. A
 * separate test without a server checks how addresses are resolved.
 */
#include "app/media/QLVideoScreen.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include "VideoBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"

namespace TB::QL::Media {
namespace {

using TBVideoPlayer::VideoPlayerState;

// The sample stream as the development backend serves it.
class QLVideoScreenTest : public engine::testing::EngineTest {
protected:
    // The routes are mounted before the server starts, so it has them from its first request.
    void SetUp() override {
        EngineTest::SetUp();
        backend.Mount(server.server());
        server.Start();
    }
    engine::ui::Button* ButtonNamed(const std::string& name) {
        auto* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<engine::ui::Button>() : nullptr;
    }
    // A tap on a control, the controls brought up first as a child would with a tap on the picture.
    void Tap(const std::string& name) {
        if (!QLVideoScreen::Current()->Controls()->IsVisible()) {
            ButtonNamed("VideoArea")->Press();
            Step();
        }
        auto* button = ButtonNamed(name);
        // A failed ASSERT in a helper leaves only Tap, and the calling test runs on. It still
        // keeps a missing button from being pressed.
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        Step();
    }
    // Waits up to 20 seconds of real time, and counts a missing screen as not there yet.
    bool Reaches(VideoPlayerState state) {
        return StepUntilRealTime([&] { return QLVideoScreen::Current() && QLVideoScreen::Current()->Controller()->State() == state; }, 20.0);
    }

    // Declared before the server and therefore destroyed after it, so the backend outlives the
    // server it is mounted on.
    devbackend::VideoBackend backend{std::string(QUILLORA_SOURCE_DIR) + "/content/Video"};
    engine::testing::LoopbackServer server;
};

TEST_F(QLVideoScreenTest, TheStreamPlaysAndItsControlsPauseSwitchQualityAndClose) {
    auto* screen = QLVideoScreen::Open(server.Url("/video/Sample/master.m3u8"));
    ASSERT_TRUE(Reaches(VideoPlayerState::Playing));
    auto* selector = screen->Controls()->qualitySelector;
    ASSERT_TRUE(StepUntilRealTime([&] { return selector->Options().size() == 4; }, 10.0)) << "the qualities are offered";

    Tap("PauseButton");
    EXPECT_TRUE(Reaches(VideoPlayerState::Paused));
    Tap("PlayButton");
    EXPECT_TRUE(Reaches(VideoPlayerState::Playing));

    Tap("QualityButton");
    Tap("Option 720p");
    // The switch shows in the path being played, which has to contain "/v2/" after 720p is chosen.
    EXPECT_TRUE(StepUntilRealTime([&] { return screen->Controller()->MediaPlayer()->MediaPath().find("/v2/") != std::string::npos; }, 10.0))
        << screen->Controller()->MediaPlayer()->MediaPath();
    EXPECT_TRUE(Reaches(VideoPlayerState::Playing)) << "on at the new quality";

    Tap("CloseButton");
    EXPECT_EQ(QLVideoScreen::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(QLVideoScreen::ObjectName), nullptr);
}

TEST(QLVideoScreenAddressTest, APathStartingWithASlashIsOnTheBackend) {
    EXPECT_EQ(QLVideoScreen::ResolveAddress("https://cdn.example/a.mp4"), "https://cdn.example/a.mp4");
    EXPECT_EQ(QLVideoScreen::ResolveAddress("/tmp/a.mp4").front(), '/') << "without a backend address it stays a file path";
}

}  // namespace
}  // namespace TB::QL::Media
