#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/WritingFixture.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/activities/DragWriteActivity.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// "二" written by dragging one object per stroke across a table.
class DragWriteActivityTest : public SVGCharacter::testing::WritingFixture {
protected:
    void SetUp() override {
        WritingFixture::SetUp();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        camera->gameObject()->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
        table = engine::GameObject::Create("table");
        table->transform()->SetPosition({0, 0, 1});
        table->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        activity = engine::GameObject::Create("DragWrite")->AddComponent<DragWriteActivity>();
        activity->writingType = WriteCharacterLesson::WritingType::Special;
        DragWriteActivity::CharacterWritingConfigs config;
        config._overrideScale = 0.01f;
        config._decoEffectType = SVGCharacter::CharacterEffectType::None;
        for (int i = 0; i < 2; ++i) config._dragItems.push_back(Item("Stroke" + std::to_string(i)));
        activity->writings.push_back(config);
        Character two;
        two.ID = 2;
        two.VisualAsset = "二";
        activity->SetCharacter(two);
    }

    RealtimeDragItem* Item(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({-3.4f, 0, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        go->AddComponent<TBCommon::TBRaycastReceiver>();
        TBCommon::TBDragSettings settings;
        settings.moveSpeed = 100;
        auto* drag = go->AddComponent<TBCommon::TBDrag2D>(settings);
        drag->dragAreaController.AddDragCollider(table->GetComponent<engine::BoxCollider2D>());
        return go->AddComponent<RealtimeDragItem>();
    }

    RealtimeDragItem* ItemAt(int i) const { return activity->writings[0]._dragItems[static_cast<std::size_t>(i)].get(); }
    SVGCharacter::SVGCharacterWriting* Writing() const { return activity->CharacterWritings()[0].get(); }
    bool Draggable(int i) const {
        auto* item = ItemAt(i);
        return item->gameObject()->activeInHierarchy() && item->drag()->enabled();
    }

    // Picks the object up where it is and drags it along y = 0 to `to`.
    void DragItem(int i, float to, bool release = true) {
        Down(ItemAt(i)->transform()->position());
        Drag(ItemAt(i)->transform()->position().x, to);
        if (release) Up();
    }

    engine::GameObject* table = nullptr;
    DragWriteActivity* activity = nullptr;
};

// Strokes go strictly in order: only the current stroke's object is shown and draggable; a
// release halfway leaves its stroke half written (the object stays put, the next one does not
// appear); finishing the stroke puts its object away and brings the next; the last one ends the
// activity (outside a lesson after 0.2 s).
TEST_F(DragWriteActivityTest, EachStrokesObjectAppearsOnlyAfterThePreviousStrokeIsWritten) {
    activity->InitializeActivity();
    activity->ToggleEnable(true);
    activity->StartActivity({});
    ASSERT_TRUE(RunUntil([&] { return activity->IsPrepared() && Writing() && Writing()->CurrentStroke(); }, 2.0f));
    RunFor(0.2f);
    EXPECT_TRUE(Draggable(0));
    EXPECT_FALSE(ItemAt(1)->gameObject()->activeInHierarchy());

    DragItem(0, 0.0f);
    EXPECT_EQ(Writing()->CurrentStrokeIndex(), 0) << "half written";
    EXPECT_NEAR(ItemAt(0)->transform()->position().x, 0.0f, 0.3f) << "a dropped object stays";
    EXPECT_FALSE(ItemAt(1)->gameObject()->activeInHierarchy());

    DragItem(0, 3.6f, false);
    ASSERT_TRUE(RunUntil([&] { return Writing()->CurrentStrokeIndex() == 1; }, 2.0f));
    Up();
    EXPECT_FALSE(ItemAt(0)->gameObject()->activeInHierarchy()) << "put away";
    EXPECT_TRUE(Draggable(1));

    DragItem(1, 3.6f);
    ASSERT_TRUE(RunUntil([&] { return activity->State() == Core::Activity::ActivityState::Finished; }, 3.0f));
    EXPECT_FALSE(activity->Running());
}

// A skip during the writing hides it and finishes once; a skip after the finish does nothing.
TEST_F(DragWriteActivityTest, ASkipWhileWritingHidesTheWritingAndFinishesOnce) {
    int finishes = 0;
    activity->InitializeActivity();
    activity->ToggleEnable(true);
    activity->StartActivity([&](Core::IActivity*) { ++finishes; });
    ASSERT_TRUE(RunUntil([&] { return activity->IsPrepared(); }, 2.0f));
    Step();
    activity->Skip();
    activity->Skip();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(activity->writings[0].PositionReference->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Lesson
