/*
 * Covers two steps of a practice chain that treat their finish in opposite ways. An action step
 * hands its action a continuation and reports its finish, then starts its listeners, only when
 * that is called. An attach step moves an item into an area and reports nothing, so nothing may
 * wait for it.
 */
#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "app/lesson/practice/ActionBehaviour.h"
#include "app/lesson/practice/AttachDragItemBehaviour.h"

namespace TB::QL::Lesson::testing {
namespace {

using Core::FinishListener;
using Core::Interact::Behaviour::ActionBehaviour;

class ActionBehaviourTest : public KitTest {};

TEST_F(ActionBehaviourTest, ItFinishesAndStartsItsChainOnlyWhenItsActionCallsTheContinuation) {
    auto* step = engine::GameObject::Create("Step")->AddComponent<ActionBehaviour>();
    auto* next = engine::GameObject::Create("Next")->AddComponent<ActionBehaviour>();
    bool nextStarted = false;
    // This action ignores its continuation, so the second step only records that it was started
    // and never finishes.
    next->Setup([&](std::function<void()>) { nextStarted = true; });
    step->finishListeners.emplace_back(next);
    step->DoInitialize();
    FinishListener* finished = nullptr;
    step->StartInteract([&](FinishListener* listener) { finished = listener; });
    EXPECT_EQ(finished, nullptr) << "without an action it never finishes";

    std::function<void()> continuation;
    // The continuation is kept instead of called, which holds the step open and separates the
    // start from the finish.
    step->Setup([&](std::function<void()> k) { continuation = std::move(k); });
    step->StartInteract([&](FinishListener* listener) { finished = listener; });
    EXPECT_EQ(finished, nullptr);
    EXPECT_FALSE(nextStarted);
    ASSERT_TRUE(continuation);
    continuation();
    EXPECT_EQ(finished, step);
    EXPECT_TRUE(nextStarted) << "the chained step starts";
}

class AttachDragItemBehaviourTest : public KitTest {};

TEST_F(AttachDragItemBehaviourTest, ItAttachesAnItemTheAreaTakesAndNeverReportsAFinish) {
    auto* go = engine::GameObject::Create("Area");
    go->transform()->SetPosition({3, 3, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    auto* area = go->AddComponent<LessonAttachArea>();
    // The attach point is the area's own transform, so an accepted item has to end exactly at (3,
    // 3, 0).
    area->attachPoint = go->transform();
    auto* item = DragOnTable("Item", {-3, -3, 0})->gameObject()->AddComponent<LessonDragItem>();
    auto* stranger = DragOnTable("Stranger", {0, -3, 0})->gameObject()->AddComponent<LessonDragItem>();
    area->SetAllowItems({item}, 1);
    area->Setup();
    auto* behaviour = engine::GameObject::Create("Behaviour")->AddComponent<AttachDragItemBehaviour>();
    bool reported = false;
    behaviour->lessonAttachArea = area;
    // The stranger goes first, while the area is still empty, so its refusal comes from the list
    // of allowed items and not from a full area.
    behaviour->lessonDragItem = stranger;
    behaviour->StartInteract([&](FinishListener*) { reported = true; });
    // Sixty frames leave time for a flight, so an unchanged position means that none took place.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(stranger->transform()->position(), engine::Vector3(0, -3, 0)) << "the area does not take it";
    behaviour->lessonDragItem = item;
    behaviour->StartInteract([&](FinishListener*) { reported = true; });
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(area->IsFull());
    EXPECT_EQ(item->transform()->position(), engine::Vector3(3, 3, 0));
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
