/*
 * Tests the parts around the practice games: the intro, a sector's first-time content and the
 * ending. The intro tests build their scene through MakeIntro, then step frames and read the
 * finish flag, the log lines and the stored preferences. The sector and ending tests call single
 * methods and check the result without stepping a frame. First-run behaviour hangs on preference
 * keys, so the order of runs inside a test matters.
 */
#include <gtest/gtest.h>

#include "PracticeFixture.h"
#include "app/activities/DelayBehaviour.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/lesson/practice/PracticeEnding.h"
#include "app/lesson/practice/PracticeIntro.h"
#include "app/lesson/practice/PracticeSector.h"

namespace TB::QL::Lesson::testing {
namespace {

class PracticeFrameTest : public PracticeTest {
protected:
    // An intro whose two transitions take a second each; no mascots, voices or pictures.
    PracticeIntro* MakeIntro() {
        auto* go = engine::GameObject::Create("Intro");
        auto* intro = go->AddComponent<PracticeIntro>();
        auto* first = engine::GameObject::Create("Open", go->transform())->AddComponent<Core::DelayBehaviour>();
        first->delay = 1.0f;
        auto* second = engine::GameObject::Create("Close", go->transform())->AddComponent<Core::DelayBehaviour>();
        second->delay = 1.0f;
        intro->firstTransitionAnimation = first;
        intro->secondTransitionAnimation = second;
        // Seven texts for a group of five, so the last two have to wrap round to the first two
        // characters.
        for (int i = 0; i < 7; ++i)
            intro->characterMeshes.emplace_back(engine::GameObject::Create("Text", go->transform())->AddComponent<engine::TextMesh>());
        intro->SetCharacterGroup(Group({1, 2, 3, 4, 5}));
        intro->InitializeActivity();
        intro->StartActivity([this](Core::IActivity*) { finished = true; });
        return intro;
    }
    // Steps by a sixtieth of a second, so 0.5 gives about thirty frames. It hides the fixture's
    // method of the same name.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }
    // Hides the fixture's flag: MakeIntro sets this one, whereas a game started through Begin
    // would set the other.
    bool finished = false;
};

// The first-time voices play until an intro has once run to its end: an intro left half-way
// (its object gone) writes nothing, and the next one still plays them.
TEST_F(PracticeFrameTest, TheFirstTimeFlagIsWrittenOnlyWhenAnIntroRunsToItsEnd) {
    PracticeIntro* left = MakeIntro();
    // Half a second falls inside the first one-second transition.
    RunFor(0.5f);
    engine::Destroy(left->gameObject());
    // Longer than both transitions together, so a callback that outlived the intro would show up
    // in the checks below.
    RunFor(3.0f);
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(PracticeIntro::FirstTimePlayKey));
    EXPECT_EQ(Lines("PracticeIntro: first intro"), 0) << "it was left before its voices";

    MakeIntro();
    RunFor(3.0f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt(PracticeIntro::FirstTimePlayKey), 1);
    EXPECT_EQ(Lines("PracticeIntro: first intro"), 1);

    // Still true from the intro before; without the reset the next check would prove nothing.
    finished = false;
    MakeIntro();
    RunFor(3.0f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Lines("PracticeIntro: later intro"), 1);
}

// Characters without words cannot carry pictures: the board shows the group in group order,
// repeating from the first when it has more texts than characters.
TEST_F(PracticeFrameTest, TheBoardRepeatsTheGroupWhenItHasMoreTexts) {
    // No frame is stepped, so the texts must already be set when MakeIntro returns.
    PracticeIntro* intro = MakeIntro();
    std::vector<std::string> shown;
    for (const auto& text : intro->characterMeshes) shown.push_back(text->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"一", "二", "三", "十", "人", "一", "二"}));
}

TEST_F(PracticeFrameTest, ASectorsFirstTimeContentIsGoneFromItsSecondRunOn) {
    const auto run = [] {
        auto* go = engine::GameObject::Create("Practice_1-1");
        auto* sector = go->AddComponent<PracticeSector>();
        sector->playerPrefsKey = "TB.QL.Lesson.Practice.Practice_1-1.NotFirstTime";
        // The reference turns false once its object is destroyed, which lets the caller test the
        // returned value.
        engine::Ref<engine::GameObject> welcome(engine::GameObject::Create("Welcome", go->transform()));
        sector->firstTimeIntro = welcome.get();
        sector->PreInitialize({});
        return welcome;
    };
    EXPECT_TRUE(run()) << "the first run keeps it";
    EXPECT_EQ(QLPlayerPrefsHelper::GetString("TB.QL.Lesson.Practice.Practice_1-1.NotFirstTime"), PracticeSector::NotFirstTimeText);
    // This run builds new objects; only the stored preference links it to the first.
    EXPECT_FALSE(run()) << "destroyed at once, before the sector initialises";
}

TEST_F(PracticeFrameTest, TheEndingRepeatsTheGroupOverItsTexts) {
    auto* go = engine::GameObject::Create("Ending");
    auto* ending = go->AddComponent<PracticeEnding>();
    ending->SetCharacterGroup(Group({1, 2, 3}));
    // The index counts from zero: 4 modulo 3 is 1, the second character.
    EXPECT_EQ(ending->GetCharacter(4)->CharacterName, "二");
    EXPECT_EQ(ending->MyName, "PracticeEnding");
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
