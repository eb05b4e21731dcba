/*
 * Checks a sentence that lights up character by character in time with its voice, its finish
 * report and its replay by a speaker tap. The fixture registers voices of known lengths, so
 * expected moments can be worked out from the trigger. Tests start the behaviour, advance it with
 * RunTo in small fixed frames and compare the marked text. The elapsed time carries over between
 * RunTo calls, so it must go back to 0 when times are to count from a new trigger.
 */
#include "app/lesson/activities/LightUpSentenceBehaviour.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/activities/TapChecker.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using State = LightUpSentenceBehaviour::State;

class LightUpSentenceTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        auto looping = TBCommon::testing::Info("Loop_VO", {2.0f});
        looping->looping = true;
        // The 2.65 s of Sentence_VO are the 0.65 s lead-in plus 2 s of lighting, which gives each
        // of the four non-blank characters 0.5 s. Short_VO is shorter than the lead-in itself.
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer(
            {{TBCommon::testing::Info("Sentence_VO", {2.65f}), TBCommon::testing::Info("Short_VO", {0.3f}), looping}}, "Voices"));
        auto* go = engine::GameObject::Create("Sentence");
        mesh = go->AddComponent<engine::TextMesh>();
        mesh->SetText(sentence);
        speaker = Tappable("Speaker", {3, 0, 0})->GetComponent<Core::TapChecker>();
        light = go->AddComponent<LightUpSentenceBehaviour>();
        light->sentenceTexeMesh = mesh;
        light->speaker = speaker;
        light->SetVO("Sentence_VO");
        light->DoInitialize();
    }

    void Trigger() {
        light->StartInteract([this](Core::FinishListener*) { ++reports; });
    }

    // Runs in 10 ms frames up to `seconds` after the trigger.
    void RunTo(float seconds) {
        // The half frame of margin absorbs the rounding that builds up from adding 0.01 again and
        // again; without it a target such as 0.6 could get one frame too many. The target is a
        // total, not a further wait.
        while (elapsed + 0.005f < seconds) {
            Step(0.01f);
            elapsed += 0.01f;
        }
    }

    const std::string sentence = "我有 书本";
    engine::TextMesh* mesh = nullptr;
    Core::TapChecker* speaker = nullptr;
    LightUpSentenceBehaviour* light = nullptr;
    int reports = 0;
    float elapsed = 0.0f;
};

