/*
 * Plays the starter's intro video with a real decoder and checks its timing, picture, sound, skip
 * and fallbacks. The fixture switches the video on in the runtime data; a test copies the clips
 * in, starts the scene until the clip plays, and then advances game time. The listener added on
 * the way counts completions and notes their time, so the tests compare durations from the first
 * playing frame. The clips have to be copied before the scene starts, and one test leaves them out
 * to force the error path.
 */
#include "TBFramework/starter/TBStarterVideo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/starter/TBStarter.h"
#include "TBFramework/starter/TBStarterPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

using TB::Starter2::TBStarter;

namespace {

// The start scene with the video intro switched on in the runtime data, the clips in its content.
class TBStarterVideoTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register(TBStarter::SceneName, &TBStarter::BuildScene);
        engine::SceneManager::Register("Next", [](engine::Scene) { engine::GameObject::Create("NextRoot"); });
        engine::SceneManager::SetBuildOrder({TBStarter::SceneName, "Next"});
        TB::Base::TBFrameworkRegistry::RegisterStartupHooks();
        WriteResource("TBBaseRuntimeData.json", R"({"tbStarterData": {"showIntroVideo": true}})");
    }
    // Puts the clips into the test's own content folder. It can run once per folder, because
    // copy_file throws when the target already exists.
    void AddClips() {
        const auto folder = contentPath() / "Resources/TBStarter";
        std::filesystem::create_directories(folder);
        // Both language clips are copied, so the tests do not depend on which of them the starter
        // picks.
        for (const char* name : {"IntroChinese.mp4", "IntroEnglish.mp4"}) {
            std::filesystem::copy_file(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/" + name, folder / name);
        }
    }
    // Starts the scene and steps (letting the decoder work) until the clip plays.
    void StartUntilPlaying() {
        engine::SceneManager::LoadScene(TBStarter::SceneName);
        Step();
        ASSERT_TRUE(TBStarter::IsPresent());
        // The listener is added after the first step, when the starter exists, and before the
        // wait, so that no completion during playback is missed.
        TBStarter::Instance()->OnIntroComplete.Add([this] {
            ++introCompletes;
            completedAt = engine::Time::timeAsDouble();
        });
        // Opening and decoding the clip take real time, so the wait is in real seconds; the player
        // may not exist yet, hence the null check first.
        ASSERT_TRUE(StepUntilRealTime([] { return Player() && Player()->isPlaying(); }, 20.0));
        startedAt = engine::Time::timeAsDouble();
    }
    // Looks the player up anew on each call and returns null when the object or its component is
    // gone, so callers keep no pointer across scene changes.
    static engine::video::VideoPlayer* Player() {
        auto* object = engine::GameObject::Find("TBStarterVideoPlayer");
        return object ? object->GetComponent<engine::video::VideoPlayer>() : nullptr;
    }
    // True only when the object, its component and an image active in the hierarchy are all there;
    // a video object that has been removed counts as not shown.
    static bool VideoShows() {
        auto* object = engine::GameObject::Find("TBStarterVideoPlayer");
        auto* video = object ? object->GetComponent<TB::Starter2::Core::TBStarterVideo>() : nullptr;
        return video && video->videoImage->gameObject()->activeInHierarchy();
    }
    int introCompletes = 0;
    double startedAt = 0.0;
    double completedAt = 0.0;
};

