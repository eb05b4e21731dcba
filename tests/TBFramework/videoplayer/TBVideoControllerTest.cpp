/*
 * Drives a video controller with the intro clip, first from disk and then through a loopback HTTP
 * server. Make builds a controller and hooks three of its events to the fixture's vectors, Settle
 * steps real time until the controller is Ready or in Error, and the tests then compare states,
 * frames, request counts and log lines. The vectors are shared by the controllers of one test, so
 * a test that makes a second controller first clears what it means to compare.
 */
#include "TBFramework/videoplayer/TBVideoController.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/file/FileReader.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using TB::TBVideoPlayer::TBVideoController;
using TB::TBVideoPlayer::VideoButtonType;
using TB::TBVideoPlayer::VideoPlayerState;
using TB::TBVideoPlayer::VideoPlayType;

const std::string IntroClip = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/IntroEnglish.mp4";

class TBVideoControllerTest : public engine::testing::EngineTest {
protected:
    // The handlers are in place before the caller runs Initialize, so the Preparing state is
    // recorded too.
    TBVideoController* Make(VideoPlayType type) {
        auto* controller = TBVideoController::CrateNewVideoPlayerObject(type, nullptr);
        controller->OnVideoPlayerStateChanged.Add([this](VideoPlayerState state) { states.push_back(state); });
        controller->OnPredownloadProgress.Add([this](float progress) { progresses.push_back(progress); });
        controller->OnVideoPlaybackFinished.Add([this](std::string url) { finished.push_back(std::move(url)); });
        return controller;
    }
    // Error ends the wait as well, so true only means that the controller came to rest; callers
    // check which of the two states it reached.
    bool Settle(TBVideoController* controller) {
        return StepUntilRealTime([controller] {
            return controller->State() == VideoPlayerState::Ready || controller->State() == VideoPlayerState::Error;
        }, 20.0);
    }
    std::vector<VideoPlayerState> states;
    std::vector<float> progresses;
    std::vector<std::string> finished;
};

TEST_F(TBVideoControllerTest, PlayPauseSeekAndCancelActOnlyInTheirStates) {
    auto* controller = Make(VideoPlayType::Local);
    controller->Player->SetUrl(IntroClip);
    controller->PlayVideo();  // None: nothing
    controller->Initialize();
    controller->PlayVideo();  // Preparing: nothing
    ASSERT_TRUE(Settle(controller));
    // Exactly two states: neither of the early PlayVideo calls left a trace.
    EXPECT_EQ(states, (std::vector<VideoPlayerState>{VideoPlayerState::Preparing, VideoPlayerState::Ready}));
    EXPECT_FLOAT_EQ(controller->GetCurrentVideoAspect(), 640.0f / 360.0f);
    controller->OnSeekToPosition(0.5f);  // Ready: nothing
    Step();
    EXPECT_EQ(controller->Player->frame(), 0);

    controller->OnPressedUIButton(VideoButtonType::Play);
    EXPECT_EQ(controller->State(), VideoPlayerState::Playing);
    controller->OnSeekToPosition(0.5f);
    // At 25 fps a picture lasts 0.04 s, so a step of 0.001 s applies the seek without playback
    // moving on to the next picture.
    Step(0.001f);
    EXPECT_EQ(controller->Player->frame(), 112) << "half of 225 pictures, truncated";
    controller->OnPressedUIButton(VideoButtonType::Pause);
    // A second pause, now in Paused, must leave the state as it is.
    controller->PauseVideo();
    EXPECT_EQ(controller->State(), VideoPlayerState::Paused);
    controller->Player->SetFrame(120);
    Step(0.001f);
    controller->RewindVideo();  // 10 s at 25 fps is 250 pictures: clamped at the first
    Step(0.001f);
    EXPECT_EQ(controller->Player->frame(), 0);
    // Picture 215 is nine before the last index, 224, so a jump forward of 0.36 s or more has to
    // be clamped.
    controller->Player->SetFrame(215);
    Step(0.001f);
    controller->FastForwardVideo();
    Step(0.001f);
    EXPECT_EQ(controller->Player->frame(), 224) << "the last picture";

    controller->OnPressedUIButton(VideoButtonType::Cancel);
    EXPECT_EQ(controller->State(), VideoPlayerState::Finished);
    EXPECT_EQ(finished, std::vector<std::string>{IntroClip});
    controller->PlayVideo();
    EXPECT_EQ(controller->State(), VideoPlayerState::Finished) << "no play after the end";
    // A reset leads from Finished back to Ready without another Initialize, which would only log
    // its complaint.
    controller->ResetVideo();
    EXPECT_EQ(controller->State(), VideoPlayerState::Ready);
    controller->Initialize();
    EXPECT_TRUE(log().Contains("is already initialized!"));
}

