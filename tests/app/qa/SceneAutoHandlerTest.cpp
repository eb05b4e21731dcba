#include "app/qa/SceneAutoHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../lesson/SceneActivitiesFixture.h"
#include "app/lesson/CutScene.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "app/lesson/activities/CollectRiceWriting.h"
#include "app/lesson/activities/MiniReadActivity.h"
#include "app/lesson/activities/TeachingBoardActivity.h"
#include "app/lesson/practice/DragDecoratedCakeActivity.h"
#include "app/lesson/scene/AttachItemsActivity.h"
#include "app/lesson/scene/CountScarecrowActivity.h"
#include "app/lesson/scene/DigHoleActivity.h"
#include "app/lesson/scene/PopupActivity.h"
#include "app/lesson/scene/RotateAttachItemsActivity.h"
#include "app/lesson/scene/TapAllActivity.h"
#include "app/lesson/scene/TapChooseActivity.h"
#include "app/lesson/activities/TapCollider.h"

namespace TB::QL::ContentTester {
namespace {

using engine::Vector3;
using namespace TB::QL::Lesson;

// The scene activities of the kit, each played by the handler the controller would choose.
class SceneAutoHandlerTest : public Lesson::testing::SceneActivitiesTest {
protected:
    void Play(Core::Activity* activity, bool onlyWrong = false) {
        HandlerFlags flags{onlyWrong, false};
        auto routine = LessonActivityAutoHandler::Dispatch(activity, flags);
        ASSERT_TRUE(routine) << "no handler for " << activity->gameObject()->name();
        holder->StartCoroutine(std::move(routine));
    }

    // Writes the name of every tap the checker hears into `taps`.
    void Hear(Core::TapChecker* checker, const std::string& name) {
        checker->OnTap.Add([this, name](const Core::TapInfo&) { taps.push_back(name); });
    }

