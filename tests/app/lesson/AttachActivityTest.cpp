/*
 * Drives the attach activity from finger movement to its answers. The fixture lays out a table
 * that the items may be dragged over; each test then makes its items and areas, calls Start and
 * drops items with DragTo. The callback for a single drop and the one for the whole question both
 * write to one list, so their order can be checked. The journal shows the finish, and Count the
 * sounds played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/data/Character.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/activities/SVGDragHinter.h"
#include "engine/graphics/Material.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// Items and areas on a table the fingers drag over.
class AttachActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        table = engine::GameObject::Create("table");
        // The items and areas lie at z 0, one unit off this plane. At 100 by 100 the table reaches
        // far beyond every position the tests drag to.
        table->transform()->SetPosition({0, 0, 1});
        table->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        activity = engine::GameObject::Create("Attach")->AddComponent<GeneralAttachActivity>();
        activity->rewardType = LessonUtils::RewardFXType::Middle;
        activity->SetChallengeCallback(
            [this](const Character& c, bool right) { answers.push_back(c.CharacterName + (right ? " right" : " wrong")); },
            [this](bool solved) { answers.push_back(solved ? "solved" : "failed"); });
    }

    LessonDragItem* Item(const std::string& name, Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBCommon::TBRaycastReceiver>();
        TBCommon::TBDragSettings settings;
        settings.moveSpeed = 100;  // on the finger in one frame
        auto* drag = go->AddComponent<TBCommon::TBDrag2D>(settings);
        // The table is the collider that this item may be dragged over, so all items share the
        // same drag area.
        drag->dragAreaController.AddDragCollider(table->GetComponent<engine::BoxCollider2D>());
        return go->AddComponent<LessonDragItem>();
    }

    LessonAttachArea* Area(const std::string& name, Vector3 at, std::vector<LessonDragItem*> allowed, int capacity,
                           const Character* character) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        // Reaches 2 units each way from the centre: an area at (0, 6) covers x -2 to 2 and y 4 to
        // 8. The drop points in the tests are chosen against these edges.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
        auto* area = go->AddComponent<LessonAttachArea>();
        area->SetAllowItems(std::move(allowed), capacity);
        area->attachPoint = go->transform();
        // Kept as a plain pointer, so the character must outlive the area. The tests hold it as a
        // local for their whole body.
        area->CurrentCharacter = character;
        activity->areas.push_back(area);
        return area;
    }

    // Call this after the items and areas are made, as the activity is initialised with the areas
    // listed by then. The step at the end gives the activity one frame before the first drag.
    void Start() {
        activity->InitializeActivity();
        activity->StartActivity({});
        Step();
    }

    Character Named(const std::string& name) {
        Character c;
        c.CharacterName = name;
        return c;
    }

    engine::GameObject* table = nullptr;
    GeneralAttachActivity* activity = nullptr;
    std::vector<std::string> answers;
};

TEST_F(AttachActivityTest, AnAreaTakesItsCapacityAndAThirdAllowedItemFindsItFull) {
    const Character one = Named("one");
    auto* a = Item("A", {-4, -3, 0});
    auto* b = Item("B", {0, -3, 0});
    auto* c = Item("C", {4, -3, 0});
    auto* area = Area("Area", {0, 3, 0}, {a, b, c}, 2, &one);
    Start();

    DragTo({-4, -3, 0}, {0, 3, 0});
    DragTo({0, -3, 0}, {0.3f, 3, 0});
    EXPECT_EQ(area->CurrentAttachedItemCount(), 2);
    // The area is full here, yet the list compared below holds no "solved". The question's answer
    // comes only later, during the one-second run.
    EXPECT_TRUE(area->IsFull());
    DragTo({4, -3, 0}, {0, 3, 0});
    EXPECT_EQ(answers, (std::vector<std::string>{"one right", "one right"})) << "a full area answers nothing";
    EXPECT_EQ(activity->WrongCount(), 0) << "and counts no wrong";
    // The way home from (0, 3) to (4, -3) is about 7.2 units, or 0.36 s at 20 units a second, so
    // one second is ample.
    RunFor(1.0f);
    EXPECT_NEAR(c->drag()->transform()->position().x, 4.0f, 1e-3f) << "the third flew home";
    // The sound belongs to the flight home: the two items that attached add nothing to the count.
    EXPECT_EQ(Count("QL_SFX_DragDrop"), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Attach"}) << "every area full: done";
    EXPECT_EQ(answers.back(), "solved");
}

TEST_F(AttachActivityTest, AnItemFliesToTheAreaInItsDistanceOverTwentyPlusAFifthOfASecondAndHomeInItsDistanceOverTwenty) {
    const Character one = Named("one");
    auto* a = Item("A", {-4, 0, 0});
    auto* jam = Item("Jam", {4, 0, 0});
    // With this off, a wrong jam item flies home, and that flight is what the first half of the
    // test times.
    activity->puffJamItem = false;
    activity->SetJamItems({jam});
    Area("Area", {0, 6, 0}, {a}, 1, &one);
    // Allows no item at all, so whatever is dropped here is wrong.
    Area("Other", {6, 6, 0}, {}, 1, &one);
    Start();

    // A jam item dropped on an area that does not take it: wrong, and home 6.3 units away in 0.32 s.
    DragTo({4, 0, 0}, {6, 6, 0});
    EXPECT_EQ(answers, (std::vector<std::string>{"one wrong"}));
    // The two runs bracket the arrival: 0.25 s is short of the 0.32 s flight, and 0.35 s is past
    // it.
    RunFor(0.25f);
    EXPECT_GT(jam->drag()->transform()->position().y, 0.1f);
    RunFor(0.1f);
    EXPECT_NEAR(jam->drag()->transform()->position().y, 0.0f, 1e-3f);

    // Released 1.8 units below the attach point: 1.8 / 20 + 0.2 = 0.29 s to arrive.
    DragTo({-4, 0, 0}, {0, 4.2f, 0});
    // The drop at y 4.2 is just inside the area's lower edge at y 4, which makes the flight to the
    // attach point nearly as long as it can be from straight below.
    EXPECT_LT(a->drag()->transform()->position().y, 6.0f);
    RunFor(0.25f);
    EXPECT_LT(a->drag()->transform()->position().y, 6.0f - 1e-4f);
    RunFor(0.1f);
    EXPECT_NEAR(a->drag()->transform()->position().y, 6.0f, 1e-3f);
    // The area that allows nothing stays empty and does not hold the question open.
    EXPECT_EQ(answers.back(), "solved");
}

TEST_F(AttachActivityTest, InOnceAWrongDropFailsTheQuestionOnceEvenWhenTheLastRightItemLandsAfterIt) {
    const Character one = Named("one");
    // In this mode one wrong drop settles the question as failed.
    activity->playType = InteractPlayType::Once;
    auto* a = Item("A", {-4, 0, 0});
    auto* jam = Item("Jam", {4, 0, 0});
    activity->SetJamItems({jam});
    Area("Area", {0, 6, 0}, {a}, 1, &one);
    Start();

    // Released 1 unit below the attach point, the item needs 1 / 20 + 0.2 = 0.25 s to land, which
    // leaves room for the wrong drop to come first.
    DragTo({-4, 0, 0}, {0, 5, 0});   // flies in for a while
    DragTo({4, 0, 0}, {0.5f, 5.5f, 0});  // a jam item on the same area: wrong, falls away
    RunFor(2.0f);
    EXPECT_EQ(answers, (std::vector<std::string>{"one right", "one wrong", "failed"}))
        << "the question callback comes once: false, and no true after it";
    EXPECT_EQ(journal, std::vector<std::string>{"finish Attach"});
}

TEST_F(AttachActivityTest, ADropOutsideEveryAreaOnlyFliesHomeAndAnInactiveAreaIsNoOverlap) {
    const Character one = Named("one");
    auto* a = Item("A", {-4, 0, 0});
    auto* area = Area("Area", {0, 6, 0}, {a}, 1, &one);
    Start();
    // Switched off only after Start, so the activity still has the area in its list and must leave
    // it out when it looks for an overlap.
    area->gameObject()->SetActive(false);
    DragTo({-4, 0, 0}, {0, 6, 0});
    RunFor(1.0f);
    // Starting the drag at (-4, 0) again works only if the first drop really brought the item
    // home. The point (3, 3) lies beyond the area's edges at x 2 and y 4 in any case.
    DragTo({-4, 0, 0}, {3, 3, 0});
    RunFor(1.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Count("QL_SFX_DragDrop"), 2) << "home after each drop";
    EXPECT_NEAR(a->drag()->transform()->position().x, -4.0f, 1e-3f);
}

TEST_F(AttachActivityTest, AnItemsUIHintPulsesItsOwnHighlightCopiesAndStopsPlain) {
    auto* item = Item("A", {-4, 0, 0});
    // Two pictures below it, one hidden, the shown one tinted by a material others share.
    auto shared = std::make_shared<engine::Material>("Tinted");
    shared->SetColor(engine::Color(1, 0, 0, 1));
    auto* shown = engine::GameObject::Create("Shown", item->transform())->AddComponent<engine::vector::VectorRenderer>();
    shown->SetSharedMaterial(shared);
    auto* hidden = engine::GameObject::Create("Hidden", item->transform());
    auto* hiddenRenderer = hidden->AddComponent<engine::vector::VectorRenderer>();
    // Hidden before the first hint, because that is when the hinter gathers its renderers.
    hidden->SetActive(false);
    const Character one = Named("one");
    Area("Area", {0, 6, 0}, {item}, 1, &one);
    Start();
    EXPECT_EQ(item->DragHinter(), nullptr) << "made on first use only";

    // Both helpers ask the renderer for its material at each call. A material fetched before the
    // first hint would be the shared one, which never pulses.
    const auto strength = [](engine::vector::VectorRenderer* r) { return r->sharedMaterial()->GetFloat("_Strength"); };
    const auto contrast = [](engine::vector::VectorRenderer* r) { return r->sharedMaterial()->GetFloat("_Contrast"); };
    item->ToggleUIHint(true);
    auto* hinter = item->DragHinter();
    ASSERT_NE(hinter, nullptr);
    EXPECT_EQ(hinter->RendererCount(), 2) << "inactive pictures pulse too";
    EXPECT_NE(shown->sharedMaterial(), shared) << "a copy of its own";
    EXPECT_EQ(shared->GetFloat("_Strength"), 0.0f) << "the shared material is left alone";
    EXPECT_EQ(shown->sharedMaterial()->color(), engine::Color(1, 0, 0, 1)) << "its tint stays";

    // A 0.1 s pause, then 1 s up to strength 0.3 and contrast 1.25, and back the same way.
    RunFor(0.6f);
    // 0.6 s is the 0.1 s pause and half of the rise, so the strength is on its way between 0 and
    // 0.3.
    EXPECT_GT(strength(shown), 0.05f);
    EXPECT_LT(strength(shown), 0.25f);
    RunFor(0.55f);
    // 1.15 s in, just past the peak at 1.1 s. The tolerance allows for the little it has dropped
    // since.
    EXPECT_NEAR(strength(shown), Quillora::Common::SVGDragHinter::HighlightStrength, 0.02f);
    EXPECT_NEAR(contrast(hiddenRenderer), Quillora::Common::SVGDragHinter::HighlightContrast, 0.02f);
    RunFor(0.9f);
    // 2.05 s in, shortly before the first pulse ends at 2.1 s.
    EXPECT_LT(strength(shown), 0.05f) << "back again, for ever";
    RunFor(0.7f);
    EXPECT_GT(strength(shown), 0.05f);

    item->ToggleUIHint(false);
    // Read with no frame in between: stopping puts strength back to 0 and contrast to 1 at once,
    // not by a fade.
    EXPECT_EQ(strength(shown), 0.0f);
    EXPECT_EQ(contrast(shown), 1.0f);
    RunFor(1.0f);
    EXPECT_EQ(strength(shown), 0.0f) << "paused";
    EXPECT_FALSE(hinter->IsHinting());

    item->ToggleUIHint(true);
    EXPECT_EQ(item->DragHinter(), hinter) << "the same hinter plays again";
    EXPECT_TRUE(hinter->IsHinting());
    RunFor(0.6f);
    EXPECT_GT(strength(shown), 0.05f);
}

}  // namespace
}  // namespace TB::QL::Lesson
