/*
 * Drives the video controller against a loopback HTTP server, so playlists and streams are really
 * fetched and played. Calls go to the controller, which works through a TBMediaPlayer on the same
 * object, and the fixture records the state, quality and seek events it raises. Tests wait for
 * loading with PlayUntil, then move playback on with RunFor or Step and compare positions within
 * small tolerances.
 */
#include "TBFramework/videoplayer/TBFluxVideoController.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include "VideoBackend.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace {

using TB::TBVideoPlayer::TBFluxVideoController;
using TB::TBVideoPlayer::TBMediaPlayer;
using TB::TBVideoPlayer::VideoButtonType;
using TB::TBVideoPlayer::VideoPlayerState;
using State = VideoPlayerState;

// The sample stream served as the development backend serves it, and a controller over a media
// player whose display is a RawImage.
class TBFluxVideoControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend.Mount(server.server());
        // Well-formed lines, but both variants map to 720p, so the download succeeds and only the
        // parsing fails.
        server.server().Get("/broken/master.m3u8", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("#EXTM3U\n#EXT-X-STREAM-INF:RESOLUTION=1280x720\na.m3u8\n#EXT-X-STREAM-INF:RESOLUTION=1280x720\nb.m3u8\n",
                                 "application/vnd.apple.mpegurl");
        });
        // The routes are in place before the server starts to answer.
        server.Start();
        auto* object = engine::GameObject::Create("Video");
        auto* display = object->AddComponent<engine::ui::RawImage>();
        auto* media = object->AddComponent<TBMediaPlayer>();
        media->display = display;
        controller = object->AddComponent<TBFluxVideoController>();
        controller->mediaPlayer = media;
        controller->display = display;
        // The handlers are attached before any video is opened, so the recorded lists hold the
        // events from the very first one.
        controller->OnVideoPlayerStateChanged().Add([this](State state) { states.push_back(state); });
        controller->OnVideoQualitiesChanged().Add([this](std::vector<std::string> labels) { qualities.push_back(labels); });
        controller->OnVideoPlaybackSeekPosition().Add([this](float target) { seeks.push_back(target); });
    }
    // Loading depends on a real connection, so the wait is limited by real time and not by a
    // number of steps.
    bool PlayUntil(const std::function<bool()>& done) { return StepUntilRealTime(done, 20.0); }
    std::string Url(const std::string& path) const { return server.Url(path); }

    // Declared before the server and so destroyed after it, which keeps the backend alive for as
    // long as the server holds its routes.
    devbackend::VideoBackend backend{std::string(QUILLORA_SOURCE_DIR) + "/content/Video"};
    engine::testing::LoopbackServer server;
    TBFluxVideoController* controller = nullptr;
    std::vector<State> states;
    std::vector<std::vector<std::string>> qualities;
    std::vector<float> seeks;
};

TEST_F(TBFluxVideoControllerTest, AStreamOffersItsQualitiesAndSwitchesBetweenThemAtTheSamePosition) {
    controller->OnQualitySelected("240p");  // before any playlist: nothing
    const std::string master = Url("/video/Sample/master.m3u8");
    controller->OpenVideoHLS(master, true);
    // Waits for both, since the quality list and the playing state are separate results and either
    // may come last.
    ASSERT_TRUE(PlayUntil([&] { return controller->State() == State::Playing && !qualities.empty(); }));
    EXPECT_EQ(qualities.back(), (std::vector<std::string>{"240p", "360p", "720p"}));
    EXPECT_EQ(states, (std::vector<State>{State::MetaDataReady, State::Ready, State::Playing}));
    RunFor(2.0f);
    EXPECT_NEAR(controller->GetCurrentVideoTimeInSeconds(), 2.0f, 0.05f);
    EXPECT_NEAR(controller->GetFullVideoLengthInSeconds(), 6.0f, 0.1f);

    // Taken before the switch, because afterwards the player reports the new stream's width while
    // the still keeps the old one.
    const int widthBefore = controller->MediaPlayer()->VideoWidth();
    // Cleared so that the sequence checked below holds only the events of the switch.
    states.clear();
    controller->OnQualitySelected("240p");
    // The state is still Playing from the earlier stream when the switch begins, so it can't end
    // the wait by itself; the new stream's metadata has to be there too.
    ASSERT_TRUE(PlayUntil([&] { return controller->MediaPlayer()->HasMetaData() && !controller->IsPlayingSubLoop() && controller->State() == State::Playing; }));
    Step(0.001f);
    EXPECT_EQ(controller->MediaPlayer()->MediaPath(), Url("/video/Sample/v0/index.m3u8"));
    EXPECT_EQ(controller->MediaPlayer()->VideoWidth(), 426);
    EXPECT_NEAR(controller->GetCurrentVideoTimeInSeconds(), 2.0f, 0.1f) << "the same position";
    ASSERT_TRUE(controller->PreviewStill());
    EXPECT_EQ(controller->PreviewStill()->width(), widthBefore) << "the still of the earlier stream";
    // Playing is reported before Ready here and then once more, unlike a first opening, where
    // Ready comes first.
    EXPECT_EQ(states, (std::vector<State>{State::MetaDataReady, State::Playing, State::Ready, State::Playing}));
    // This label has no variant of its own, so its address falls back to the master playlist.
    controller->OnQualitySelected("智能");
    ASSERT_TRUE(PlayUntil([&] { return controller->MediaPlayer()->MediaPath() == master && controller->MediaPlayer()->HasMetaData(); }));
}