    std::vector<std::string> taps;
};

// A scene class deriving from a table class keeps the table's handler; steps that play by
// themselves get none, so they are left to their own end.
TEST_F(SceneAutoHandlerTest, TheTableFamiliesComeFirstAndStepsThatPlayThemselvesGetNone) {
    struct Case {
        std::function<Core::Activity*(engine::GameObject*)> make;
        std::string handler;
    };
    const std::vector<Case> cases = {
        {[](auto* go) { return go->template AddComponent<TapChooseActivity>(); }, "AutoFinishTapChoose"},
        {[](auto* go) { return go->template AddComponent<AttachItemsActivity>(); }, "AutoFinishAttachItems"},
        {[](auto* go) { return go->template AddComponent<RotateAttachItemsActivity>(); }, "AutoFinishRotateAttachItems"},
        {[](auto* go) { return go->template AddComponent<DigHoleActivity>(); }, "AutoFinishDigHole"},
        {[](auto* go) { return go->template AddComponent<TapAllActivity>(); }, "AutoFinishTapAll"},
        {[](auto* go) { return go->template AddComponent<MiniReadActivity>(); }, "AutoFinishMiniReading"},
        {[](auto* go) { return go->template AddComponent<CountScarecrowActivity>(); }, "AutoFinishGeneralTap"},
        {[](auto* go) { return go->template AddComponent<Practise::DragDecoratedCakeActivity>(); }, "AutoFinishGeneralDrag"},
        {[](auto* go) { return go->template AddComponent<CollectRiceWriting>(); }, "AutoFinishWriteCharacterLesson"},
        {[](auto* go) { return go->template AddComponent<CutScene>(); }, ""},
        {[](auto* go) { return go->template AddComponent<PopupActivity>(); }, ""},
        {[](auto* go) { return go->template AddComponent<TeachingBoardActivity>(); }, ""},
        {[](auto* go) { return go->template AddComponent<TriggerBehaviorActivity>(); }, ""},
    };
    for (const Case& c : cases) {
        Core::Activity* activity = c.make(engine::GameObject::Create("Step"));
        SCOPED_TRACE(Core::IActivity::ShortTypeName(*activity));
        EXPECT_EQ(LessonActivityAutoHandler::HandlerName(activity), c.handler);
        HandlerFlags flags;
        EXPECT_EQ(static_cast<bool>(LessonActivityAutoHandler::Dispatch(activity, flags)), !c.handler.empty());
    }
}

// The aim lies half the snap range inside the angle, on the side that does not wrap past 360.
TEST_F(SceneAutoHandlerTest, SnapTurnAimsInsideTheNearestAttachAngleTheShortWay) {
    struct Case {
        float z;
        std::vector<float> angles;
        float turn;
    };
    for (const Case& c : {Case{60, {0}, -50}, Case{350, {0}, 20}, Case{0, {355}, -15}, Case{200, {0, 180}, -10},
                          Case{100, {270}, 180}, Case{10, {}, 0}}) {
        SCOPED_TRACE(c.z);
        EXPECT_NEAR(SceneAutoHandler::SnapTurn(c.z, c.angles), c.turn, 1e-3f);
    }
}

// Both wrong cards are tapped before the right one, which ends the activity; with only-wrong a
// wrong card alone is tapped and the activity stays open.
TEST_F(SceneAutoHandlerTest, ChoosingTapsEveryWrongCardBeforeTheRightOne) {
    for (bool onlyWrong : {false, true}) {
        SCOPED_TRACE(onlyWrong);
        taps.clear();
        auto* activity = Make<TapChooseActivity>("Choose");
        for (auto [name, x] : {std::pair{"Right", -4.0f}, {"Wrong1", 0.0f}, {"Wrong2", 4.0f}}) {
            auto* go = Tappable(name, {x, 0, 0});
            auto* card = go->AddComponent<TapCollider>();
            card->tapChecker = go->GetComponent<Core::TapChecker>();
            card->IsCorrect = std::string(name) == "Right";
            activity->tapColliders.push_back(card);
            Hear(card->tapChecker.get(), name);
        }
        Begin(activity);
        Play(activity, onlyWrong);
        RunFor(10);
        const std::vector<std::string> expected = onlyWrong ? std::vector<std::string>{"Wrong1"} : std::vector<std::string>{"Wrong1", "Wrong2", "Right"};
        EXPECT_EQ(taps, expected);
        EXPECT_EQ(Finished(activity), !onlyWrong);
        engine::Destroy(activity->gameObject());
        for (const auto& card : activity->tapColliders) engine::Destroy(card->gameObject());
        Step();
    }
}

// The wrong item is dropped on the area first and flies home; then each area gets an item.
TEST_F(SceneAutoHandlerTest, HangingDropsTheWrongItemFirstThenFillsEveryArea) {
    auto* activity = Make<AttachItemsActivity>("Hang");
    activity->attachAreas = {Area("Frame1", {3, 2, 0}), Area("Frame2", {3, -2, 0})};
    auto* jam = DragOnTable("Jam", {-4, 3, 0});
    activity->wrongItems = {jam};
    activity->itemsToDrag = {DragOnTable("Picture1", {-4, 0, 0}), DragOnTable("Picture2", {-4, -3, 0})};
    std::vector<std::string> drops;
    for (TBCommon::TBDrag* drag : std::vector<TBCommon::TBDrag*>{jam, activity->itemsToDrag[0].get(), activity->itemsToDrag[1].get()})
        drag->OnDragEnd.Add([&drops](TBCommon::TBDrag* d) { drops.push_back(d->gameObject()->name()); });
    Begin(activity);
    Play(activity);
    RunFor(15);
    EXPECT_EQ(drops, (std::vector<std::string>{"Jam", "Picture1", "Picture2"}));
    EXPECT_EQ(jam->transform()->position(), Vector3(-4, 3, 0));
    EXPECT_TRUE(activity->IsAttached(0));
    EXPECT_TRUE(activity->IsAttached(1));
    EXPECT_TRUE(Finished(activity));
}

// A card tilted either way is turned by a finger circling it, the sweep scaled by the drag's
// rotation speed (a fifth: five turns of the finger for one of the card), until it snaps upright.
TEST_F(SceneAutoHandlerTest, TurningBringsATiltedCardUprightWhicheverWayItLeans) {
    for (float tilt : {60.0f, 290.0f}) {
        SCOPED_TRACE(tilt);
        auto* activity = Make<RotateAttachItemsActivity>("Turn");
        auto* card = engine::GameObject::Create("Card");
        card->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        card->AddComponent<TBCommon::TBRaycastReceiver>();
        TBCommon::TBDragSettings settings;
        settings.dragModeType = TBCommon::TBDragModeType::RotateTransform;
        settings.moveSpeed = 5;
        // Turned on a plane through the card, as a scene's card is.
        auto* drag = card->AddComponent<TBCommon::TBDrag2D>(settings);
        drag->dragAreaController.dragOnPlane = true;
        drag->InstantiatePlane();
        card->transform()->SetLocalEulerAngles({0, 0, tilt});
        activity->itemsToDrag = {drag};
        activity->attachAngles = {0};
        Begin(activity);
        Play(activity);
        RunFor(30);
        EXPECT_TRUE(activity->IsSnapped(0));
        EXPECT_TRUE(Finished(activity));
        engine::Destroy(activity->gameObject());
        engine::Destroy(card);
        Step();
    }
}

// Taps while the animal walks would be dropped: each hole is tapped once it stands still, and
// every hole gets dug.
TEST_F(SceneAutoHandlerTest, DiggingWaitsForTheAnimalBeforeEachHole) {
    auto* activity = Make<DigHoleActivity>("Dig");
    activity->animal = engine::GameObject::Create("Mole")->AddComponent<LessonAnimalHolder>();
    activity->animal->transform()->SetPosition({0, -5, 0});
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        auto* hole = Tappable("Hole", {x, 0, 0})->AddComponent<DigHoleActivityHole>();
        hole->tapChecker = hole->GetComponent<Core::TapChecker>();
        Hear(hole->tapChecker.get(), std::to_string(static_cast<int>(x)));
        activity->holes.push_back(hole);
    }
    Begin(activity);
    Play(activity);
    RunFor(20);
    EXPECT_EQ(taps, (std::vector<std::string>{"-4", "0", "4"})) << "one tap per hole";
    EXPECT_TRUE(Finished(activity));
}

}  // namespace
}  // namespace TB::QL::ContentTester
