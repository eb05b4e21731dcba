/*
 * Plays the intro clip (9 s at 25 pictures a second, so pictures 0 to 224) through a VideoPlayer
 * and checks pictures, sound and events against the media time. The fixture puts an AudioSource
 * and the player on one object and records the player's events; a test then prepares the clip,
 * plays or seeks, and moves time on with Step. The expected picture is the media time times 25,
 * rounded down. The sound is checked through the AudioSource's clock and, after a seek, by
 * comparing what the mixer put out with the decoded track.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "platform/engine/audio/AudioTestSupport.h"
#include "platform/engine/video/VideoTestSupport.h"

namespace {

using engine::AudioSource;
using engine::video::VideoPlayer;

using engine::testing::IntroClip;
constexpr int VideoMixRate = engine::video::VideoDecoder::AudioRate;

// GoogleTest builds a new fixture for each test, so the recorded events start empty there, but
// they pile up over several PrepareClip calls within one test.
class VideoPlayerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("Video");
        audio = object->AddComponent<AudioSource>();
        player = object->AddComponent<VideoPlayer>();
        player->SetTargetAudioSource(0, audio);
        // The handlers are attached before any Prepare, so the picture shown by preparing is
        // recorded too.
        player->frameReady.Add([this](int64_t frame) { shown.push_back(frame); });
        player->loopPointReached.Add([this] { ++ends; });
        player->errorReceived.Add([this](std::string message) { errors.push_back(std::move(message)); });
    }
    void PrepareClip(const std::string& url) {
        player->SetUrl(url);
        player->Prepare();
        // An error ends the wait as well, so a bad address does not use up the time limit. Success
        // here therefore does not mean prepared; callers check isPrepared() themselves.
        ASSERT_TRUE(StepUntilRealTime([&] { return player->isPrepared() || !errors.empty(); }, 20.0));
    }
    VideoPlayer* player = nullptr;
    AudioSource* audio = nullptr;
    std::vector<int64_t> shown;
    std::vector<std::string> errors;
    int ends = 0;
};

TEST_F(VideoPlayerTest, PicturesFollowTheMediaTimeOnTheSteppedClockWithTheSoundInTheMixer) {
    PrepareClip(IntroClip);
    ASSERT_TRUE(player->isPrepared()) << (errors.empty() ? "" : errors[0]);
    // Preparing shows the first picture in the texture a RawImage finds by name.
    EXPECT_EQ(shown, std::vector<int64_t>{0});
    auto texture = engine::TextureCache::Find(player->textureName());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 360);
    // A copy of the pixels, compared later with the same texture object to show that playback
    // updates it in place.
    const auto firstPixels = texture->GetPixels32();

    player->Play();
    for (int i = 0; i < 4; ++i) Step(0.25f);
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    EXPECT_EQ(player->frame(), 25);
    EXPECT_NE(texture->GetPixels32(), firstPixels);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_NEAR(audio->time(), 1.0, 0.01);
    // A frame of a tenth of a second moves on by two or three pictures, never back.
    Step(0.1f);
    // 1.1 s * 25 = 27.5, so picture 27.
    EXPECT_EQ(player->frame(), 27);

    player->Pause();
    Step(0.5f);
    EXPECT_EQ(player->frame(), 27);
    EXPECT_FALSE(audio->isPlaying());
    player->SetTime(7.0);
    // The sought picture must appear while still paused: 7.0 * 25 = 175.
    Step(0.01f);
    EXPECT_EQ(player->frame(), 175);
    player->Play();
    Step(0.5f);
    EXPECT_EQ(player->frame(), 187);
    EXPECT_NEAR(audio->time(), 7.5, 0.01);
    EXPECT_EQ(ends, 0);
    // Three seconds of steps from 7.5 s run well past the end at 9 s, yet the end is reported once
    // and the last picture stays.
    for (int i = 0; i < 12; ++i) Step(0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 224);
    // Each 0.25 s step moves on by six or seven pictures, which must not count as dropped.
    EXPECT_EQ(player->droppedFrames(), 0);
}

TEST_F(VideoPlayerTest, TheSameStepsShowTheSamePicturesEveryRun) {
    std::vector<std::vector<int64_t>> runs;
    for (int run = 0; run < 2; ++run) {
        PrepareClip(IntroClip);
        // Drops the picture recorded while preparing, so that only playback is compared.
        shown.clear();
        player->Play();
        for (int i = 0; i < 90; ++i) Step(1.0f / 60.0f);
        runs.push_back(shown);
        player->Stop();
    }
    EXPECT_EQ(runs[0], runs[1]);
    ASSERT_FALSE(runs[0].empty());
    // 90 steps of 1/60 s make 1.5 s, and 1.5 * 25 = 37.5.
    EXPECT_NEAR(static_cast<double>(runs[0].back()), 37.0, 1.0);
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAtItsEnd) {
    PrepareClip(IntroClip);
    player->SetLooping(true);
    player->SetTime(8.9);
    player->Play();
    // 8.9 s + 0.25 s passes the end within one step.
    Step(0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isPlaying());
    Step(0.25f);
    EXPECT_LT(player->frame(), 10);
}

// The sound played after a seek is the track's at the media time, the same every run: each frame
// of the stepped clock waits for its sound as for its picture.
TEST_F(VideoPlayerTest, AfterASeekTheSoundPlayedIsTheTracksAtThePictureTimeEveryRun) {
    const auto track = engine::testing::WholeSoundTrack(IntroClip);
    ASSERT_GT(track.size(), static_cast<size_t>(8 * VideoMixRate * 2));
    constexpr double SeekTo = 1.5;
    constexpr int Frames = 45;  // 0.75 s at 60 fps
    auto capture = std::make_shared<engine::testing::CapturedAudio>();
    engine::AudioMixer::Instance().AddOutput(capture);
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        PrepareClip(IntroClip);
        ASSERT_TRUE(player->isPrepared());
        player->Play();
        for (int i = 0; i < 30; ++i) Step(1.0f / 60.0f);
        player->SetTime(SeekTo);
        // Cleared between the seek and the next step, so the capture starts with the sound after
        // the seek.
        capture->samples.clear();
        for (int i = 0; i < Frames; ++i) Step(1.0f / 60.0f);
        EXPECT_NEAR(player->time(), SeekTo + Frames / 60.0, 1e-6);
        EXPECT_NEAR(audio->time(), player->time(), 0.002) << "run " << run;
        EXPECT_EQ(player->frame(), static_cast<int64_t>((SeekTo + Frames / 60.0) * 25.0 + 1e-6));
        runs.push_back(capture->samples);
        player->Stop();
    }
    EXPECT_EQ(runs[0], runs[1]);
    const auto& played = runs[0];
    // Samples are interleaved stereo, so the index is doubled; at / 2 below turns it back into a
    // count of sample pairs.
    const size_t at = static_cast<size_t>(SeekTo * VideoMixRate) * 2;
    ASSERT_GE(played.size(), static_cast<size_t>(0.7 * VideoMixRate) * 2);
    ASSERT_GT(engine::testing::SoundEnergy(track, at / 2, at / 2 + played.size() / 2), 0.01 * 0.01 * static_cast<double>(played.size()))
        << "the welcome is spoken there";
    EXPECT_GT(engine::testing::Correlation(played.data(), track.data() + at, played.size()), 0.95);
    // A tenth of a second off would not match.
    EXPECT_LT(engine::testing::Correlation(played.data(), track.data() + at + VideoMixRate / 10 * 2, played.size()), 0.8);
}

TEST_F(VideoPlayerTest, AnAddressThatIsNoVideoReportsAnError) {
    PrepareClip(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/TBStarter/NoSuchClip.mp4");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchClip.mp4"), std::string::npos) << errors[0];
    EXPECT_FALSE(player->isPrepared());
}

}  // namespace
