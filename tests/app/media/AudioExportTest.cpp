/*
 * Joins generated tones into one clip, saves joins and recorded WAV files as MP3, and decodes the
 * results to compare their lengths. Most checks count frames, so the inputs are built with known
 * stretches of silence whose removal shows up as an exact difference. Saving a join runs apart
 * from the join itself: the combined clip comes back first, and the file may be read only after
 * the wait on Saving(). File names and sample conversion are tested by themselves, without the
 * data folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/media/AudioCombiner.h"
#include "app/media/MP3Encoder.h"
#include "app/media/QLRecordSoundUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

// Samples are interleaved by frame, with the same value in each channel. The 0.01 offset keeps the
// first frame, where the sine is 0, from being exactly zero; without it the join could take that
// frame for silence and the frame counts below would shift.
std::vector<float> Sine(int frames, int channels, float hz = 440.0f, int rate = 16000) {
    std::vector<float> values(static_cast<std::size_t>(frames * channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            values[static_cast<std::size_t>(f * channels + c)] = 0.5f * std::sin(2.0f * 3.14159265f * hz * f / rate) + 0.01f;
    return values;
}

class AudioExportTest : public engine::testing::EngineTest {};

TEST_F(AudioExportTest, JoiningCutsTheSilenceBetweenClipsOnly) {
    auto second = Sine(4000, 1);
    // These 1000 zero frames lead a clip that follows another, so they lie between clips and are
    // cut: 4000 - 1000 = 3000.
    std::fill(second.begin(), second.begin() + 1000, 0.0f);
    auto tail = Sine(2000, 1);
    // This silence ends the last clip, with nothing after it to join, so all 2000 frames stay in
    // the count.
    std::fill(tail.end() - 500, tail.end(), 0.0f);
    std::vector<std::shared_ptr<engine::AudioClip>> mono{engine::AudioClip::Create("a", 1, 16000, Sine(3000, 1)),
                                                        engine::AudioClip::Create("b", 1, 16000, second),
                                                        engine::AudioClip::Create("c", 1, 16000, tail)};
    AudioCombiner combiner;
    const auto joined = combiner.GetCombinedAudio(mono, "", false, {});
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->samples(), 3000 + 3000 + 2000) << "the last clip keeps its trailing silence";
    EXPECT_EQ(joined->name(), "a");
    // With false as the third argument the source list is left as it was; the stereo call below
    // passes true and finds its list emptied.
    EXPECT_EQ(mono.size(), 3u);

    // Stereo, not last: a last sound value on the left channel drops that final frame.
    auto left = Sine(100, 2);
    // Only the right value of frame 99 becomes zero. The last sounding value is then index 198,
    // and 198 / 2 = 99 frames are kept although the left channel still sounds in the frame that
    // goes.
    left.back() = 0.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> stereo{engine::AudioClip::Create("l", 2, 16000, left),
                                                          engine::AudioClip::Create("r", 2, 16000, Sine(50, 2))};
    const auto both = combiner.GetCombinedAudio(stereo, "", true, [](const std::string&) {});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->samples(), 99 + 50);
    EXPECT_EQ(both->channels(), 2);
    EXPECT_TRUE(stereo.empty()) << "the sources are let go";
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "x")) << "no tag, no file";
}

TEST_F(AudioExportTest, AJoinSavedAsMp3DecodesBackToItsLength) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips{engine::AudioClip::Create("a", 1, 16000, Sine(16000, 1)),
                                                          engine::AudioClip::Create("b", 1, 16000, Sine(8000, 1))};
    AudioCombiner combiner;
    std::string saved;
    // The callback writes to a local by reference, so that local has to outlive the save; the wait
    // below also has to come before the path is read.
    const auto joined = combiner.GetCombinedAudio(clips, "Recordings", false, [&](const std::string& path) { saved = path; });
    ASSERT_TRUE(joined);
    combiner.Saving().wait();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::filesystem::path(saved).parent_path(), dataPath() / "Recordings");
    EXPECT_EQ(std::filesystem::path(saved).extension(), ".mp3");
    const auto back = engine::AudioClip::Decode(saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frequency(), 16000);
    // 16000 + 8000 frames at 16000 Hz make 1.5 s. The tolerance of 0.1 s is 1600 frames, while an
    // MP3 frame at this rate holds 576, so encoder padding fits but a lost clip does not.
    EXPECT_NEAR(back->length(), 1.5f, 0.1f) << "an MP3 frame of padding at most";
    // The name with .part must be gone once the save has finished, leaving just the complete file.
    EXPECT_FALSE(std::filesystem::exists(saved + ".part"));
}

TEST(AudioCombinerTest, FilesAreNamedByTheTwelveHourClock) {
    using namespace std::chrono;
    // Adds the time of day to a local date, so the result does not depend on the time zone of the
    // machine running the test.
    const auto at = [](int h, int m, int s) {
        return LocalDateTime(local_days{2026y / 12 / 31}.time_since_epoch() + hours(h) + minutes(m) + seconds(s));
    };
    // Hour 13 is written as 01 and, in the next check, hour 0 as 12; each field is padded to two
    // digits.
    EXPECT_EQ(AudioCombiner::FileName(at(13, 5, 9)), "2026-12-31_01-05-09.mp3");
    EXPECT_EQ(AudioCombiner::FileName(at(0, 0, 0)), "2026-12-31_12-00-00.mp3");
}

TEST(MP3EncoderTest, LoudSamplesSaturateInsteadOfWrapping) {
    // The scale is 32767 on both sides: 1.5 would give about 49150 and is held at 32767, and the
    // negative limit is -32767, not -32768. For 0.5 the product is 16383.5, which loses its
    // fraction.
    EXPECT_EQ(MP3Encoder::ToPcm16(1.5f), 32767);
    EXPECT_EQ(MP3Encoder::ToPcm16(-1.5f), -32767);
    EXPECT_EQ(MP3Encoder::ToPcm16(0.5f), 16383) << "cut toward zero";
    std::string error;
    // The refusal must come with a reason, so the message is searched for the channel count
    // instead of relying on the false result alone.
    EXPECT_FALSE(MP3Encoder::Encode(std::vector<float>(10), 16000, 3, "/tmp/never.mp3", 128, &error));
    EXPECT_NE(error.find("3 channels"), std::string::npos);
}

TEST_F(AudioExportTest, ARecordedWavBecomesAnMp3AndABadOneIsRefused) {
    engine::WavFile::Sound sound;
    sound.frequency = 16000;
    // 16000 values at 16000 Hz count as one second of a single channel, which is the length
    // expected from the MP3 below.
    sound.samples = Sine(16000, 1);
    const auto wav = dataPath() / "heard.wav";
    ASSERT_TRUE(engine::AtomicFile::Write(wav, engine::WavFile::Encode(sound)));
    // The folder is given relative to the data folder and is not created by this test. The
    // returned path is the finished file; an empty path means failure, as the refused cases below
    // show.
    const auto mp3 = QLRecordSoundUtil::Instance().SaveSoundToLocal(wav.string(), "Sounds/Kept", "heard.mp3");
    ASSERT_EQ(mp3, dataPath() / "Sounds/Kept/heard.mp3");
    const auto back = engine::AudioClip::Decode(mp3);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->length(), 1.0f, 0.1f);
    QLRecordSoundUtil::DeleteFile(mp3.string());
    EXPECT_FALSE(std::filesystem::exists(mp3));

    // Overwrites the same WAV with text that starts with the right four letters, so a check of the
    // opening tag alone would not be enough to refuse it.
    ASSERT_TRUE(engine::AtomicFile::Write(wav, std::string("RIFF nonsense")));
    std::string error;
    EXPECT_TRUE(QLRecordSoundUtil::Instance().SaveSoundToLocal(wav.string(), "Sounds", "bad.mp3", &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(QLRecordSoundUtil::Instance().SaveSoundToLocal(wav.string(), "..", "x.mp3", &error).empty()) << "outside the data folder";
}

}  // namespace
}  // namespace TB::QL::Utils
