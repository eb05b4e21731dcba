/*
 * Drives a character reading through recording, scoring and finishing, with a simulated microphone
 * and a sample speech service in place of real ones. The fixture starts a reading and steps frames
 * until the voice manager evaluates or the finish callback arrives; the tests then check the
 * attempts, the pass score and the clean-up. The pass score and the voice manager are shared by
 * all readings, so the score is reset before each test and each table case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "app/lesson/activities/ReadCharacterStatistic.h"
#include "app/media/SonelVoiceManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "app/media/SpeechEvaluationTest.h"
#include "sdk/microphone/SignalMicrophone.h"

namespace TB::QL::Lesson {
namespace {

using Status = SonelVoiceManager::Status;

TEST(ReadCharacterStatisticTest, ThePassScoreStepsWithinItsFloorAndCeiling) {
    // Inside this test these names hide the Lesson namespace and the Character class.
    enum Op { Lesson, Character, Up, Down };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        int score;
        bool atMin;
    };
    // Each step is 25, cut to the range 2 to 75: from 50, two failures give 25 and then 2 instead
    // of 0, and a pass from there gives 27.
    const Case cases[] = {
        {"a lesson starts at 50", {Lesson}, 50, false},
        {"a pass raises by 25", {Lesson, Up}, 75, false},
        {"never above 75", {Lesson, Up, Up}, 75, false},
        {"failures: 25, then the floor 2", {Lesson, Down, Down}, 2, true},
        {"never below 2", {Lesson, Down, Down, Down}, 2, true},
        {"from the floor a pass gives 27", {Lesson, Down, Down, Up}, 27, false},
        {"a reading starts from at least 25", {Lesson, Down, Down, Character}, 25, false},
        {"a higher score is kept by a reading", {Lesson, Up, Character}, 75, false},
        {"before any lesson a reading starts at 25", {Character}, 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The score is static and would carry over from the previous case; 0 also stands for the
        // state before any lesson, which a reading lifts to 25.
        ReadCharacterStatistic::SetReadPassScore(0);
        for (const Op op : c.ops) {
            switch (op) {
                case Lesson: ReadCharacterStatistic::ResetReadPassScoreForLesson(); break;
                case Character: ReadCharacterStatistic::ResetReadPassScoreForCharacter(); break;
                case Up: ReadCharacterStatistic::IncreaseReadPassScore(); break;
                case Down: ReadCharacterStatistic::DecreaseReadPassScore(); break;
            }
        }
        EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), c.score);
        EXPECT_EQ(ReadCharacterStatistic::IsMinScore(), c.atMin);
    }
}

// A reading without a lesson around it: no utilities holder, so a pass finishes at once.
class ReadCharacterLessonTest : public engine::testing::EngineTest {
protected:
    // The speech SDK has to be installed before the current microphone is fetched. If the
    // microphone is missing, the fatal assertion keeps the test body from running.
    void SetUp() override {
        EngineTest::SetUp();
        testing::InstallSampleSpeechSdk();
        microphone = sdk::microphone::SignalMicrophone::Current();
        ASSERT_TRUE(microphone);
        // Quiet unless a test gives the child a voice.
        microphone->HearClip(testing::UtteranceClip(0.0f, 0.0f, 1.0f));
        ReadCharacterStatistic::ResetReadPassScoreForLesson();
        // Counts the global finish event separately from the callback given to StartActivity, so a
        // test can tell that each fired once.
        auto& finished = Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>();
        finished.Subscribe([this](Core::Activity*) { ++finishEvents; });
    }

    // Initialized but not started; the character is set before InitializeActivity.
    ReadCharacterLesson* Make() {
        auto* object = engine::GameObject::Create("Read");
        auto* reading = object->AddComponent<ReadCharacterLesson>();
        reading->SetCharacter(Character(1, "马", "ma", "ma", 3, "马", {}, {}));
        reading->InitializeActivity();
        return reading;
    }
    ReadCharacterLesson* Start() {
        auto* reading = Make();
        reading->StartActivity([this](Core::IActivity*) { ++finishCalls; });
        return reading;
    }
    static SonelVoiceManager& speech() { return SonelVoiceManager::Instance(); }
    // Steps until an attempt records (true) or `seconds` pass.
    bool UntilRecording(float seconds = 12.0f) {
        // The status is checked before each step, so a recording already under way returns at once
        // without losing a frame.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (speech().CurrentStatus() == Status::Evaluating) return true;
            Step();
        }
        return false;
    }
    // Returns at once if finishCalls is already above 0, so a test that runs several readings must
    // reset the counter between them.
    bool UntilFinished(float seconds = 30.0f) {
        for (float t = 0; t < seconds && finishCalls == 0; t += 1.0f / 60) Step();
        return finishCalls > 0;
    }
    std::vector<std::filesystem::path> Recordings() const {
        std::vector<std::filesystem::path> files;
        const auto folder = dataPath() / SonelVoiceManager::RecordingsFolder;
        // The folder may not exist, and directory_iterator would throw on it; a missing folder
        // counts as no recordings.
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    std::shared_ptr<sdk::microphone::SignalMicrophone> microphone;
    int finishCalls = 0;
    int finishEvents = 0;
};

TEST_F(ReadCharacterLessonTest, ASpokenCharacterPassesRaisesThePassScoreAndLeavesNoRecording) {
    // Replaces the quiet clip from SetUp before the reading starts.
    microphone->HearClip(testing::SpokenMa());
    auto* reading = Start();
    ASSERT_TRUE(UntilRecording());
    EXPECT_TRUE(reading->MusicPaused()) << "the music is off while the child speaks";
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(reading->ReadCount(), 1);
    EXPECT_GT(reading->LastScore(), 50) << "above the starting pass score";
    EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), 75);
    EXPECT_FALSE(reading->MusicPaused());
    EXPECT_TRUE(Recordings().empty()) << "the recording goes with the reading";
    EXPECT_EQ(finishEvents, 1);
}

TEST_F(ReadCharacterLessonTest, SilenceFailsThreeTimesDownToTheFloorAndFinishesWithoutAPass) {
    auto* reading = Start();
    ASSERT_TRUE(UntilRecording());
    // Three attempts without a voice take longer than a spoken one, hence 40 s instead of the
    // default 30.
    EXPECT_TRUE(UntilFinished(40.0f));
    EXPECT_EQ(reading->ReadCount(), 3);
    EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), 2) << "50: 25, 2, 2";
    EXPECT_FALSE(reading->MusicPaused());
    EXPECT_TRUE(Recordings().empty()) << "each attempt's recording is deleted";
    EXPECT_EQ(speech().CurrentStatus(), Status::Ready);
}

// The results the service gives each attempt: partial scores, then a final result or none (the
// attempt then times out).
TEST_F(ReadCharacterLessonTest, AttemptsAreJudgedOnTheirPartialScoresAgainstThePassScore) {
    struct Attempt {
        std::vector<int> partials;
        // When false, no final answer is sent and the attempt must end on a partial score or by
        // timing out.
        bool final;
    };
    struct Case {
        const char* name;
        std::vector<Attempt> attempts;
        int readCount;
        int passScore;
    };
    // In the third case 20 fails against 50, the same 20 fails against 25, and 80 then passes
    // against the floor 2 once the final result arrives, giving 27. In the last case 30 fails
    // against 50, is kept, and passes against the lowered 25, which brings the score back to 50.
    const Case cases[] = {
        {"40 then 60 against 50 passes on the 60", {{{40, 60}, false}}, 1, 75},
        {"a final result with no partial is judged on 0", {{{}, true}, {{}, true}, {{}, true}}, 3, 2},
        {"at the floor 80 does not pass at once; the final result passes on it",
         {{{20}, true}, {{}, true}, {{80}, true}}, 3, 27},
        {"a later final result is judged on the previous attempt's partial", {{{30}, true}, {{}, true}}, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadCharacterStatistic::ResetReadPassScoreForLesson();
        // UntilFinished would otherwise report the previous case's finish as this one's.
        finishCalls = 0;
        auto* reading = Start();
        for (const auto& attempt : c.attempts) {
            ASSERT_TRUE(UntilRecording());
            Step();
            for (const int score : attempt.partials) {
                testing::SendPartialAnswer(score);
                Step();
            }
            // The final answer's own score is 0, so a pass here can come only from the partial
            // scores.
            if (attempt.final) testing::SendFinalAnswer(0);
            // Out of the attempt before looking for the next one.
            for (int i = 0; i < 120 && speech().CurrentStatus() == Status::Evaluating; ++i) Step();
            RunFor(1.0f);
        }
        ASSERT_TRUE(UntilFinished(40.0f));
        EXPECT_EQ(reading->ReadCount(), c.readCount);
        EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), c.passScore);
        // The next case starts a new reading on the same voice manager, so this one is destroyed
        // and given a frame to go.
        engine::Destroy(reading->gameObject());
        Step();
    }
}

TEST_F(ReadCharacterLessonTest, AForcedPassFinishesWithoutRaisingThePassScore) {
    auto* reading = Make();
    reading->StartActivity([this](Core::IActivity*) { ++finishCalls; });
    // Stops the reading's own routine, so that the forced StartRecord alone leads to the finish.
    reading->StopAllCoroutines();
    reading->StartRecord(true);
    ASSERT_TRUE(UntilFinished());
    // Still the starting 50; a spoken pass would have made it 75.
    EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), 50);
}

TEST_F(ReadCharacterLessonTest, ASkipWhileRecordingOrFinishingEndsTheReadingOnceWithTheMusicBack) {
    auto* reading = Start();
    ASSERT_TRUE(UntilRecording());
    reading->Skip();
    EXPECT_EQ(speech().CurrentStatus(), Status::Ready) << "the evaluation is cancelled";
    EXPECT_FALSE(reading->MusicPaused());
    EXPECT_TRUE(reading->Finishing());
    // The skip button again, during the two frames of the finish.
    reading->Skip();
    Step();
    reading->Skip();
    // Long enough for a second finish or a new attempt to show up in the counts below.
    RunFor(3.0f);
    EXPECT_EQ(finishCalls, 1);
    EXPECT_EQ(finishEvents, 1);
    EXPECT_EQ(reading->ReadCount(), 1) << "no further attempt after the skip";
}

TEST_F(ReadCharacterLessonTest, ARefusedPermissionIsAskedForOnlyOnce) {
    // Must come before Start, because the warning is expected on screen as soon as the reading has
    // started.
    speech().SetPermissionGranted(false);
    auto* first = Start();
    EXPECT_TRUE(first->WarningOnScreen());
    RunFor(0.2f);
    EXPECT_FALSE(first->WarningOnScreen());
    EXPECT_EQ(finishCalls, 1) << "refused: finished without attempts";
    EXPECT_EQ(first->ReadCount(), 0);

    // A new object, so the memory of having asked has to outlive the first reading; it is read
    // through the class below.
    auto* second = Start();
    EXPECT_FALSE(second->WarningOnScreen()) << "not asked again";
    RunFor(0.2f);
    // The counter is not reset here: one finish from each reading.
    EXPECT_EQ(finishCalls, 2);
    EXPECT_TRUE(ReadCharacterLesson::PermissionWarningShown());
}

TEST_F(ReadCharacterLessonTest, WithTheServiceUnavailableEachAttemptTimesOut) {
    // Taking the devices away before the start makes the voice manager's start-up fail.
    microphone->SetDevices({});
    auto* reading = Start();
    RunFor(0.2f);
    EXPECT_EQ(speech().CurrentStatus(), Status::Failed) << "three start-up answers of False";
    ASSERT_TRUE(UntilFinished(40.0f));
    // Attempts are counted even though the service has failed, and each lowers the pass score: 50,
    // 25, 2, 2.
    EXPECT_EQ(reading->ReadCount(), 3);
    EXPECT_EQ(ReadCharacterStatistic::ReadPassScore(), 2);
}

}  // namespace
}  // namespace TB::QL::Lesson
