/*
 * Records from the signal microphone through the interface that `Backends` hands out, with time
 * moved on by `Step`. The number of frames written follows from the time stepped and the clip's
 * rate, so positions can be checked exactly. The source is a tone unless a file is given through
 * `SignalMicrophone::Current`, and a clip either stops when full or wraps. The remaining tests
 * cover refused recordings and a microphone installed in place of this one.
 */
#include "sdk/microphone/SignalMicrophone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/WavFileWriter.h"
#include "engine/testing/EngineTest.h"
#include "sdk/Backends.h"

namespace {

using sdk::microphone::CaptureClip;
using sdk::microphone::SignalMicrophone;

class SignalMicrophoneTest : public engine::testing::EngineTest {
protected:
    // The app reaches the microphone only through the interface.
    static std::shared_ptr<sdk::microphone::Microphone> Microphone() { return sdk::Backends::Microphone(); }
    // Copies the whole clip from its first frame, one float for each channel of each frame. The
    // part not recorded yet is included and reads as zero, which the tests use to see where the
    // recording ends.
    static std::vector<float> Samples(const CaptureClip& clip) {
        std::vector<float> samples(static_cast<size_t>(clip.samples() * clip.channels()));
        clip.GetData(samples.data(), clip.samples(), 0);
        return samples;
    }
};

TEST_F(SignalMicrophoneTest, ARecordingHoldsTheToneOfTheTimeThatPassedAndStopsWhenItsClipIsFull) {
    EXPECT_EQ(Microphone()->devices(), std::vector<std::string>{SignalMicrophone::DefaultDeviceName});
    // Starting at -1 shows that the call really writes the zeros expected below.
    int minFrequency = -1;
    int maxFrequency = -1;
    Microphone()->GetDeviceCaps(SignalMicrophone::DefaultDeviceName, minFrequency, maxFrequency);
    EXPECT_EQ(minFrequency, 0);
    EXPECT_EQ(maxFrequency, 0);

    const auto clip = Microphone()->Start("", false, 1, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 8000);
    EXPECT_EQ(Microphone()->GetPosition(""), 0);
    // An eighth of a second is exact in binary, so the steps add up without rounding: 0.25 s at
    // 8000 Hz is exactly 2000 frames.
    Step(0.125f);
    Step(0.125f);
    EXPECT_TRUE(Microphone()->IsRecording(SignalMicrophone::DefaultDeviceName));
    EXPECT_EQ(Microphone()->GetPosition(""), 2000);
    const auto samples = Samples(*clip);
    // Two frames near the start and the last one recorded: the tone must begin at phase zero and
    // run on unbroken across the two steps, with a peak of 0.5.
    for (const int frame : {1, 7, 1999}) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(samples[static_cast<size_t>(frame)], 0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * frame / 8000.0), 1e-4);
    }
    EXPECT_EQ(samples[2000], 0.0f) << "not heard yet";

    // With the two steps above this makes 1.125 s, more than the clip's one second, so the
    // recording has to end by itself.
    for (int i = 0; i < 7; ++i) Step(0.125f);
    EXPECT_FALSE(Microphone()->IsRecording("")) << "a clip that does not loop ends its recording when full";
    // The microphone's position falls back to 0 once nothing records, so a finished recording is
    // told by the clip's `full`, not by the position.
    EXPECT_EQ(Microphone()->GetPosition(""), 0);
    EXPECT_TRUE(clip->full());
    // The last frame is 439.945 periods into the tone, not at a zero crossing, so a zero here
    // would mean that the end was never written.
    EXPECT_NE(Samples(*clip)[7999], 0.0f);
}

TEST_F(SignalMicrophoneTest, ALoopingRecordingWrapsUntilItEnds) {
    const auto clip = Microphone()->Start(SignalMicrophone::DefaultDeviceName, true, 1, 4000);
    ASSERT_NE(clip, nullptr);
    // Twelve steps are 1.5 s, or 6000 frames at 4000 Hz; the buffer holds 4000, so writing has
    // wrapped once and stands at 2000.
    for (int i = 0; i < 12; ++i) Step(0.125f);
    EXPECT_TRUE(Microphone()->IsRecording(""));
    EXPECT_EQ(Microphone()->GetPosition(""), 2000) << "1.5 s into a 1 s buffer";
    Microphone()->End("");
    EXPECT_FALSE(Microphone()->IsRecording(""));
    EXPECT_EQ(Microphone()->GetPosition(""), 0);
    Step(0.125f);
    // The clip keeps its own write position after `End`, while the microphone answers 0 for a
    // device that no longer records.
    EXPECT_EQ(clip->position(), 2000) << "nothing is written after End";
}

