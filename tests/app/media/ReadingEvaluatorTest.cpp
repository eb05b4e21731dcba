/*
 * Scores spoken recordings against reference clips and checks the spectrum code the comparison of
 * clips offers. Clips are decoded from the source tree, turned into units of text and mono
 * samples, and handed to the evaluator, which gives one score per unit and an overall one. Most
 * checks compare two scores with a wide margin, so they hold the ranking and leave room for the
 * exact values to move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpeechEvaluationTest.h"
#include "app/media/ReadingEvaluator.h"
#include "app/media/WaveCompareUtils.h"
#include "engine/audio/AudioClip.h"

namespace TB::QL::Utils {
namespace {

// A clip that failed to decode is reported here, but the helper goes on and passes a null pointer
// to UnitOf.
ReadingEvaluator::Unit Mono(const std::shared_ptr<engine::AudioClip>& clip, std::string text = {}) {
    EXPECT_TRUE(clip);
    return ReadingEvaluator::UnitOf(std::move(text), clip.get());
}

ReadingEvaluator::Unit Recording(const std::string& name) {
    return Mono(engine::AudioClip::Decode(testing::SourceFile("docs/" + name)));
}

// The recordings in docs/ are another voice (faster, higher) than the content's references.
TEST(ReadingEvaluatorTest, ARecordingRanksItsOwnTextClearlyAboveOthers) {
    struct Case {
        const char* recording;
        const char* own;
        std::vector<const char*> others;
    };
    const Case cases[] = {
        {"read-aloud-ma.wav", "ma-3", {"yi-1", "re-2n", "shui-3", "ba-3i", "da-4"}},
        {"read-aloud-yi.wav", "yi-1", {"ma-3", "da-4", "re-2n"}},
        {"read-aloud-da.wav", "da-4", {"ma-3", "yi-1", "re-2n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recording);
        const auto heard = Recording(c.recording);
        const auto score = [&](const char* pinyin) {
            const std::vector<ReadingEvaluator::Unit> reference{Mono(testing::PinyinClip(pinyin), pinyin)};
            return ReadingEvaluator::Evaluate(reference, heard.mono, heard.frequency);
        };
        // The margin follows the text's own score: if that is 70, each other syllable may reach 40
        // at most.
        const auto own = score(c.own);
        EXPECT_GE(own.overall, 70);
        ASSERT_EQ(own.units.size(), 1u);
        EXPECT_EQ(own.units[0], own.overall) << "one unit scores as the whole";
        for (const char* other : c.others) EXPECT_LE(score(other).overall, own.overall - 30) << other;
    }
}

TEST(ReadingEvaluatorTest, EachCharacterOfATextIsScoredOnItsOwnStretch) {
    const auto ma = Recording("read-aloud-ma.wav");
    const auto yi = Recording("read-aloud-yi.wav");
    // The samples are joined into one buffer with a single frequency, so both recordings need the
    // same rate.
    ASSERT_EQ(ma.frequency, yi.frequency);
    std::vector<float> both = ma.mono;
    both.insert(both.end(), yi.mono.begin(), yi.mono.end());
    const std::vector<ReadingEvaluator::Unit> maYi{Mono(testing::PinyinClip("ma-3"), "马"), Mono(testing::PinyinClip("yi-1"), "一")};
    const auto inOrder = ReadingEvaluator::Evaluate(maYi, both, ma.frequency);
    ASSERT_EQ(inOrder.units.size(), 2u);
    EXPECT_GE(inOrder.units[0], 45);
    EXPECT_GE(inOrder.units[1], 45);
    // The same two units swapped while the sound stays as it was, so only the order can lower the
    // score.
    const std::vector<ReadingEvaluator::Unit> yiMa{maYi[1], maYi[0]};
    EXPECT_LT(ReadingEvaluator::Evaluate(yiMa, both, ma.frequency).overall, inOrder.overall - 30) << "read in the wrong order";
    // Only 马 said for 马一: the second character is the one that fails.
    const auto half = ReadingEvaluator::Evaluate(maYi, ma.mono, ma.frequency);
    EXPECT_GT(half.units[0], half.units[1] + 30);
    EXPECT_LT(half.overall, inOrder.overall);
}

TEST(ReadingEvaluatorTest, SilenceAndAMissingReferenceScoreZero) {
    // One second of silence at 16 kHz.
    const std::vector<float> quiet(16000, 0.0f);
    const std::vector<ReadingEvaluator::Unit> ma{Mono(testing::PinyinClip("ma-3"), "马")};
    EXPECT_EQ(ReadingEvaluator::Evaluate(ma, quiet, 16000).overall, 0);
    const auto heard = Recording("read-aloud-ma.wav");
    // The unit has a text but no reference samples. The result still carries one entry for it, a
    // zero, so units keeps the length of the reference.
    const std::vector<ReadingEvaluator::Unit> none{ReadingEvaluator::Unit{"马", {}, 16000}};
    const auto result = ReadingEvaluator::Evaluate(none, heard.mono, heard.frequency);
    EXPECT_EQ(result.overall, 0);
    EXPECT_EQ(result.units, std::vector<int>{0});
}

TEST(WaveCompareUtilsTest, SpectraPeakAtTheToneAndIdenticalClipsCompareAsOne) {
    std::vector<float> frame(WaveCompareUtils::FramePoints);
    // At 11025 Hz and 512 points a bin is about 21.53 Hz wide, so 1000 Hz falls at 46.44 and the
    // nearest bin is 46.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * 1000.0 * i / 11025.0));
    const auto spectrum = WaveCompareUtils::FrameSpectrum(frame);
    // The search starts at bin 1 because bin 0 holds 0, which no other bin exceeds; max_element
    // returns the first maximum and would stop there. Subtracting begin() keeps the index counted
    // from bin 0.
    const auto peak = std::max_element(spectrum.begin() + 1, spectrum.end()) - spectrum.begin();
    EXPECT_EQ(peak, 46) << "1000 Hz at 11025 Hz / 512 points";
    EXPECT_FLOAT_EQ(spectrum[0], 0.0f);
    for (const float db : spectrum) EXPECT_LE(db, 0.0f);

    std::vector<float> silent(WaveCompareUtils::FramePoints, 0.0f);
    for (const float db : WaveCompareUtils::FrameSpectrum(silent)) EXPECT_EQ(db, 0.0f) << "0/0 is no number and becomes 0";

    const auto ma = testing::PinyinClip("ma-3");
    EXPECT_FLOAT_EQ(WaveCompareUtils::CompareClip(ma, ma, true), 1.0f);
    EXPECT_FLOAT_EQ(WaveCompareUtils::CompareClip(ma, nullptr, true), 0.0f);
}

}  // namespace
}  // namespace TB::QL::Utils
