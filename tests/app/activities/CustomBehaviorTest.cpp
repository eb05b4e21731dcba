/*
 * Runs lists of small actions, such as moving, scaling, hiding, puffing smoke or starting another
 * chain, and checks what each does and when the behaviour reports its end. A test fills ActionList
 * through Action, then Start initializes the behaviour and starts it with a counting callback. An
 * instant action is done inside the start, while a tween, a delay or a referenced chain holds the
 * report back until it is over. Parameters are free text from which numbers and words are picked
 * out by index. The last test puts conditions in front of the list.
 */
#include "app/activities/CustomBehavior.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/BehaviourLinks.h"
#include "app/activities/IfBehaviour.h"
#include "app/activities/IsCurrentTaskFinish.h"
#include "app/lesson/LessonRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Core {
namespace {

using Type = CustomBehavior::CustomActionType;
using testing::BehaviourProbe;
using testing::Reports;

// A small scene: the behaviour, a target object and a destination one unit to the right.
class CustomBehaviorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        behaviour = engine::GameObject::Create("Custom")->AddComponent<CustomBehavior>();
        target = engine::GameObject::Create("Target");
        destination = engine::GameObject::Create("Destination");
        // One unit to the right of the target, so a finished move is seen as x = 1.
        destination->transform()->SetPosition({1.0f, 0.0f, 0.0f});
        // The smoke puffs, counted.
        BehaviourLinks::PlaySmokeEffectAt.Fill([this](const engine::Vector3&) { ++smokes; });
    }
    // The smoke handler captures this fixture. The links are filled anew here, while the fixture
    // still exists, so that a later test does not call into it.
    void TearDown() override {
        Lesson::LessonRegistry::FillLinks();
        EngineTest::TearDown();
    }
    // Sets both targets whatever the type needs; a test that wants one missing clears it
    // afterwards.
    CustomBehavior::CustomAction Action(Type type, std::string param = {}, float delay = 0.0f) {
        CustomBehavior::CustomAction action;
        action.ActionType = type;
        action.Target = target->transform();
        action.Target2 = destination->transform();
        action.Param = std::move(param);
        action.Delay = delay;
        return action;
    }
    // Starts the behaviour and answers whether it reported inside the start.
    bool Start() {
        // Initializing again on each start lets a test replace ActionList and reuse the same
        // behaviour.
        behaviour->DoInitialize();
        behaviour->StartInteract(reports.Callback());
        // Compares with exactly 1, so the count must be 0 before the call; a test that starts more
        // than once resets it first.
        return reports.count == 1;
    }

    CustomBehavior* behaviour = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* destination = nullptr;
    // Must outlive pending actions, because the callback it hands out holds its address.
    Reports reports;
    int smokes = 0;
};

TEST_F(CustomBehaviorTest, ParametersAreReadAsNumbersAndWordsInOrder) {
    struct Case {
        const char* param;
        std::vector<float> numbers;
        std::vector<std::string> words;
    } cases[] = {
        {"0.8, 2", {0.8f, 2.0f}, {}},
        {"-3.25 abc", {-3.25f}, {"abc"}},
        {".5", {5.0f}, {}},
        {"1e3", {1.0f, 3.0f}, {"e"}},
        {"hide now", {}, {"hide", "now"}},
        {"x-1y", {-1.0f}, {"x", "y"}},
        {"", {}, {}},
    };
    // Signs of how the text is cut: ".5" gives 5, as a dot with no digit before it is skipped,
    // "1e3" is 1, the word "e" and 3 instead of a thousand, and "x-1y" keeps the minus with its
    // number.
    for (const auto& c : cases) {
        // Goes one index past the last entry, to check the fallback as well: 42 for a number, an
        // empty string for a word.
        for (std::size_t n = 0; n <= c.numbers.size(); ++n) {
            const float wanted = n < c.numbers.size() ? c.numbers[n] : 42.0f;  // past the last: the default
            EXPECT_FLOAT_EQ(CustomBehavior::ParamNumber(c.param, static_cast<int>(n), 42.0f), wanted) << c.param << " #" << n;
        }
        for (std::size_t n = 0; n <= c.words.size(); ++n) {
            const std::string wanted = n < c.words.size() ? c.words[n] : "";
            EXPECT_EQ(CustomBehavior::ParamWord(c.param, static_cast<int>(n)), wanted) << c.param << " #" << n;
        }
    }
    EXPECT_THAT(CustomBehavior::GetParamArrForActionType(Type::MoveTo), ::testing::ElementsAre("Target", "Target2", "Param"));
    EXPECT_THAT(CustomBehavior::GetParamArrForActionType(Type::PlaySound), ::testing::ElementsAre("TheSoundInfo"));
    EXPECT_THAT(CustomBehavior::GetParamArrForActionType(Type::ScaleX), ::testing::ElementsAre("Target", "Param"));
    // A value that names no action type gives an empty list, just as None does.
    EXPECT_TRUE(CustomBehavior::GetParamArrForActionType(static_cast<Type>(10)).empty());
    EXPECT_TRUE(CustomBehavior::GetParamArrForActionType(Type::None).empty());
}