TEST_F(TBStarterVideoTest, TheIntroVideoPlaysWithItsSoundToItsEndAndThenTheNextSceneLoads) {
    AddClips();
    StartUntilPlaying();
    EXPECT_TRUE(TBStarter::Instance()->IsShowingIntro());
    EXPECT_TRUE(VideoShows());
    RunFor(4.0f);
    EXPECT_EQ(introCompletes, 0);
    EXPECT_NEAR(Player()->time(), 4.0, 0.05);
    // 4 s of the 9 s clip have run, so about 5 s remain and the 6 s limit leaves a little room.
    ASSERT_TRUE(RunUntil([this] { return introCompletes > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - startedAt, 9.0, 0.1) << "the whole clip";
    EXPECT_TRUE(log().Contains("Completed video playback with 0 frame drops."));
    EXPECT_FALSE(TBStarter::Instance()->IsShowingIntro());
    EXPECT_FALSE(VideoShows());
    bool heard = false;
    // The whole event list is searched, because sounds of other sources may stand before or after
    // the clip's.
    for (const auto& event : engine::AudioMixer::Instance().events())
        heard |= event.kind == engine::AudioEvent::Kind::Started && event.source == "TBStarterVideoPlayer";
    EXPECT_TRUE(heard) << "the clip's sound went to the mixer";
    // The half second lets the next scene load and would expose a second completion.
    RunFor(0.5f);
    EXPECT_EQ(introCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);
}

// On a screen of other proportions than the clip's (16:10 against 16:9) the picture keeps the
// clip's: as wide as the screen, banded above and below, not stretched to fill it.
TEST_F(TBStarterVideoTest, ThePictureKeepsTheClipsProportionsOnAnyScreen) {
    // The resolution is set before the scene starts, so the picture is laid out for this screen
    // from the beginning.
    engine::Screen::SetResolution(1280, 800);
    AddClips();
    StartUntilPlaying();
    auto* image = engine::GameObject::Find("TBStarterVideoPlayer")->GetComponent<TB::Starter2::Core::TBStarterVideo>()->videoImage;
    const engine::Vector2 size = image->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, 1280.0f, 1.0f);
    // 1280 x 9 / 16 = 720, which leaves bands of 40 above and below on a screen 800 high.
    EXPECT_NEAR(size.y, 720.0f, 1.0f);
}

// Skip jumps from inside the first 7 s to the 7-second mark; from there on it does nothing.
TEST_F(TBStarterVideoTest, SkipJumpsToTheSevenSecondMarkOnlyBeforeIt) {
    AddClips();
    StartUntilPlaying();
    RunFor(3.0f);
    TBStarter::Instance()->player->Skip();
    EXPECT_TRUE(log().Contains("Skipping video."));
    // The jump is exact, with no frame stepped in between, so the time is compared without the
    // tolerance used elsewhere.
    EXPECT_DOUBLE_EQ(Player()->time(), 7.0);
    RunFor(1.0f);
    TBStarter::Instance()->player->Skip();
    EXPECT_NEAR(Player()->time(), 8.0, 0.05) << "no skip past the mark";
    ASSERT_TRUE(RunUntil([this] { return introCompletes > 0; }, 2.0f));
    // 3 s before the skip, 1 s from 7 to 8, and the clip's last second make 5 s of game time in
    // place of 9.
    EXPECT_NEAR(completedAt - startedAt, 5.0, 0.1);
}

// The app's pause during playback falls back to the logo; the intro completes once.
TEST_F(TBStarterVideoTest, APauseDuringPlaybackFallsBackToTheLogoAndCompletesOnce) {
    AddClips();
    StartUntilPlaying();
    RunFor(4.0f);
    // Pause and resume are sent without a frame between them, so the fallback must come from the
    // pause message itself and not from a frame seen while paused.
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    Step();
    EXPECT_TRUE(log().Contains("Falling back to static logo."));
    EXPECT_FALSE(TBStarter::Instance()->IsShowingIntro());
    ASSERT_TRUE(RunUntil([this] { return introCompletes > 0; }, 6.0f));
    // The logo starts from its beginning: 4.0 s of video plus the full 5.2 s give 9.2 s.
    EXPECT_NEAR(completedAt - startedAt, 4.0 + 5.2, 0.1) << "the logo's 5.2 s after the pause";
    RunFor(1.0f);
    EXPECT_EQ(introCompletes, 1);
}

// A clip the content lacks fails while the framework is still starting: the logo waits for the
// intro's turn, and completes it once.
TEST_F(TBStarterVideoTest, AMissingClipIsAnErrorAndTheLogoCompletesTheIntroOnce) {
    // No clips are copied here, so the player has nothing to open.
    engine::SceneManager::LoadScene(TBStarter::SceneName);
    Step();
    TBStarter::Instance()->OnIntroComplete.Add([this] { ++introCompletes; });
    ASSERT_TRUE(StepUntilRealTime([this] { return log().Contains("VideoPlayer has reported an error: "); }, 20.0));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBStarter/Intro")) << "names the clip";
    // The 7 s limit covers the logo's whole 5.2 s even if it starts only after the error.
    ASSERT_TRUE(RunUntil([this] { return introCompletes > 0; }, 7.0f));
    EXPECT_TRUE(log().Contains("Falling back to static logo."));
    RunFor(1.0f);
    EXPECT_EQ(introCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);
}

}  // namespace
