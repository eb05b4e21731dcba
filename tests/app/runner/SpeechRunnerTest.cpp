/*
 * Plays a WAV file as the microphone of a headless run and reads the evaluation scores back out of
 * the captured stderr.
 */
#include "RunnerFixture.h"

#include <string>

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// Gives the integer after the first matching line, or -1 if the text was never scored; stoi stops
// at the first non-digit, so "scored 85" followed by more log yields 85.
int ScoreOf(const std::string& log, const std::string& text) {
    const std::string line = "Speech.Evaluate: " + text + " scored ";
    const auto at = log.find(line);
    return at == std::string::npos ? -1 : std::stoi(log.substr(at + line.size()));
}

// The console's evaluation of what the microphone heard (docs/read-aloud-ma.wav, 马) for three
// texts: its own scores high, the others clearly lower; no recording stays behind.
TEST_F(QuilloraRunnerTest, TheMicrophonesReadingScoresHighestForItsOwnText) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--headless", "--stepped-clock", "--seconds", "8", "--microphone",
                          std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-ma.wav", "--console", "2:Speech.Evaluate 马",
                          "--console", "4:Speech.Evaluate 一", "--console", "6:Speech.Evaluate 大"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const int own = ScoreOf(err, "马");
    EXPECT_GE(own, 70) << err;
    // Rules out the -1 of a missing line, which would pass the next check: with own at 70, the
    // limit is 20.
    EXPECT_GE(ScoreOf(err, "一"), 0) << err;
    EXPECT_LE(ScoreOf(err, "一"), own - 50);
    EXPECT_GE(ScoreOf(err, "大"), 0) << err;
    EXPECT_LE(ScoreOf(err, "大"), own - 30);
    // is_empty throws for a missing path, so the folder must also exist.
    EXPECT_TRUE(std::filesystem::is_empty(root / "data" / "SpeechRecordings"));
}

}  // namespace