TEST_F(TBFluxVideoControllerTest, ButtonsTheBackgroundAndSectionLoopsDriveThePlayer) {
    controller->OpenVideo(Url("/video/Sample/v0/index.m3u8"), true);
    ASSERT_TRUE(PlayUntil([&] { return controller->State() == State::Playing; }));
    RunFor(3.0f);
    controller->OnPressedUIButton(VideoButtonType::Rewind);
    ASSERT_EQ(seeks.size(), 1u);
    // The target is in milliseconds and ten seconds back: 3000 - 10000 = -7000. Listeners get that
    // raw value, while the position checked below ends at 0.
    EXPECT_NEAR(seeks[0], -7000.0f, 50.0f) << "handed over unclamped";
    controller->OnPressedUIButton(VideoButtonType::Pause);
    EXPECT_EQ(controller->State(), State::Paused);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentVideoTimeInSeconds(), 0.0f, 0.01f);
    controller->OnPressedUIButton(VideoButtonType::Play);
    EXPECT_EQ(controller->State(), State::Playing);

    controller->StartLoopVideo(1.0f, 2.0f);
    float latest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Step();
        // The highest position over all steps is kept, because a single look at the end could fall
        // inside the section even after an overrun.
        latest = std::max(latest, controller->GetCurrentVideoTimeInSeconds());
    }
    EXPECT_TRUE(controller->IsPlayingSubLoop());
    EXPECT_LT(latest, 2.05f) << "the section repeats";
    // Leaves the section loop and jumps to 4 seconds, so half a second later the position is 4.5.
    controller->ResumeVideo(4.0f);
    EXPECT_FALSE(controller->IsPlayingSubLoop());
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentVideoTimeInSeconds(), 4.5f, 0.05f);

    runtime().SendApplicationPause(true);
    EXPECT_EQ(controller->State(), State::Paused);
    // Coming back does not resume playback; it takes the Play button below.
    runtime().SendApplicationPause(false);
    RunFor(0.5f);
    EXPECT_NEAR(controller->GetCurrentVideoTimeInSeconds(), 4.5f, 0.05f) << "stays paused on return";
    controller->OnPressedUIButton(VideoButtonType::Play);
    // About 1.5 of the 6 seconds remain, well within the limit of 3.
    ASSERT_TRUE(RunUntil([&] { return controller->State() == State::Finished; }, 3.0f));
    controller->OnPressedUIButton(VideoButtonType::Play);
    EXPECT_EQ(controller->State(), State::Playing) << "play after the end plays again at once";
}

TEST_F(TBFluxVideoControllerTest, APlaylistThatCannotBeReadIsLoggedAndKeepsTheEarlierQualities) {
    controller->OpenVideoHLS(Url("/video/Sample/master.m3u8"), false);
    // Opened with false, so the wait is for the qualities and not for playback.
    ASSERT_TRUE(PlayUntil([&] { return !qualities.empty(); }));
    controller->OpenVideoHLS(Url("/broken/master.m3u8"), false);
    ASSERT_TRUE(PlayUntil([&] { return log().Contains("Failed to parse HLS data. Raw : #EXTM3U"); }));
    // The failed playlist raises no quality event, and HLSData still returns the earlier result,
    // so the offered labels and their addresses keep matching.
    EXPECT_EQ(qualities.size(), 1u);
    EXPECT_EQ(controller->HLSData()->GetSupportedResolutions(), (std::vector<std::string>{"240p", "360p", "720p"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "<color=green>TBVideoPlayer</color>: <color=red>Failed to parse HLS data."));
    // A video that does not open is an error.
    controller->OpenVideo(Url("/video/Sample/missing.mp4"), true);
    ASSERT_TRUE(PlayUntil([&] { return controller->State() == State::Error; }));
}

}  // namespace