TEST_F(CustomBehaviorTest, InstantActionsPassControlOnInsideTheStart) {
    // None sits in the list to show that it counts as done; the end would otherwise be held back.
    behaviour->ActionList = {Action(Type::SetActive, "false"), Action(Type::RotateZTo, "90 10"), Action(Type::None)};
    EXPECT_TRUE(Start());
    EXPECT_FALSE(target->activeSelf());
    // The turn is started but not waited for: it goes on while the report, already made, must not
    // come again.
    RunFor(0.5f);
    EXPECT_EQ(reports.count, 1);
    EXPECT_GT(target->transform()->localEulerAngles().z, 1.0f) << "the turn goes on after the behaviour ended";
}

TEST_F(CustomBehaviorTest, ATweenedActionHoldsTheEndUntilItCompletes) {
    // "1" is the length of the move in seconds. The second action is done at once, so the report
    // hangs on the move: nothing at 0.9 s, one report by 1.1 s.
    behaviour->ActionList = {Action(Type::MoveTo, "1"), Action(Type::SetActive, "TRUE")};
    EXPECT_FALSE(Start());
    RunFor(0.9f);
    EXPECT_EQ(reports.count, 0);
    RunFor(0.2f);
    EXPECT_EQ(reports.count, 1);
    EXPECT_NEAR(target->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(CustomBehaviorTest, ScalesTakeTheirNumbersOrTheDefaults) {
    struct Case {
        Type type;
        const char* param;
        engine::Vector3 end;
        float duration;
    } cases[] = {
        {Type::ScaleXY, "0.8 2", {0.8f, 0.8f, 1.0f}, 2.0f},
        {Type::ScaleXY, "", {0.0f, 0.0f, 1.0f}, 0.5f},
        {Type::ScaleX, "3 1", {3.0f, 1.0f, 1.0f}, 1.0f},
        {Type::ScaleY, "0.5", {1.0f, 0.5f, 1.0f}, 0.5f},
    };
    for (const auto& c : cases) {
        // Back to full size, since each case expects the axes it does not touch to stay at 1.
        target->transform()->SetLocalScale(engine::Vector3::one());
        reports.count = 0;
        behaviour->ActionList = {Action(c.type, c.param)};
        EXPECT_FALSE(Start());
        // Looks 0.1 s before the duration and then 0.05 s after it, so a wrong default time fails
        // as well. For "0.8 2" the scale is 0.8 over 2 s; an empty parameter shrinks to 0 in 0.5
        // s.
        RunFor(c.duration - 0.1f);
        EXPECT_EQ(reports.count, 0) << c.param;
        RunFor(0.15f);
        EXPECT_EQ(reports.count, 1) << c.param;
        const auto scale = target->transform()->localScale();
        EXPECT_NEAR(scale.x, c.end.x, 1e-4f) << c.param;
        EXPECT_NEAR(scale.y, c.end.y, 1e-4f) << c.param;
        EXPECT_NEAR(scale.z, c.end.z, 1e-4f) << c.param;
    }
}

TEST_F(CustomBehaviorTest, PoofShowsHidesOrOnlyPuffs) {
    struct Case {
        const char* param;
        bool activeBefore;
        bool activeAfter;
        int smoke;
    } cases[] = {
        {"hide", true, false, 1}, {"Hide", false, false, 0}, {"show", false, true, 1},
        {"show", true, true, 0},  // already visible: nothing, no smoke
        {"", true, true, 1},
    };
    // "Hide" shows that case does not matter, and hiding a hidden object makes no smoke. With an
    // empty parameter the smoke comes but the object stays as it is.
    for (const auto& c : cases) {
        smokes = 0;
        reports.count = 0;
        target->SetActive(c.activeBefore);
        behaviour->ActionList = {Action(Type::Poof, c.param)};
        // Poof counts as instant: the report comes inside the start even where nothing is changed.
        EXPECT_TRUE(Start());
        EXPECT_EQ(target->activeSelf(), c.activeAfter) << c.param << c.activeBefore;
        EXPECT_EQ(smokes, c.smoke) << c.param << c.activeBefore;
    }
}

TEST_F(CustomBehaviorTest, DelaysReferencedChainsAndMissingPartsCountAsTheyShould) {
    std::vector<std::string> journal;
    // The probe does not finish by itself, so the test decides when the referenced chain ends.
    auto* chain = BehaviourProbe::Make("Chain", journal, false);
    auto ref = Action(Type::RefAction);
    ref.RefAction = chain;
    auto sorting = Action(Type::SetSorting, "12.9", 0.5f);
    auto* group = target->AddComponent<engine::SortingGroup>();
    auto noTarget = Action(Type::MoveTo, "1");
    // Without a destination the move cannot run; it has to count as done, or the behaviour would
    // never report.
    noTarget.Target2 = {};
    behaviour->ActionList = {ref, sorting, noTarget};
    EXPECT_FALSE(Start());
    // The referenced chain starts at once and does not wait for the delayed action after it in the
    // list.
    EXPECT_THAT(journal, ::testing::ElementsAre("Chain"));
    RunFor(0.6f);
    EXPECT_EQ(group->sortingOrder(), 12) << "truncated toward zero, after its delay";
    EXPECT_EQ(reports.count, 0) << "the referenced chain has not reported";
    // By now this is the last open action, so the report comes inside the call.
    chain->Finish();
    EXPECT_EQ(reports.count, 1);

    // A sound action without a sound is logged and counts as done.
    engine::testing::LogCapture log;
    reports.count = 0;
    behaviour->ActionList = {Action(Type::PlaySound)};
    EXPECT_TRUE(Start());
    EXPECT_TRUE(log.Contains("SoundInfo is null in CustomBehavior onCustom"));
}

TEST_F(CustomBehaviorTest, ABreakStopsPendingDelayedActions) {
    behaviour->ActionList = {Action(Type::SetActive, "false", 0.5f)};
    EXPECT_FALSE(Start());
    behaviour->BreakBehaviour();
    // Twice the delay of 0.5 s, so the action would have hidden the target by now. The break also
    // drops the report.
    RunFor(1.0f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(reports.count, 0);
}

TEST_F(CustomBehaviorTest, IfBehaviourActsOnlyWhenItsConditionsHold) {
    auto* ifBehaviour = engine::GameObject::Create("If")->AddComponent<IfBehaviour>();
    auto* condition = engine::GameObject::Create("Condition")->AddComponent<IsCurrentTaskFinish>();
    ifBehaviour->conditionList = {condition};
    ifBehaviour->delaySecondsBeforeStartInteract = 1.0f;
    ifBehaviour->ActionList = {Action(Type::SetActive, "false")};
    ifBehaviour->DoInitialize();

    ifBehaviour->StartInteract(reports.Callback());
    // The count is not reset in this test: this start makes it 1 and the next one 2.
    EXPECT_EQ(reports.count, 1) << "unmet: passes on at once, without waiting for its delay";
    EXPECT_TRUE(target->activeSelf());

    // Changed after DoInitialize and still taken into account, so the conditions are judged at
    // each start.
    condition->judgeIsFinish = true;
    ifBehaviour->StartInteract(reports.Callback());
    // 0.9 s is just short of the delay of 1 s, and the further 0.2 s passes it.
    RunFor(0.9f);
    EXPECT_TRUE(target->activeSelf()) << "the start waits its delay";
    RunFor(0.2f);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(reports.count, 2);
}

}  // namespace
}  // namespace TB::QL::Core
