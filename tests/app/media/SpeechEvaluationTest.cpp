#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SpeechEvaluationTest.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/SonelVoiceManager.h"
#include "app/media/SpeechEnergyScore.h"
#include "engine/audio/WavFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "sdk/Backends.h"
#include "sdk/microphone/SignalMicrophone.h"

namespace TB::QL {
namespace {

using testing::Utterance;
using testing::UtteranceClip;

TEST(SpeechEnergyScoreTest, ScoresTheVoicedTimeAgainstTheExpectedLength) {
    struct Case {
        const char* name;
        std::vector<float> heard;
        const char* text;
        int score;
        bool ended;
    };
    const Case cases[] = {
        {"silence", Utterance(1.0f, 0.0f, 0.0f), "马", 0, false},
        {"a click", Utterance(0.2f, 0.04f, 1.0f), "马", 0, false},
        {"one syllable said", Utterance(0.2f, 0.44f, 0.6f), "马", 100, true},
        {"said half as long as expected", Utterance(0.2f, 0.16f, 0.6f), "马", 53, true},
        {"still speaking", Utterance(0.2f, 0.44f, 0.2f), "马", 100, false},
        {"two characters, one syllable's length", Utterance(0.2f, 0.3f, 0.6f), "马车", 50, true},
        {"pinyin counts one syllable", Utterance(0.2f, 0.3f, 0.6f), "ma", 100, true},
        {"held five times too long", Utterance(0.0f, 1.5f, 0.6f), "马", 75, true},
        {"a sound that never stops", Utterance(0.0f, 4.5f, 0.0f), "马", 0, false},
        {"too quiet to count", Utterance(0.2f, 0.44f, 0.6f, 0.01f), "马", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto judgement = SpeechEnergyScore::Judge(c.heard, 16000, c.text);
        EXPECT_EQ(judgement.score, c.score) << judgement.Details();
        EXPECT_EQ(judgement.utteranceEnded, c.ended);
    }
}

class SonelVoiceManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        microphone = sdk::microphone::SignalMicrophone::Current();
        ASSERT_TRUE(microphone);
    }
    static SonelVoiceManager& speech() { return SonelVoiceManager::Instance(); }
    bool Start(const std::string& text = "马") {
        speech().Initialize();
        return speech().StartEvaluation(
            text, [this](const IEvaluationResult& r) { journal.push_back("partial " + std::to_string(r.OveralResult)); },
            [this](const IEvaluationResult& r) {
                journal.push_back("final " + std::to_string(r.OveralResult));
                finalPath = r.VoiceRecordingPath;
            },
            [this](int volume) { loudest = std::max(loudest, volume); },
            [this](const std::string& path) {
                journal.push_back("path");
                recording = path;
            });
    }

    std::shared_ptr<sdk::microphone::SignalMicrophone> microphone;
    std::vector<std::string> journal;
    std::string recording;
    std::string finalPath;
    int loudest = 0;
};

TEST_F(SonelVoiceManagerTest, AnUtteranceFollowedBySilenceEndsTheEvaluationWithItsRecordingKept) {
    microphone->HearClip(UtteranceClip(0.3f, 0.45f, 2.0f));
    ASSERT_TRUE(Start());
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::Status::Evaluating);
    EXPECT_FALSE(Start()) << "one evaluation at a time";
    RunFor(0.6f);
    EXPECT_TRUE(journal.empty()) << "still speaking";
    RunFor(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"partial 100", "path", "final 100"}));
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::Status::Ready);
    EXPECT_GT(loudest, 50);
    EXPECT_EQ(finalPath, recording);

    const std::filesystem::path kept(recording);
    EXPECT_EQ(kept.parent_path(), dataPath() / SonelVoiceManager::RecordingsFolder);
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(kept, bytes));
    engine::WavFile::Sound sound;
    ASSERT_TRUE(engine::WavFile::Decode(bytes, sound));
    EXPECT_EQ(sound.frequency, SonelVoiceManager::RecordingFrequency);
    EXPECT_NEAR(static_cast<float>(sound.frames()) / 16000.0f, 1.3f, 0.1f) << "the recording holds what was heard";

    EXPECT_TRUE(SonelVoiceManager::DeleteRecording(recording));
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(SonelVoiceManagerTest, OnlyItsOwnRecordingsAreDeleted) {
    const auto outside = dataPath() / "Save.json";
    ASSERT_TRUE(engine::AtomicFile::Write(outside, "{}"));
    const auto folder = (dataPath() / SonelVoiceManager::RecordingsFolder).string();
    for (const std::string& path : {outside.string(), folder + "/../Save.json", folder, std::string("/etc/hostname")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(SonelVoiceManager::DeleteRecording(path));
    }
    EXPECT_TRUE(std::filesystem::exists(outside));

    // Names that become data-folder paths stay inside it.
    for (const char* refused : {"", "../Save.json", "/etc/hostname", "SpeechRecordings/../../x.wav", "./a"}) {
        SCOPED_TRACE(refused);
        EXPECT_TRUE(QLRecordPaintingUtil::DataFile(refused).empty());
    }
    EXPECT_EQ(QLRecordPaintingUtil::DataFile("SpeechRecordings/a.wav"), dataPath() / "SpeechRecordings" / "a.wav");
}

TEST_F(SonelVoiceManagerTest, AHeldToneNeverEndsItselfAndScoresZeroWhenStopped) {
    microphone->HearTone(440.0f, 0.5f);
    ASSERT_TRUE(Start());
    RunFor(4.5f);
    EXPECT_TRUE(journal.empty());
    speech().StopEvaluation();
    EXPECT_EQ(journal, (std::vector<std::string>{"path", "final 0"}));
    EXPECT_TRUE(std::filesystem::exists(recording));
}

TEST_F(SonelVoiceManagerTest, ACancelledEvaluationDeliversNothing) {
    microphone->HearClip(UtteranceClip(0.1f, 0.45f, 2.0f));
    ASSERT_TRUE(Start());
    RunFor(0.3f);
    speech().CancelEvaluation();
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::Status::Ready);
    RunFor(2.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(std::filesystem::exists(dataPath() / SonelVoiceManager::RecordingsFolder / "evaluation-1.wav"));
}

TEST_F(SonelVoiceManagerTest, WithoutAMicrophoneTheServiceFails) {
    microphone->SetDevices({});
    speech().Initialize();
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::Status::Failed);
    EXPECT_FALSE(Start());
}

}  // namespace
}  // namespace TB::QL
