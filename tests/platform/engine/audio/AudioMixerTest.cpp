/*
 * Plays clips through AudioSource components while a capturing output keeps the mixed stereo
 * samples, then checks those samples, the mixer's event list and the sources' playheads. The mixer
 * is one shared instance: each test registers a fresh capture with it, starts its sources, and
 * then steps the frame clock, which is what makes it mix. Expected positions are step length times
 * sample rate, so a 0.125 s step gives 6000 frames. Event times count from the first mixed frame,
 * while capture positions start again at 0 wherever a test clears the samples.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "platform/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioEvent;
using engine::AudioMixer;
using engine::AudioSource;
using engine::testing::CapturedAudio;
using engine::testing::ConstantClip;

class AudioMixerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        capture = std::make_shared<CapturedAudio>();
        AudioMixer::Instance().AddOutput(capture);
    }
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Turns each event into one comparable line, such as "ended Hum on A at 4800". The event's
    // time is in seconds, so it is multiplied by the sample rate and cut to a whole frame: 0.1 s
    // becomes 4800.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const auto& e : AudioMixer::Instance().events()) {
            lines.push_back(std::string(ToString(e.kind)) + (e.oneShot ? " one-shot " : " ") + e.clip + " on " + e.source +
                            " at " + std::to_string(static_cast<int>(e.time * AudioMixer::SampleRate)));
        }
        return lines;
    }
    // Held by the mixer as well, which writes to it during a step. After a test clears its
    // samples, Left(0) is the first frame mixed since then.
    std::shared_ptr<CapturedAudio> capture;
};

TEST_F(AudioMixerTest, TwoOverlappingClipsAddUpAtTheirVolumes) {
    // A: mono 0.5 for 4800 frames at volume 0.5; B: stereo (0.25, -0.25) for 2400 frames at volume 1.
    auto* a = MakeSource("A", ConstantClip("Hum", 4800, {0.5f}));
    a->SetVolume(0.5f);
    auto* b = MakeSource("B", ConstantClip("Chirp", 2400, {0.25f, -0.25f}));
    a->Play();
    b->Play();
    Step(0.125f);  // 6000 frames
    ASSERT_EQ(capture->frames(), 6000);
    // A's mono value reaches both sides as 0.5 × 0.5 = 0.25. With B added, the left is 0.25 + 0.25
    // = 0.5 and the right 0.25 - 0.25 = 0; 2399 is B's last frame.
    for (int frame : {0, 1200, 2399}) {
        EXPECT_FLOAT_EQ(capture->Left(frame), 0.5f) << frame;
        EXPECT_FLOAT_EQ(capture->Right(frame), 0.0f) << frame;
    }
    // B has run out, so A's 0.25 is alone on both sides up to its last frame, 4799.
    for (int frame : {2400, 4799}) {
        EXPECT_FLOAT_EQ(capture->Left(frame), 0.25f) << frame;
        EXPECT_FLOAT_EQ(capture->Right(frame), 0.25f) << frame;
    }
    EXPECT_FLOAT_EQ(capture->Left(4800), 0.0f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // Both clips end inside the same 6000-frame step, yet each event carries the frame at which
    // its own clip ran out, not the step's boundary.
    EXPECT_EQ(EventLines(), (std::vector<std::string>{"started Hum on A at 0", "started Chirp on B at 0",
                                                      "ended Chirp on B at 2400", "ended Hum on A at 4800"}));
    EXPECT_TRUE(log().Contains("Audio: ended 'Hum' on 'A' at 0.100 s"));
}

TEST_F(AudioMixerTest, PitchChangesHowLongAClipPlaysAndOtherRatesAreResampled) {
    struct Case {
        float pitch;
        int frequency;
        int endsAtFrame;
    };
    // Each clip holds 0.2 s at its own rate, so it should last 9600 / pitch mixer frames whatever
    // that rate is: pitch 1.5 at 22050 Hz is 4410 clip frames and ends after 9600 / 1.5 = 6400.
    for (const Case c : {Case{1.0f, 48000, 9600}, Case{2.0f, 48000, 4800}, Case{0.5f, 48000, 19200},
                         Case{1.0f, 24000, 9600}, Case{1.5f, 22050, 6400}}) {
        // Without this the events of earlier cases would still be in the list, and the count of
        // two below would fail from the second case on.
        AudioMixer::Instance().ClearEvents();
        const int frames = c.frequency / 5;  // 0.2 s at the clip's rate
        auto* source = MakeSource("P", ConstantClip("Tone", frames, {0.1f}, c.frequency));
        source->SetPitch(c.pitch);
        // The mixer's frame count runs on from case to case, so the end is measured from where
        // this one started.
        const auto start = AudioMixer::Instance().mixedFrames();
        source->Play();
        // Long enough for the slowest case, which needs 19200 frames or 0.4 s.
        RunFor(0.5f);
        const auto& events = AudioMixer::Instance().events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events.back().kind, AudioEvent::Kind::Ended);
        EXPECT_NEAR(events.back().time * AudioMixer::SampleRate - static_cast<double>(start), c.endsAtFrame, 1.0)
            << "pitch " << c.pitch << " at " << c.frequency << " Hz";
        engine::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioMixerTest, ResamplingInterpolatesBetweenFrames) {
    auto* source = MakeSource("R", engine::AudioClip::Create("Ramp", 1, 24000, {0.0f, 1.0f, 0.0f, -1.0f}));
    source->Play();
    Step(0.001f);  // 48 frames
    // At 24000 Hz the playhead moves half a clip frame per mixed frame, so odd entries are
    // midpoints: entry 1 is (0 + 1) / 2 = 0.5. Entry 7 lies at 3.5, past the last clip frame with
    // no neighbour to blend with, and holds -1. Entry 8 lies at 4, the clip's end, and is silent.
    const std::vector<float> expected{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.0f, 0.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(capture->Left(static_cast<int>(i)), expected[i]) << i;
}

TEST_F(AudioMixerTest, FramesFollowTheClockWithoutDrift) {
    RunFor(1.0f, 60.0f);
    EXPECT_EQ(AudioMixer::Instance().mixedFrames(), 48000);
    // A step is now 48000 / 7, about 6857.14 frames, which is not whole; hence the tolerance of
    // one frame.
    RunFor(1.0f, 7.0f);
    EXPECT_NEAR(static_cast<double>(AudioMixer::Instance().mixedFrames()), 96000.0, 1.0);
    EXPECT_EQ(capture->frames(), AudioMixer::Instance().mixedFrames());
}

TEST_F(AudioMixerTest, LoopingMutedPausedAndStoppedSources) {
    auto* source = MakeSource("L", ConstantClip("Loop", 480, {0.2f}));  // 10 ms
    source->SetLoop(true);
    source->Play();
    RunFor(0.105f, 200.0f);
    EXPECT_TRUE(source->isPlaying()) << "a loop ends only through a stop";
    // 105 ms is ten rounds of the 10 ms clip plus 5 ms, and time() gives the place within the
    // current round.
    EXPECT_NEAR(source->time(), 0.005f, 0.0011f);

    source->SetMute(true);
    // Emptied so that Left(100) below reads the muted step and not the loop's earlier output.
    capture->samples.clear();
    Step(0.01f);
    EXPECT_TRUE(source->isPlaying()) << "muted sources go on playing";
    EXPECT_FLOAT_EQ(capture->Left(100), 0.0f);
    source->SetMute(false);

    source->Pause();
    const float held = source->time();
    EXPECT_FALSE(source->isPlaying());
    Step(0.05f);
    EXPECT_FLOAT_EQ(source->time(), held) << "a paused source keeps its playhead";
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    capture->samples.clear();
    Step(0.01f);
    EXPECT_FLOAT_EQ(capture->Left(10), 0.0f);
    std::vector<AudioEvent::Kind> kinds;
    for (const auto& e : AudioMixer::Instance().events()) kinds.push_back(e.kind);
    // Neither the loop's wraps nor muting and unmuting leave an event; only the four changes of
    // play state do.
    EXPECT_EQ(kinds, (std::vector<AudioEvent::Kind>{AudioEvent::Kind::Started, AudioEvent::Kind::Paused,
                                                    AudioEvent::Kind::Resumed, AudioEvent::Kind::Stopped}));
    EXPECT_EQ(AudioMixer::Instance().playingSourceCount(), 0);
}

TEST_F(AudioMixerTest, OneShotsPlayOverTheClipAndStopWithIt) {
    auto* source = MakeSource("S", ConstantClip("Bed", 48000, {0.1f}));
    source->Play();
    source->PlayOneShot(ConstantClip("Ping", 240, {0.3f}), 0.5f);
    Step(0.01f);  // 480 frames
    // The bed's 0.1 plus the one-shot's 0.3 at volume scale 0.5 makes 0.25.
    EXPECT_FLOAT_EQ(capture->Left(0), 0.25f);
    EXPECT_FLOAT_EQ(capture->Left(300), 0.1f) << "the one-shot ended at frame 240";
    source->PlayOneShot(ConstantClip("Ping", 240, {0.3f}));
    // The second one-shot has not been mixed yet when the stop comes, so its event carries frame
    // 480, where the step above left the mixer.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(EventLines().back(), "stopped one-shot Ping on S at 480");
}

TEST_F(AudioMixerTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    auto* source = MakeSource("D", ConstantClip("Bell", 48000, {0.1f}));
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "cannot play on the disabled audio source 'D'"));
    source->gameObject()->SetActive(true);
    source->Play();
    ASSERT_TRUE(source->isPlaying());
    // Switching off the component alone, with its object still active, has to stop the source.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Instance().events().back().kind, AudioEvent::Kind::Stopped);
}

TEST_F(AudioMixerTest, ADestroyedSourceLeavesTheMixer) {
    auto* source = MakeSource("X", ConstantClip("Bell", 48000, {0.1f}));
    source->Play();
    // Stop is not called: destroying the object must by itself take the source out of the playing
    // count within two steps.
    engine::Destroy(source->gameObject());
    Step();
    Step();
    EXPECT_EQ(AudioMixer::Instance().playingSourceCount(), 0);
}

// A clip that grows as it plays (a video's sound): past what has come the source is silent and
// holds its place, goes on with what comes next, and ends only once the stream has.
TEST_F(AudioMixerTest, AStreamedClipHoldsAtWhatHasComeAndEndsOnceItsStreamEnds) {
    auto clip = engine::AudioClip::CreateStream("Voice", 1, AudioMixer::SampleRate);
    ASSERT_TRUE(clip);
    const std::vector<float> first(2400, 0.5f);
    clip->Append(first.data(), first.size());
    auto* source = MakeSource("Video", clip);
    source->Play();
    Step(0.1f);  // 4800 frames, half of them past what has come
    EXPECT_FLOAT_EQ(capture->Left(2399), 0.5f);
    EXPECT_FLOAT_EQ(capture->Left(2400), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // The playhead stands at the 2400 frames that had come, although 4800 were mixed; otherwise
    // the next part would lose its beginning.
    EXPECT_EQ(source->timeSamples(), 2400);
    const std::vector<float> next(2400, -0.25f);
    clip->Append(next.data(), next.size());
    clip->EndStream();
    // Playback resumes at mixed frame 4800 with 2400 clip frames left, so it ends at 7200.
    Step(0.1f);
    EXPECT_FLOAT_EQ(capture->Left(4800), -0.25f) << "goes on where it held";
    EXPECT_FLOAT_EQ(capture->Left(7199), -0.25f);
    EXPECT_FLOAT_EQ(capture->Left(7200), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(EventLines().back(), "ended Voice on Video at 7200");

    // Restarted at a later frame (a seek), the clip's place is counted from its start still.
    clip->RestartStream(48000);
    // The appended frames take places 48000 to 50399, so samples() gives 50400 even though only
    // 2400 frames were supplied after the restart.
    clip->Append(first.data(), first.size());
    EXPECT_EQ(clip->samples(), 50400);
    source->SetTime(1.0f);
    EXPECT_EQ(source->timeSamples(), 48000);
    source->Play();
    Step(0.025f);  // 1200 frames
    EXPECT_FLOAT_EQ(capture->Left(capture->frames() - 1), 0.5f);
    EXPECT_EQ(source->timeSamples(), 49200);
    std::vector<float> read(4);
    // Frames 47998 and 47999 lie before the restarted stream's first frame, 48000 and 48001 within
    // it.
    ASSERT_TRUE(clip->GetData(read.data(), 4, 47998));
    EXPECT_EQ(read, (std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f})) << "before its first frame it is silent";
    // The playhead is at 49200, so what is dropped has already been played and the next 1200
    // frames are still there.
    clip->DropBefore(49000);
    EXPECT_EQ(clip->firstSample(), 49000);
    Step(0.025f);
    EXPECT_FLOAT_EQ(capture->Left(capture->frames() - 1), 0.5f);
    EXPECT_EQ(source->timeSamples(), 50400);
    // The playhead has reached the last frame supplied, 50400. The restart undid the earlier
    // EndStream, so the source waits for more instead of ending.
    EXPECT_TRUE(source->isPlaying()) << "it grows again";
}

}  // namespace
