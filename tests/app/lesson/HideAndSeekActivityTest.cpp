/*
 * Plays a hide-and-seek game by tapping hidden objects and follows each find from the tap to the
 * end of its presentation. Objects are added first, then Start initialises and starts the
 * activity, and the tests let time run between taps because the game ignores them while it is
 * starting or showing a find. Progress is read from the pick count, the list of wrong objects, the
 * word row and the number of finishes.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../data/LearningDataFixture.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/CharacterGridItem.h"
#include "app/lesson/hideandseek/HideAndSeekActivity.h"
#include "app/lesson/hideandseek/HideObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson {
namespace {

// A scene of hide objects under the activity's content: each with its tap checker, the right
// ones carrying words; no lesson utilities, so feedback, rewards and transitions are left out.
class HideAndSeekActivityTest : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        WriteDictionary({Make(1, "一", "yi-1"), Make(2, "二", "er-4")});
        auto* root = engine::GameObject::Create("HideAndSeek");
        activity = root->AddComponent<HideAndSeekActivity>();
        // The same character as the second one in the dictionary; it is the one the word row shows
        // in red.
        activity->character = Make(2, "二", "er-4");
        activity->Content = engine::GameObject::Create("Content", root->transform())->transform();
        activity->displayLayer = engine::GameObject::Create("Display", root->transform())->transform();
        activity->displayTransfrom = engine::GameObject::Create("Pose", activity->displayLayer.get())->transform();
        // The pose a find is presented at. Its scale of 2 differs from an object's own 1, so the
        // test can tell that the pose was taken over.
        activity->displayTransfrom->SetLocalPosition({0, 1, 0});
        activity->displayTransfrom->SetLocalScale({2, 2, 2});
        activity->characterGridTransform = engine::GameObject::Create("Row", activity->displayLayer.get())->transform();
        activity->showStartTransition = false;
        auto* cell = engine::GameObject::Create("Cell");
        // The cell serves only as a template, so it is kept out of sight itself.
        cell->SetActive(false);
        auto* creator = cell->AddComponent<SVGCharacter::SVGCharacterCreator>();
        creator->_autoDisplay = false;
        auto* item = cell->AddComponent<CharacterGridItem>();
        item->SVGCharacter = creator;
        activity->characterGridItemPrefab = item;
    }

    // Adds an object to the activity's list, so it has to be called before Start. Words matter for
    // right objects, whose find lays them out as a row.
    HideObject* AddObject(const std::string& name, bool correct, const std::string& words = "") {
        auto* object = engine::GameObject::Create(name, activity->Content.get());
        object->AddComponent<engine::BoxCollider2D>();
        object->AddComponent<TBCommon::TBRaycastReceiver>();
        object->AddComponent<Core::TapChecker>();
        auto* hide = object->AddComponent<HideObject>();
        hide->IsCorrect = correct;
        hide->Words = words;
        activity->hideObjectList.emplace_back(hide);
        return hide;
    }
    void Start() {
        activity->InitializeActivity();
        EXPECT_FALSE(activity->Content->gameObject()->activeSelf()) << "hidden until the game starts";
        // Counted and not just flagged, so that a second finish would be noticed.
        activity->StartActivity([this](Core::IActivity*) { ++finished; });
    }
    // Goes straight to the tap checker. The objects all sit at the same spot, where a finger could
    // not pick out one of them.
    static void Tap(HideObject* object) { object->TapChecker()->OnTouch(); }

    HideAndSeekActivity* activity = nullptr;
    int finished = 0;
};

TEST_F(HideAndSeekActivityTest, EachRightFindIsShownWithItsWordAndTheLastOneEndsTheGame) {
    HideObject* first = AddObject("Kite", true, "一二三四");
    HideObject* second = AddObject("Drum", true, "二");
    HideObject* wrong = AddObject("Sock", false);
    AddObject("Cup", false);
    AddObject("Shoe", false);
    Start();
    Step();
    EXPECT_TRUE(activity->Content->gameObject()->activeSelf());
    Tap(first);
    EXPECT_EQ(activity->PickNum(), 0) << "a tap before the game has started is ignored";
    RunFor(0.6f);
    ASSERT_TRUE(activity->canInteracte());

    Tap(first);
    EXPECT_EQ(activity->PickNum(), 1);
    Tap(wrong);
    EXPECT_EQ(activity->GetWrongObjects().size(), 3u) << "taps during a find are ignored";
    RunFor(1.4f);
    EXPECT_EQ(first->transform()->parent(), activity->displayLayer.get());
    EXPECT_NEAR(first->transform()->localScale().x, 2.0f, 1e-4f) << "presented at the display pose";
    RunFor(1.0f);
    const auto& row = activity->WordRow();
    ASSERT_EQ(row.size(), 4u);
    // Cells are 1.143 apart and centred on 0, so cell i sits at (i - 1.5) × 1.143: -1.7145 for the
    // first and 1.7145 for the last.
    const float expected[] = {-1.7145f, -0.5715f, 0.5715f, 1.7145f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(row[i]->transform()->localPosition().x, expected[i], 1e-4f) << i;
    EXPECT_EQ(row[1]->SVGCharacter->CharacterColor(), engine::Color(1, 0, 0, 1)) << "the lesson's character in red";
    EXPECT_EQ(row[0]->SVGCharacter->CharacterColor(), engine::Color(0, 0, 0, 1));
    // Brings the time since the tap to 4.9 s, by which the find is over and taps count again.
    RunFor(2.5f);
    ASSERT_TRUE(activity->canInteracte()) << "the find is played out";
    EXPECT_FALSE(row[0]->gameObject()->activeSelf()) << "the word row goes with it";
    EXPECT_NEAR(first->transform()->localScale().x, 0.0f, 1e-4f);
    Tap(first);
    EXPECT_EQ(activity->PickNum(), 1) << "a found object answers one tap only";

    Tap(wrong);
    RunFor(1.0f);
    EXPECT_NEAR(wrong->transform()->localScale().x, 0.0f, 1e-4f) << "a wrong find vanishes";
    EXPECT_EQ(finished, 0);
    Tap(second);
    // Long enough for the whole find, as timed above, and for the closing transitions after it.
    RunFor(6.0f);
    EXPECT_EQ(finished, 1) << "the last right find ends the game, with wrong objects still hidden";
    // Three wrong objects less the tapped Sock; the remaining two do not hold up the end.
    EXPECT_EQ(activity->GetWrongObjects().size(), 2u);
    EXPECT_FALSE(activity->Content->gameObject()->activeSelf());
}

TEST_F(HideAndSeekActivityTest, ADisabledGameIgnoresTapsUntilItIsEnabledAgain) {
    HideObject* only = AddObject("Kite", true, "一");
    Start();
    RunFor(0.6f);
    activity->ToggleEnable(false);
    // The refused tap must not use up the object, which answers only once: the same object is
    // tapped again after enabling and counts.
    Tap(only);
    EXPECT_EQ(activity->PickNum(), 0);
    activity->ToggleEnable(true);
    Tap(only);
    EXPECT_EQ(activity->PickNum(), 1);
}

// Nothing right to find: the game ends once it has started instead of waiting for ever.
TEST_F(HideAndSeekActivityTest, AGameWithNothingToFindEndsOnceItHasStarted) {
    AddObject("Sock", false);
    Start();
    // The other tests find the game started after 0.6 s, so at 0.9 s it is already closing; the
    // end is expected by 1.6 s.
    RunFor(0.9f);
    EXPECT_EQ(finished, 0) << "the end's transitions take their time";
    RunFor(0.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(activity->Content->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Lesson