TEST_F(SignalMicrophoneTest, WhatAFileSaysIsRecordedAtTheClipsRateThenSilence) {
    const auto file = dataPath() / "voice.wav";
    {
        // The writer is closed before the microphone is given the file, and the test stops if
        // closing fails.
        auto writer = engine::WavFileWriter::Open(file, 8000, 2);
        ASSERT_NE(writer, nullptr);
        std::vector<float> stereo;
        for (int i = 0; i < 800; ++i) {  // 0.1 s, the two channels apart
            // The channels differ so that mixing shows: the mean of 0.25 and 0.75 is 0.5, a value
            // neither channel has alone.
            stereo.push_back(0.25f);
            stereo.push_back(0.75f);
        }
        writer->Write(stereo.data(), 800);
        ASSERT_TRUE(writer->Close());
    }
    ASSERT_TRUE(SignalMicrophone::Current()->HearFile(file));
    // The clip runs at twice the file's rate, so the file's 800 frames fill 1600 frames of the
    // clip, 0 to 1599.
    const auto clip = Microphone()->Start("", false, 1, 16000);
    ASSERT_NE(clip, nullptr);
    // This records 2000 frames, 400 more than the file can fill; the position goes on counting
    // through the silence.
    Step(0.125f);
    const auto samples = Samples(*clip);
    EXPECT_NEAR(samples[0], 0.5f, 1e-3) << "the channels are mixed";
    EXPECT_NEAR(samples[1599], 0.5f, 1e-3) << "0.1 s at the clip's own rate";
    EXPECT_EQ(samples[1600], 0.0f) << "then silence";
    EXPECT_EQ(Microphone()->GetPosition(""), 2000);

    EXPECT_FALSE(SignalMicrophone::Current()->HearFile(dataPath() / "missing.wav"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Microphone: cannot hear"));
}

TEST_F(SignalMicrophoneTest, WhatCannotRecordAnswersNullWithTheReason) {
    // Each device is given as its name, lowest rate and highest rate, and their order matters: the
    // first is the default.
    SignalMicrophone::Current()->SetDevices({{"Front", 8000, 16000}, {"Back", 8000, 48000}});
    int minFrequency = 0;
    int maxFrequency = 0;
    Microphone()->GetDeviceCaps("Back", minFrequency, maxFrequency);
    EXPECT_EQ(maxFrequency, 48000);
    // Each case is wrong in a single respect: an unknown name, no length or no rate. The reasons
    // differ from one another, so an error left in the log by an earlier case cannot satisfy a
    // later one.
    const struct {
        const char* device;
        int seconds;
        int frequency;
        const char* reason;
    } cases[] = {
        {"Side", 1, 8000, "there is no microphone named \"Side\""},
        {"Front", 0, 8000, "cannot record 0 s at 8000 Hz"},
        {"Front", 1, 0, "cannot record 1 s at 0 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(Microphone()->Start(c.device, false, c.seconds, c.frequency), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.reason));
    }
    EXPECT_NE(Microphone()->Start("", false, 1, 8000), nullptr) << "the default device is the first";
    EXPECT_TRUE(Microphone()->IsRecording("Front"));

    SignalMicrophone::Current()->SetDevices({});
    EXPECT_EQ(Microphone()->Start("", false, 1, 8000), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Microphone: there is no microphone"));
}

TEST_F(SignalMicrophoneTest, AnInstalledMicrophoneTakesEveryCallUntilNullPutsTheStandInBack) {
    // Notes the starts and ends it is given and does no recording; `Start` answers an empty clip
    // of seconds times frequency frames, 48000 in this test.
    struct OneDevice : sdk::microphone::Microphone {
        std::vector<std::string> calls;
        std::vector<std::string> devices() override { return {"USB"}; }
        void GetDeviceCaps(const std::string&, int& minFrequency, int& maxFrequency) override {
            minFrequency = maxFrequency = 48000;
        }
        std::shared_ptr<CaptureClip> Start(const std::string& device, bool, int seconds, int frequency) override {
            calls.push_back("start " + device);
            return std::make_shared<CaptureClip>(device, 1, frequency, seconds * frequency, false);
        }
        bool IsRecording(const std::string&) override { return false; }
        int GetPosition(const std::string&) override { return 0; }
        void End(const std::string& device) override { calls.push_back("end " + device); }
    };
    auto installed = std::make_shared<OneDevice>();
    sdk::Backends::Install(installed);
    EXPECT_EQ(Microphone()->devices(), std::vector<std::string>{"USB"});
    EXPECT_NE(Microphone()->Start("USB", false, 1, 48000), nullptr);
    Microphone()->End("USB");
    // The order counts as well as the content: both calls must reach the installed microphone,
    // start before end.
    EXPECT_EQ(installed->calls, (std::vector<std::string>{"start USB", "end USB"}));
    EXPECT_EQ(SignalMicrophone::Current(), nullptr);

    // The null is typed as a microphone, so only that backend is asked to go back to its default.
    sdk::Backends::Install(std::shared_ptr<sdk::microphone::Microphone>());
    EXPECT_NE(SignalMicrophone::Current(), nullptr) << "null puts the stand-in back";
}

}  // namespace
