#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/video/VideoPlayer.h"
#include "platform/engine/audio/AudioTestSupport.h"
#include "platform/engine/video/VideoTestSupport.h"

namespace {

using engine::testing::HeldBackServer;

// Steps the real-time clock, giving the decoder a moment each frame, until `done` or `frames` have passed.
bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
        runtime.Step(1.0f / 25.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

engine::RuntimeOptions RealTimeClock() {
    engine::RuntimeOptions options;
    options.realTimeClock = true;
    return options;
}

// On the real-time clock a picture the decoder has not made yet stalls playback (the media time
// stands still) instead of holding the frame; the clip's second half is held back to make the
// decoder late.
TEST(VideoPlayerStallTest, ALateHalfOfTheClipStallsPlaybackAndItsArrivalResumesIt) {
    // Without its sound, so that only the pictures are late here.
    const std::string clip = engine::testing::RemuxedIntroClip("-an -c copy");
    ASSERT_GT(clip.size(), 1000u);
    HeldBackServer server(clip);
    {
        engine::Runtime runtime(RealTimeClock());
        auto* player = engine::GameObject::Create("Video")->AddComponent<engine::video::VideoPlayer>();
        int stalls = 0;
        int resumes = 0;
        player->stalled.Add([&] { ++stalls; });
        player->unstalled.Add([&] { ++resumes; });
        player->SetUrl(server.Url());
        player->Prepare();
        ASSERT_TRUE(StepUntil(runtime, [&] { return player->isPrepared(); }, 2000));
        player->Play();
        // A loaded machine may stall it early as well; the held half stalls it for good.
        ASSERT_TRUE(StepUntil(runtime, [&] { return player->isStalled() && player->time() > 2.0; }, 1000)) << "the first half runs out";
        EXPECT_GE(stalls, 1);
        const double stalledAt = player->time();
        EXPECT_LT(stalledAt, 8.0);
        for (int i = 0; i < 10; ++i) runtime.Step(1.0f / 25.0f);
        EXPECT_DOUBLE_EQ(player->time(), stalledAt) << "the media time waits";
        server.release = true;
        ASSERT_TRUE(StepUntil(runtime, [&] { return !player->isStalled(); }, 1000));
        EXPECT_EQ(resumes, stalls);
        EXPECT_FALSE(player->isStalled());
        EXPECT_TRUE(StepUntil(runtime, [&] { return player->time() > stalledAt + 1.0; }, 500)) << "and then goes on";
        EXPECT_GT(player->frame(), static_cast<int64_t>(stalledAt * 25.0) + 20) << "with new pictures";
    }
    engine::StaticState::ResetAll();
}

// A video served slowly starts with its sound before all of it has come: the sound is decoded as
// it arrives, not whole before playback.
TEST(VideoPlayerStallTest, ASlowlyServedVideoPlaysWithItsSoundBeforeTheRestHasCome) {
    const std::string clip = engine::testing::RemuxedIntroClip("-c copy");
    ASSERT_GT(clip.size(), 1000u);
    const auto track = engine::testing::WholeSoundTrack(engine::testing::IntroClip);
    HeldBackServer server(clip);
    {
        engine::Runtime runtime(RealTimeClock());
        auto* object = engine::GameObject::Create("Video");
        auto* audio = object->AddComponent<engine::AudioSource>();
        auto* player = object->AddComponent<engine::video::VideoPlayer>();
        player->SetTargetAudioSource(0, audio);
        auto capture = std::make_shared<engine::testing::CapturedAudio>();
        engine::AudioMixer::Instance().AddOutput(capture);
        player->SetUrl(server.Url());
        player->Prepare();
        ASSERT_TRUE(StepUntil(runtime, [&] { return player->isPrepared(); }, 2000)) << "prepared with half the file";
        player->Play();
        // Half the file holds about two seconds.
        ASSERT_TRUE(StepUntil(runtime, [&] { return player->time() > 1.5; }, 1000));
        EXPECT_LE(server.served.load(), server.held()) << "the rest has not come";
        EXPECT_TRUE(audio->isPlaying() || player->isStalled());
        EXPECT_NEAR(audio->time(), player->time(), 0.2);
        // The welcome, spoken from 0.8 s, is in what the mixer played (stalls only delay it).
        const double spoken = engine::testing::SoundEnergy(track, 0, static_cast<size_t>((player->time() - 0.2) * 48000));
        ASSERT_GT(spoken, 1.0);
        EXPECT_GT(engine::testing::SoundEnergy(capture->samples, 0, capture->samples.size() / 2), spoken * 0.8);
        server.release = true;
        EXPECT_TRUE(StepUntil(runtime, [&] { return !player->isPlaying(); }, 2000)) << "and plays to its end";
    }
    engine::StaticState::ResetAll();
}

}  // namespace