// A pre-download fetches the file once into the data folder with its progress; the next
// controller for an address ending in the same name plays that file without a request.
TEST_F(TBVideoControllerTest, APreDownloadFetchesTheFileOnceAndPlaysItFromTheDataFolder) {
    std::string clip;
    ASSERT_TRUE(engine::FileReader::Read(IntroClip, clip));
    // httplib runs its handlers on its own threads while the test reads the count, hence the
    // atomic. The clip and the count are declared before the server so that they outlive the
    // handler that refers to them.
    std::atomic<int> requests = 0;
    engine::testing::LoopbackServer server;
    server.server().Get("/videos/intro.mp4", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content(clip, "video/mp4");
    });
    server.Start();
    auto* first = Make(VideoPlayType::PreDownload);
    first->SetURL(server.Url("/videos/intro.mp4?session=1"));
    first->playOnReady = true;
    first->Initialize();
    ASSERT_TRUE(StepUntilRealTime([first] { return first->State() == VideoPlayerState::Playing; }, 20.0));
    EXPECT_EQ(requests.load(), 1);
    ASSERT_GE(progresses.size(), 2u);
    EXPECT_EQ(progresses.front(), 0.0f);
    EXPECT_EQ(progresses.back(), 1.0f);
    // The query "?session=1" is not part of the local name.
    const auto local = std::filesystem::path(engine::Application::persistentDataPath()) / "intro.mp4";
    EXPECT_EQ(std::filesystem::file_size(local), clip.size());

    progresses.clear();
    auto* second = Make(VideoPlayType::PreDownload);
    // The server has no handler for /other/, so a request would be answered with 404 and miss the
    // counter; the Ready state is what shows that the local file was used.
    second->SetURL(server.Url("/other/intro.mp4"));
    second->Initialize();
    ASSERT_TRUE(Settle(second));
    EXPECT_EQ(second->State(), VideoPlayerState::Ready);
    EXPECT_EQ(requests.load(), 1);
    EXPECT_TRUE(progresses.empty());
    EXPECT_EQ(second->Player->url(), local.string());
}

TEST_F(TBVideoControllerTest, AFailedDownloadOrAnAddressThatNamesNoFileIsAnError) {
    engine::testing::LoopbackServer server;
    server.Start();
    struct Case {
        std::string url;
        const char* says;
    };
    // One case per cause: a route the server does not know, an address without scheme and host,
    // and a path that ends in a slash and so leaves no file name.
    for (const Case& c : {Case{server.Url("/videos/missing.mp4"), "404"}, Case{"videos/intro.mp4", "no absolute URL"},
                          Case{server.Url("/videos/"), "no absolute URL"}}) {
        auto* controller = Make(VideoPlayType::PreDownload);
        controller->SetURL(c.url);
        controller->Initialize();
        ASSERT_TRUE(Settle(controller)) << c.url;
        EXPECT_EQ(controller->State(), VideoPlayerState::Error) << c.url;
        EXPECT_TRUE(log().Contains(c.says)) << c.url;
    }
    // The query has to be cut off before the last slash is looked for, or the name would be "y".
    // The percent escape stays undecoded.
    EXPECT_EQ(TBVideoController::PreDownloadFileName("https://h/a/b%20c.mp4?x=/y"), "b%20c.mp4");
}

}  // namespace
