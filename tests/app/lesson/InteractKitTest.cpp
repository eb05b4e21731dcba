/*
 * Plays the interactive kit with simulated fingers and stepped frames, first through a bare probe
 * that reports right and wrong answers directly, then through real tap objects. Results arrive in
 * separate logs: the probe's `asked` holds what the base class requested, `answers` holds what the
 * challenge callbacks heard, and the fixture's `journal` holds the finish events. The order of
 * entries in these logs is what most checks rest on. An activity is configured first, then
 * initialized, then started, and time moves only when a test steps frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/TapCollider.h"

namespace TB::QL::Lesson {
namespace {

using State = GeneralInteractActivity::State;

// The least interactive activity: it notes what the kit asks of it and lets a test answer.
class ProbeActivity : public GeneralInteractActivity {
public:
    // Requests in the order they came, so back() is the latest one and a count shows whether a
    // request was repeated.
    std::vector<std::string> asked;
    // These three pass straight on to the base class, so a test can report an answer or a finish
    // without placing any object or touch.
    void Right() { DoCorrectInteract(); }
    void Wrong() { DoWrongInteract(); }
    void Finish() { DoFinish(); }

protected:
    void ToggleBasicHint(bool on) override { asked.push_back(on ? "basic on" : "basic off"); }
    void ShowInteractHint() override { asked.push_back("nudge"); }
    void ToggleShowAnswer(bool on) override { asked.push_back(on ? "answer on" : "answer off"); }
    // Ends the activity in the same call that records the request, so the touch that triggers it
    // leads directly to a finish event.
    void AutoFinish() override {
        asked.push_back("auto finish");
        DoFinish();
    }
    void ToggleInteracts(bool on) override { asked.push_back(on ? "input on" : "input off"); }
    // Leaves no entry in `asked`, so enabling or disabling never shifts the entries that tests
    // look up with back().
    void DoToggleEnable(bool) override {}

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity)
};

class InteractKitTest : public testing::KitTest {
protected:
    // Sets the fields before InitializeActivity and stops short of StartActivity, so a test can
    // still change a setting or check what an activity does before its start.
    ProbeActivity* MakeProbe() {
        auto* probe = engine::GameObject::Create("Probe")->AddComponent<ProbeActivity>();
        probe->hintVO = "Hint_VO";
        probe->rewardType = LessonUtils::RewardFXType::Middle;
        probe->InitializeActivity();
        return probe;
    }
    // Compares whole strings, so "answer on" and "answer off" are counted apart.
    static int Times(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// Walks the ladder Hint, ShowAnswer, MonkeyMode. Three wrong answers climb one step and each climb
// starts a new count, so from Hint the third wrong shows the answer and the sixth hands over to
// the monkey.
TEST_F(InteractKitTest, ThreeWrongsShowTheAnswerThreeMoreLetTheMonkeyFinishAndARightOneGoesBackToHint) {
    auto* probe = MakeProbe();
    probe->enableInteractHint = false;  // no routine: nothing clears the count between answers
    probe->StartActivity({});
    ASSERT_EQ(probe->CurrentState(), State::Hint);

    probe->Wrong();
    probe->Wrong();
    EXPECT_EQ(probe->CurrentState(), State::Hint);
    probe->Wrong();
    EXPECT_EQ(probe->CurrentState(), State::ShowAnswer);
    EXPECT_EQ(probe->asked.back(), "answer on");
    EXPECT_EQ(probe->WrongCount(), 0);

    // One wrong answer first brings the count to 1, so the zero checked below proves that the
    // right answer cleared it and not that it was zero already.
    probe->Wrong();
    probe->Right();
    EXPECT_EQ(probe->CurrentState(), State::Hint) << "a right answer goes back to Hint";
    EXPECT_EQ(Times(probe->asked, "answer off"), 1) << "and hides the answer";
    EXPECT_EQ(probe->WrongCount(), 0) << "and starts the count again";

    // Back in Hint the full three are needed again; the wrong answer given before the right one no
    // longer counts.
    for (int i = 0; i < 3; ++i) probe->Wrong();
    EXPECT_EQ(probe->CurrentState(), State::ShowAnswer);
    for (int i = 0; i < 3; ++i) probe->Wrong();
    EXPECT_EQ(probe->CurrentState(), State::MonkeyMode);
    EXPECT_EQ(probe->asked.back(), "input off");
    for (int i = 0; i < 3; ++i) probe->Wrong();
    EXPECT_EQ(probe->CurrentState(), State::MonkeyMode) << "no step beyond the monkey";

    // The next touch anywhere completes it, without the default reward.
    Down(0, {4, 4, 0});
    // The touch needs a frame of its own between down and up, or the activity would have no step
    // in which to see the finger.
    Step();
    Up(0);
    Step();
    EXPECT_EQ(Times(probe->asked, "auto finish"), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Probe"}) << "finished at once: no reward to wait for";
    Down(0, {4, 4, 0});
    Step();
    EXPECT_EQ(Times(probe->asked, "auto finish"), 1) << "the touch is listened to once";
}

// Guards DoFinish from both sides: a call before StartActivity is dropped, and repeated calls
// during or after the reward add no second finish event.
TEST_F(InteractKitTest, AnActivityFinishesOnceAndNotBeforeItStarted) {
    auto* probe = MakeProbe();
    probe->Finish();
    EXPECT_TRUE(journal.empty()) << "not started: nothing to finish";

    probe->StartActivity({});
    probe->Finish();
    // The second call falls into the reward that the first one began and must neither cut it short
    // nor queue another.
    probe->Finish();
    EXPECT_TRUE(journal.empty()) << "the reward plays first";
    // 0.7 s outlasts the middle reward of 0.6 s, so the finish event is out before the third call.
    RunFor(0.7f);
    probe->Finish();
    // Waits a whole reward again: if the late call had started a new one, its finish would now
    // stand in the journal as a second entry.
    RunFor(0.7f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Probe"}) << "a skip and the flow both asking finish it once";
}

// Follows the routine on one clock: nudges fall at 5, 10 and 15 s and the voice at 0 and 15 s. The
// stops at 4.9, 5.1 and 15.1 s lie just beside those moments, which leaves room for frame
// rounding.
TEST_F(InteractKitTest, TheHintRoutineNudgesEveryFiveSecondsAndRepeatsTheVoiceEveryFifteen) {
    auto* probe = MakeProbe();
    probe->StartActivity({});
    EXPECT_EQ(Count("Hint_VO"), 1) << "on start";
    RunFor(4.9f);
    EXPECT_EQ(Times(probe->asked, "nudge"), 0);
    RunFor(0.2f);
    EXPECT_EQ(Times(probe->asked, "nudge"), 1);
    RunFor(10.0f);
    EXPECT_EQ(Times(probe->asked, "nudge"), 3);
    EXPECT_EQ(Count("Hint_VO"), 2) << "15 s after the routine started";

    probe->Wrong();  // stops the routine and clears the count
    EXPECT_FALSE(probe->HintRoutineRunning());
    // The clock goes from 15.1 to 21.1 s, past the 20 s mark where a running routine would have
    // nudged a fourth time.
    RunFor(6.0f);
    EXPECT_EQ(Times(probe->asked, "nudge"), 3);
}

// --- the tap activity ------------------------------------------------------------------------

class TapActivityTest : public testing::KitTest {
protected:
    // Needs Make() first, because the object is added to the current activity's list. The visual
    // is a child with its own transform, so it can breathe, shake and shrink without scaling the
    // object that carries the collider.
    GeneralTapObject* Object(const std::string& name, engine::Vector3 at, bool correct, bool visual = true) {
        auto* go = Tappable(name, at);
        auto* object = go->AddComponent<GeneralTapObject>();
        object->correct = correct;
        if (visual) object->hintVisual = engine::GameObject::Create(name + "Visual", go->transform())->transform();
        activity->tapObjects.push_back(object);
        return object;
    }

    // Both callbacks write to one list, so a test can check that the outcome of the question comes
    // after the answer that caused it.
    void Make(InteractPlayType playType = InteractPlayType::UntilCorrect) {
        activity = engine::GameObject::Create("Tap")->AddComponent<GeneralTapActivity>();
        activity->playType = playType;
        activity->hintVO = "Hint_VO";
        activity->rewardType = LessonUtils::RewardFXType::Middle;
        activity->SetChallengeCallback([this](const Character&, bool right) { answers.push_back(right ? "right" : "wrong"); },
                                       [this](bool solved) { answers.push_back(solved ? "solved" : "failed"); });
    }

    // Objects have to be in the list by now, since initialization counts the correct ones. The
    // extra frame lets the start settle before the first tap.
    void Start() {
        activity->InitializeActivity();
        activity->StartActivity({});
        Step();
    }

    GeneralTapActivity* activity = nullptr;
    std::vector<std::string> answers;
};

TEST_F(TapActivityTest, AWrongTapGetsFeedbackAndPuffsAwayAndTheRightOneFinishesAfterTheReward) {
    Make();
    // Added first so that it is tapObjects[0], which is how the test gets hold of it below.
    Object("Wrong", {-2, 0, 0}, false);
    auto* right = Object("Right", {2, 0, 0}, true);
    auto* wrong = activity->tapObjects[0].get();
    Start();
    EXPECT_TRUE(wrong->InHint() && right->InHint()) << "both breathe as the standing hint";

    Tap({-2, 0, 0});
    EXPECT_EQ(answers, std::vector<std::string>{"wrong"});
    EXPECT_EQ(Count("QL_SFX_TapWrong"), 1);
    EXPECT_TRUE(wrong->IsTriggered());
    EXPECT_FALSE(wrong->InHint());
    // 1.2 s covers the shake and the shrink together; only the end scale is checked, not the
    // moments between.
    RunFor(1.2f);
    EXPECT_NEAR(wrong->hintVisual->localScale().x, 0.0f, 1e-3f) << "shaken, then shrunk to nothing";
    EXPECT_TRUE(journal.empty()) << "UntilCorrect goes on";

    Tap({-2, 0, 0});
    EXPECT_EQ(answers.size(), 1u) << "its checkers are off: the tap never reaches it";

    Tap({2, 0, 0});
    EXPECT_EQ(answers, (std::vector<std::string>{"wrong", "right", "solved"}));
    EXPECT_EQ(Count("QL_SFX_TapRight"), 1);
    EXPECT_TRUE(journal.empty()) << "the middle reward plays 0.6 s first";
    RunFor(0.65f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Tap"});
}

// Each case ends on exactly the expected tap. Three taps on one object finish {3, -1, 1, 3}; an
// override of 1 finishes {1, 1, 2, 1} although a second right object is left; and with -1 the
// objects themselves are counted, so {1, -1, 2, 2} needs both.
TEST_F(TapActivityTest, TapCountsAndTheOverriddenCorrectCount) {
    struct Case {
        int tapCount;
        int overrideCount;
        int correctObjects;
        int tapsToFinish;  // on the first object, then one on each next
    };
    for (const Case c : {Case{3, -1, 1, 3}, Case{1, 1, 2, 1}, Case{1, -1, 2, 2}}) {
        Make();
        // Without a reward the finish event follows within a frame, so no waiting time blurs which
        // tap caused it.
        activity->playReward = false;
        for (int i = 0; i < c.correctObjects; ++i) Object("Right" + std::to_string(i), {3.0f * i, 0, 0}, true)->tapCount = c.tapCount;
        activity->overrideCorrectTapCount = c.overrideCount;
        Start();
        int taps = 0;
        // Stops one tap short: with tapCount 3 it taps twice and the journal must still be empty;
        // with tapCount 1 it does not run at all.
        for (int i = 0; i < c.tapCount - 1; ++i, ++taps) Tap({0, 0, 0});
        EXPECT_TRUE(journal.empty()) << c.tapCount;
        Tap({0, 0, 0});
        ++taps;
        // Goes on to the other objects only if taps are missing. In the last case taps is 1 of 2,
        // so the object at x = 3 gets one.
        for (int i = 1; taps < c.tapsToFinish; ++i, ++taps) Tap({3.0f * i, 0, 0});
        Step();
        EXPECT_EQ(journal, std::vector<std::string>{"finish Tap"}) << c.tapCount << " " << c.overrideCount;
        EXPECT_EQ(answers.back(), "solved");
        journal.clear();
        answers.clear();
        // The next case puts objects with the same names in the same places. Tap objects are not
        // children of the activity, so destroying it would leave them behind to catch the next
        // case's taps.
        engine::DestroyImmediate(activity->gameObject());
        for (int i = 0; i < c.correctObjects; ++i) engine::DestroyImmediate(engine::GameObject::Find("Right" + std::to_string(i)));
    }
}

// The answer and the failed outcome are both reported within the tap, while the finish event waits
// 0.4 s: nothing after 0.35 s, one entry after 0.45 s.
TEST_F(TapActivityTest, InOnceTheFirstWrongTapFailsTheQuestionAtOnceAndEndsItDelayedWithoutReward) {
    Make(InteractPlayType::Once);
    Object("Wrong", {-2, 0, 0}, false);
    Object("Right", {2, 0, 0}, true);
    Start();
    Tap({-2, 0, 0});
    EXPECT_EQ(answers, (std::vector<std::string>{"wrong", "failed"})) << "the question ends before the finish";
    RunFor(0.35f);
    EXPECT_TRUE(journal.empty());
    RunFor(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Tap"}) << "0.4 s later, and no reward: none was right";
    // A further second shows that the delayed finish reports no second outcome.
    RunFor(1.0f);
    EXPECT_EQ(answers.size(), 2u);
}

// The first of two right taps keeps the activity running, and 15.1 s is enough to reach the next
// repeat of the voice, which then has to be the secondary one.
TEST_F(TapActivityTest, AfterARightTapTheHintVoiceBecomesTheSecondaryOne) {
    Make();
    activity->secondaryHintVO = "Second_VO";
    Object("First", {-2, 0, 0}, true);
    Object("Second", {2, 0, 0}, true);
    Start();
    EXPECT_EQ(Count("Hint_VO"), 1);
    Tap({-2, 0, 0});
    RunFor(15.1f);
    EXPECT_EQ(Count("Second_VO"), 1);
    EXPECT_EQ(Count("Hint_VO"), 1);
}

TEST_F(TapActivityTest, AnObjectWithoutCheckerIsLoggedAndStillCounts) {
    Make();
    auto* go = engine::GameObject::Create("Bare");
    // Built without Tappable, which would have added the checker whose absence is the point here.
    activity->tapObjects.push_back(go->AddComponent<GeneralTapObject>());
    activity->InitializeActivity();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "GeneralTapObject: there is no TapChecker assigned to Bare."));
    EXPECT_EQ(activity->remainingCorrectTapCount, 1);
}

TEST_F(TapActivityTest, ATapColliderAnswersRightAfterItsBounceAndWrongAtOnce) {
    // Declared outside the loop because both callbacks hold a reference to it and are called after
    // the loop has ended.
    std::vector<std::string> heard;
    for (const bool correct : {true, false}) {
        auto* go = Tappable(correct ? "Right" : "Wrong", {correct ? -2.0f : 2.0f, 0, 0});
        auto* collider = go->AddComponent<TapCollider>();
        collider->tapChecker = go->GetComponent<Core::TapChecker>();
        collider->visual = engine::GameObject::Create("Visual", go->transform())->transform();
        collider->IsCorrect = correct;
        collider->Setup([&heard](bool right) { heard.push_back(right ? "right" : "wrong"); });
        collider->ToggleEnable(true);
    }
    Step();
    // The wrong one goes first: its answer must be there right after the tap, before any bounce
    // could delay the list.
    Tap({2, 0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"wrong"});
    Tap({-2, 0, 0});
    EXPECT_EQ(heard.size(), 1u) << "the right one bounces first";
    RunFor(0.3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"wrong", "right"}));
}

}  // namespace
}  // namespace TB::QL::Lesson
