/*
 * Drives the recorder through a simulated microphone that hears a prepared clip, and checks the
 * device choice, the cut between marks, the error cases and the live volume. The recorder is used
 * through static calls and keeps its state between them: a recording is started, marked while time
 * runs, and then ended, which hands back the clip or nothing. Because the heard signal is known
 * sample by sample, a kept clip can be traced to its exact position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/media/MicrophoneRecorder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "sdk/microphone/SignalMicrophone.h"

namespace TB::QL::Utils {
namespace {

using Device = sdk::microphone::SignalMicrophone::Device;

// Leaves each test with a current microphone that hears the ramp; a test can replace the clip
// before it starts recording.
class MicrophoneRecorderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        microphone = sdk::microphone::SignalMicrophone::Current();
        ASSERT_TRUE(microphone);
        // A ramp, so a kept stretch shows where it was cut.
        std::vector<float> ramp(44100 * 3);
        // The value at sample i is i / 44100 and starts again at 0 after each second, so a value
        // identifies its position only within one second.
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 44100) / 44100.0f;
        microphone->HearClip(engine::AudioClip::Create("ramp", 1, 44100, ramp));
    }
    std::shared_ptr<sdk::microphone::SignalMicrophone> microphone;
};

TEST_F(MicrophoneRecorderTest, TheDeviceWithTheWidestRangeIsChosenOnce) {
    struct Case {
        std::vector<Device> devices;
        std::string chosen;
        int frequency;
    };
    // The range is maximum minus minimum: 40000 for b against 8000 for a. A device reporting 0 and
    // 0 wins over both, as one without limits. The wanted 44100 Hz is then held to the chosen
    // device's range, which gives 16000 for a alone.
    const Case cases[] = {
        {{{"a", 8000, 16000}, {"b", 8000, 48000}}, "b", 44100},
        {{{"a", 8000, 16000}}, "a", 16000},
        {{{"any", 0, 0}, {"b", 8000, 48000}}, "any", 44100},
    };
    for (const auto& c : cases) {
        // The choice of device outlives a recording, so the static state is cleared for each case.
        // The microphone is fetched again afterwards so that the device list reaches the one now
        // current.
        engine::StaticState::ResetAll();
        microphone = sdk::microphone::SignalMicrophone::Current();
        microphone->SetDevices(c.devices);
        engine::testing::LogCapture log;
        ASSERT_TRUE(MicrophoneRecorder::StartRecord(2));
        EXPECT_EQ(MicrophoneRecorder::DeviceName(), c.chosen);
        EXPECT_EQ(MicrophoneRecorder::Frequency(), c.frequency);
        EXPECT_TRUE(log.Contains(c.chosen + " support frequency is "));
        MicrophoneRecorder::EndRecord(1.0f);
        // This start does not follow a reset, so the choice is not made again. For the case with a
        // alone, the frequency goes from 16000 at the first start to 44100 here.
        ASSERT_TRUE(MicrophoneRecorder::StartRecord(2));
        EXPECT_EQ(MicrophoneRecorder::Frequency(), 44100) << "a later start does not clamp";
        MicrophoneRecorder::EndRecord(1.0f);
    }
}

TEST_F(MicrophoneRecorderTest, TheMarkedStretchIsKeptWithItsEndSampleAndScaled) {
    ASSERT_TRUE(MicrophoneRecorder::StartRecord(3));
    RunFor(0.5f);
    MicrophoneRecorder::MarkStartPosition();
    RunFor(0.5f);
    MicrophoneRecorder::MarkEndPosition();
    const int start = MicrophoneRecorder::StartPosition();
    const int end = MicrophoneRecorder::EndPosition();
    ASSERT_GT(start, 0);
    ASSERT_GT(end, start);
    const auto clip = MicrophoneRecorder::EndRecord(0.5f);
    ASSERT_TRUE(clip);
    // Both marks are included: a start of 22050 and an end of 44100 would keep 22051 samples.
    EXPECT_EQ(clip->samples(), end - start + 1);
    // The argument of EndRecord multiplies each sample, so a start at 22050 would read 0.5 * 0.5 =
    // 0.25. Comparing with position / 44100 works because the stretch lies in the ramp's first
    // second.
    EXPECT_FLOAT_EQ(clip->data().front(), 0.5f * static_cast<float>(start) / 44100.0f);
    // The end mark is the frame the device writes next: the last one kept is the silence there.
    EXPECT_FLOAT_EQ(clip->data()[clip->data().size() - 2], 0.5f * static_cast<float>(end - 1) / 44100.0f);
    EXPECT_FALSE(MicrophoneRecorder::EndRecord(1.0f)) << "nothing is recording now";
}

TEST_F(MicrophoneRecorderTest, OutOfOrderMarksAndAMissingStartGiveNothing) {
    engine::testing::LogCapture log;
    EXPECT_FALSE(MicrophoneRecorder::EndRecord(1.0f));
    EXPECT_TRUE(log.Lines().empty()) << "nothing to end, nothing said";
    // An id of 0 means that no detector was added; real ids differ from it, which the volume test
    // relies on.
    EXPECT_EQ(MicrophoneRecorder::AddRecordDetector([](float, float) {}), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Record hasn't started"));

    ASSERT_TRUE(MicrophoneRecorder::StartRecord(3));
    RunFor(1.0f);
    MicrophoneRecorder::MarkEndPosition();
    // Time has to pass between the two calls so that the start mark really lands after the end
    // mark.
    RunFor(0.5f);
    MicrophoneRecorder::MarkStartPosition();
    EXPECT_FALSE(MicrophoneRecorder::EndRecord(1.0f));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Start position is larger than end position, record result will be null!"));
}

TEST_F(MicrophoneRecorderTest, TheDetectorReportsTheLiveVolumeUntilTheEnd) {
    // A constant level makes mean and peak the same 0.25, so the expected values do not depend on
    // how many samples the detector averages.
    microphone->HearClip(engine::AudioClip::Create("level", 1, 44100, std::vector<float>(44100 * 2, 0.25f)));
    ASSERT_TRUE(MicrophoneRecorder::StartRecord(3));
    std::vector<std::pair<float, float>> heard;
    const int id = MicrophoneRecorder::AddRecordDetector([&](float mean, float peak) { heard.emplace_back(mean, peak); });
    ASSERT_NE(id, 0);
    RunFor(0.2f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().first, 0.25f, 1e-4f);
    EXPECT_NEAR(heard.back().second, 0.25f, 1e-4f);
    MicrophoneRecorder::RemoveRecordDetector(id);
    const auto before = heard.size();
    RunFor(0.1f);
    EXPECT_EQ(heard.size(), before) << "a removed callback hears nothing";
    int later = 0;
    // No time runs between adding this detector and ending the recording, so any call counted
    // later would come from a detector that survived the end.
    MicrophoneRecorder::AddRecordDetector([&](float, float) { ++later; });
    // No marks were set in this recording, and ending it still gives a clip.
    EXPECT_TRUE(MicrophoneRecorder::EndRecord(1.0f));
    RunFor(0.1f);
    EXPECT_EQ(later, 0) << "the detector goes with the recording";
}

}  // namespace
}  // namespace TB::QL::Utils