TEST_F(LightUpSentenceTest, LightsEachCharacterInTimeWithTheVoiceAfterTheLeadIn) {
    Trigger();
    EXPECT_EQ(light->CurrentState(), State::PlayingLightUp);
    EXPECT_EQ(Count("Sentence_VO"), 1);
    // (time after the trigger, the text shown): 0.65 s of lead-in, 2 s over four characters, the
    // blank a seventh of a character's time.
    const float step = 0.5f, blank = 0.5f / 7.0f;
    // The marks fall at 0.65 s, 1.15 s, 1.65 s for the blank, then about 1.72 s and 2.22 s, and
    // the rows after the first look 0.05 s later to stay clear of the frame edge. The blank's time
    // comes on top of the voice's 2 s, so the finish is near 2.72 s.
    const std::vector<std::pair<float, std::string>> frames = {
        {0.6f, sentence},
        {0.7f, "<color=#256E9E>我</color>有 书本"},
        {0.65f + step + 0.05f, "<color=#256E9E>我有</color> 书本"},
        {0.65f + 2 * step + blank + 0.05f, "<color=#256E9E>我有 书</color>本"},
        {0.65f + 3 * step + blank + 0.05f, "<color=#256E9E>我有 书本</color>"},
    };
    for (const auto& [at, text] : frames) {
        RunTo(at);
        EXPECT_EQ(mesh->text(), text) << "at " << at;
    }
    EXPECT_EQ(light->RealCharacterCount(), 4);
    EXPECT_FLOAT_EQ(light->CharacterInterval(), 0.5f);
    EXPECT_FLOAT_EQ(light->SpaceInterval(), blank);
    EXPECT_EQ(reports, 0);
    RunTo(0.65f + 4 * step + blank - 0.02f);
    EXPECT_EQ(reports, 0) << "the last character still has its time";
    RunTo(0.65f + 4 * step + blank + 0.03f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(light->CurrentState(), State::LightUp);
}

TEST_F(LightUpSentenceTest, ATriggerWhileLightingUpStartsAgainFromTheBeginning) {
    light->playType = Core::FinishListener::PlayType::Once;
    Trigger();
    RunTo(1.0f);
    ASSERT_NE(mesh->text(), sentence);
    Trigger();
    EXPECT_EQ(mesh->text(), sentence) << "the marks go at once";
    EXPECT_EQ(Count("Sentence_VO"), 2);
    elapsed = 0.0f;
    // At 1.6 s from the second trigger two characters are lit. Counted from the first it would be
    // 2.6 s, and the whole sentence would be coloured.
    RunTo(1.6f);
    EXPECT_EQ(mesh->text(), "<color=#256E9E>我有</color> 书本") << "timed from the second trigger";
    RunTo(2.8f);
    EXPECT_EQ(light->CurrentState(), State::LightUp);
}

TEST_F(LightUpSentenceTest, VoicesWithoutTimeOfTheirOwn) {
    struct Case {
        const char* vo;
        float reportedBy;  // seconds after the trigger; 0 is within the trigger itself
    };
    // Short_VO leaves 0.3 - 0.65 = -0.35 s to share out, and a looping or unknown voice counts as
    // having no time to divide, so after the lead-in there is no wait between characters.
    for (const Case& c : {Case{"", 0.0f}, Case{"Short_VO", 0.7f}, Case{"Loop_VO", 0.7f}, Case{"Missing_VO", 0.7f}}) {
        SCOPED_TRACE(c.vo);
        light->BreakBehaviour();
        light->Stop();
        light->Reset();
        light->SetVO(c.vo);
        reports = 0;
        elapsed = 0.0f;
        Trigger();
        if (c.reportedBy == 0.0f) {
            EXPECT_EQ(reports, 1) << "no voice: finished at once";
            EXPECT_EQ(light->CurrentState(), State::Ready);
            continue;
        }
        EXPECT_EQ(reports, 0);
        // Negative or zero intervals wait nothing: the whole sentence lights when the lead-in ends.
        RunTo(c.reportedBy);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(mesh->text(), "<color=#256E9E>我有 书本</color>");
    }
}

TEST_F(LightUpSentenceTest, TheSpeakerReplaysOnlyOnceLitUpAndReportsNothing) {
    int taps = 0;
    light->OnSpeakerTap.Add([&taps] { ++taps; });
    Trigger();
    RunTo(1.0f);
    speaker->OnTouch();
    EXPECT_EQ(taps, 0) << "ignored while it still plays";
    EXPECT_EQ(Count("Sentence_VO"), 1);
    RunTo(2.8f);
    ASSERT_EQ(light->CurrentState(), State::LightUp);
    speaker->OnTouch();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(mesh->text(), sentence);
    EXPECT_EQ(light->CurrentState(), State::PlayingLightUp);
    EXPECT_EQ(Count("Sentence_VO"), 2);
    // The replay began at about 2.8 s and takes about 2.72 s again, so it is over before 5.6 s.
    RunTo(6.0f);
    EXPECT_EQ(light->CurrentState(), State::LightUp);
    EXPECT_EQ(reports, 1) << "a replay is not a second finish";
}

TEST_F(LightUpSentenceTest, StopKeepsTheTextAndState) {
    Trigger();
    RunTo(1.0f);
    const std::string shown = mesh->text();
    light->Stop();
    // Well past the 2.72 s at which a run left alone finishes, so a timer that survived Stop would
    // show as changed text or a report.
    RunTo(4.0f);
    EXPECT_EQ(mesh->text(), shown);
    EXPECT_EQ(light->CurrentState(), State::PlayingLightUp);
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace TB::QL::Lesson
