#include "TBFramework/common/Input/TBDrag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TBFramework/common/Input/KeepInSquareArea.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBDrag3D.h"
#include "TBFramework/common/Input/TBDragMode.h"
#include "TBFramework/common/Input/TouchKit.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace TBCommon {
namespace {

using engine::Vector2;
using engine::Vector3;

class TBDragTest : public testing::TouchKitTest {
protected:
    void SetUp() override {
        TouchKitTest::SetUp();
        MakeCamera("camera", 0, TBRaycastMode::Raycast2D);
        // The table the object is dragged over.
        table = engine::GameObject::Create("table");
        table->transform()->SetPosition({0, 0, 1});
        table->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
    }

    TBDrag2D* MakeDrag(TBDragSettings settings = {}, bool body = false) {
        engine::GameObject* go = engine::GameObject::Create("piece");
        if (body) go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBRaycastReceiver>();
        auto* drag = go->AddComponent<TBDrag2D>(std::move(settings));
        drag->dragAreaController.AddDragCollider(table->GetComponent<engine::BoxCollider2D>());
        drag->OnDragStart.Add([this](TBDrag*) { heard.push_back("start"); });
        drag->OnDragEnd.Add([this](TBDrag*) { heard.push_back("end"); });
        return drag;
    }

    // As content makes it: a piece at (-3, -3) under `parent`, with no drag collider, only the
    // switch (and `turns` when given), woken with it set.
    TBDrag2D* MakePlaneDrag(engine::GameObject* parent, bool turns = false) {
        auto* go = engine::GameObject::Create("piece", parent->transform());
        go->SetActive(false);
        go->transform()->SetPosition({-3, -3, 0});
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBRaycastReceiver>();
        TBDragSettings settings;
        settings.moveSpeed = 6.0f;
        auto* drag = go->AddComponent<TBDrag2D>(settings);
        drag->dragOnPlane = true;
        drag->turns = turns;
        go->SetActive(true);
        return drag;
    }

    engine::GameObject* table = nullptr;
};

TEST_F(TBDragTest, TheStartThresholdIsCentimetresOfTheScreen) {
    struct Case {
        float dpi;
        float below, above;  // pixels of travel
    };
    for (const Case c : {Case{320, 125.5f, 126.5f}, Case{0, 62.5f, 63.5f}}) {
        engine::Screen::SetDpi(c.dpi);
        TBDragSettings settings;
        settings.startDistanceThreshold = 1.0f;
        TBDrag2D* drag = MakeDrag(settings);
        Step();
        const Vector2 at = Screen({0, 0, 0});
        engine::Input::InjectPointerDown(0, at);
        Step();
        engine::Input::InjectPointerMove(0, at + Vector2(c.below, 0));
        Step();
        EXPECT_EQ(drag->State(), TBDrag::DragState::Idle) << c.dpi;
        engine::Input::InjectPointerMove(0, at + Vector2(c.above, 0));
        Step();
        EXPECT_EQ(drag->State(), TBDrag::DragState::Dragging) << c.dpi;
        engine::Input::InjectPointerUp(0);
        Step();
        EXPECT_EQ(drag->State(), TBDrag::DragState::Idle);
        engine::DestroyImmediate(drag->gameObject());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(TBDragTest, MovingTheTransformCoversAShareOfTheWayAndNeverPassesTheTarget) {
    for (const float speed : {1.0f, 6.0f}) {
        TBDragSettings settings;
        settings.moveSpeed = speed;
        TBDrag2D* drag = MakeDrag(settings);
        Step();
        Down(0, {0, 0, 0});
        Step();  // the touch lands, and with threshold 0 the drag starts before the finger moves
        EXPECT_EQ(drag->State(), TBDrag::DragState::Dragging);
        Move(0, {6, 0, 0});
        Step();
        const float x = drag->transform()->position().x;
        if (speed == 1.0f) {
            EXPECT_NEAR(x, 1.0f, 1e-3f) << "10 × 1/60 = a sixth of the way";
        } else {
            EXPECT_NEAR(x, 6.0f, 1e-3f) << "on the target in one frame, never beyond";
        }
        Up(0);
        Step();
        engine::DestroyImmediate(drag->gameObject());
    }
}

// As content makes it: no drag collider, only the switch; the plane goes with the object's row.
TEST_F(TBDragTest, ADragOnItsPlaneFollowsTheFingerWithoutCollidersAndKeepsThePlaneBesideIt) {
    auto* row = engine::GameObject::Create("row");
    auto* drag = MakePlaneDrag(row);
    ASSERT_TRUE(drag->PlaneInitialised());
    EXPECT_EQ(drag->dragAreaController.fallbackPlane->transform()->parent(), row->transform());
    Step();
    Down(0, {-3, -3, 0});
    Step();
    Move(0, {3, -2, 0});
    Step();
    EXPECT_NEAR(drag->transform()->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(drag->transform()->position().y, -2.0f, 1e-3f);
    Up(0);
    Step();
}

TEST_F(TBDragTest, ACopyKeepsTheSettingsAndDragsOnAPlaneOfItsOwn) {
    // Copied with its parent the plane comes along; copied alone the copy makes its own, beside it.
    for (const bool withParent : {true, false}) {
        SCOPED_TRACE(withParent);
        auto* card = engine::GameObject::Create("card");
        auto* original = MakePlaneDrag(card);
        engine::GameObject* go = original->gameObject();
        engine::GameObject* copy = withParent ? engine::Instantiate(card) : engine::Instantiate(go, card->transform());
        copy->transform()->SetPosition(withParent ? Vector3{4, 0, 0} : Vector3{1, -3, 0});
        auto* drag = copy->GetComponentInChildren<TBDrag2D>();
        ASSERT_NE(drag, nullptr);
        EXPECT_FLOAT_EQ(drag->Settings().moveSpeed, 6.0f);
        ASSERT_EQ(drag->Settings().raycastReceivers.size(), 1u);
        EXPECT_EQ(drag->Settings().raycastReceivers[0].get(), drag->GetComponent<TBRaycastReceiver>()) << "its own receiver";
        TBPlane* plane = drag->dragAreaController.fallbackPlane.get();
        ASSERT_NE(plane, nullptr);
        EXPECT_NE(plane, original->dragAreaController.fallbackPlane.get());
        EXPECT_EQ(plane->transform()->parent(), drag->transform()->parent());
        Step();
        Down(0, {1, -3, 0});
        Step();
        Move(0, {3, -2, 0});
        Step();
        EXPECT_EQ(drag->State(), TBDrag::DragState::Dragging);
        EXPECT_NEAR(drag->transform()->position().x, 3.0f, 1e-3f);
        EXPECT_NEAR(drag->transform()->position().y, -2.0f, 1e-3f);
        EXPECT_NEAR(original->transform()->position().x, -3.0f, 1e-3f) << "the original stays";
        Up(0);
        Step();
        if (withParent) engine::DestroyImmediate(copy);
        engine::DestroyImmediate(card);
    }
    EXPECT_FALSE(log().Contains(engine::LogType::Warning, "cannot be copied"));
}

TEST_F(TBDragTest, TheLatestFingerSteersAndTheOthersWaitTheirTurn) {
    TBDragSettings settings;
    settings.maxTouches = 2;
    settings.moveSpeed = 100;
    TBDrag2D* drag = MakeDrag(settings);
    drag->transform()->SetLocalScale({4, 4, 1});
    Step();
    Down(0, {-1, 0, 0});
    Step();
    Down(1, {1, 0, 0});
    Step();
    Down(2, {0, 1, 0});  // one over the limit
    Step();
    EXPECT_EQ(drag->Touches().size(), 2u);
    Move(1, {3, 3, 0});
    Step();
    EXPECT_NEAR(drag->transform()->position().x, 3.0f, 1e-3f);
    Up(2);
    Step();
    EXPECT_EQ(drag->Touches().size(), 2u) << "lifting the ignored finger changes nothing";
    Up(1);
    Step();
    Step();
    EXPECT_EQ(drag->State(), TBDrag::DragState::Dragging);
    EXPECT_NEAR(drag->transform()->position().x, -1.0f, 1e-3f) << "steering went back to the first finger";
    Up(0);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TBDragTest, WithoutAutoStartTheOwnerStartsAndStopsAndForceStopEndsOnce) {
    TBDragSettings manual;
    manual.autoStartStop = false;
    TBDrag2D* drag = MakeDrag(manual);
    Step();
    Down(0, {0, 0, 0});
    Step();
    Move(0, {2, 0, 0});
    Step();
    EXPECT_EQ(drag->State(), TBDrag::DragState::Idle);
    EXPECT_GT(drag->TotalDistance(), 0.0f);
    drag->StartDragging();
    drag->StartDragging();
    EXPECT_EQ(log().Count(engine::LogType::Error, "You are already dragging this object."), 1);
    Up(0);
    Step();
    EXPECT_EQ(drag->State(), TBDrag::DragState::Dragging) << "lifting does not stop it";
    drag->StopDragging();
    drag->StopDragging();
    EXPECT_EQ(log().Count(engine::LogType::Error, "This object is not being dragged."), 1);
    engine::DestroyImmediate(drag->gameObject());

    heard.clear();
    TBDrag2D* automatic = MakeDrag();
    Step();
    Down(1, {0, 0, 0});
    Step();
    automatic->ForceStopDragging();
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(automatic->Touches().empty());
}

TEST_F(TBDragTest, AGrabbedEdgeKeepsItsOffsetUnderTheFinger) {
    TBDragSettings settings;
    settings.keepInitialTouchScreenOffset = true;
    settings.moveSpeed = 100;
    TBDrag2D* drag = MakeDrag(settings);
    drag->transform()->SetLocalScale({2, 2, 1});
    Step();
    Down(0, {0.8f, 0, 0});
    Step();
    Move(0, {3.8f, 1, 0});
    Step();
    EXPECT_NEAR(drag->transform()->position().x, 3.0f, 1e-2f);
    EXPECT_NEAR(drag->transform()->position().y, 1.0f, 1e-2f);
}

TEST_F(TBDragTest, APhysicsDragSwitchesGravityOffAndCapsTheRelease) {
    TBDragSettings settings;
    settings.dragModeType = TBDragModeType::MovePhysics;
    TBDrag2D* drag = MakeDrag(settings, true);
    auto* body = drag->GetComponent<engine::Rigidbody2D>();
    body->SetGravityScale(2);
    Step();
    Down(0, {0, 0, 0});
    Step();
    EXPECT_EQ(body->gravityScale(), 0.0f);
    Move(0, {5, 0, 0});
    RunFor(0.2f);
    EXPECT_GT(drag->transform()->position().x, 1.0f) << "the body is driven towards the finger";
    body->SetAngularVelocity(-50);
    body->SetVelocity({100, 0});
    Up(0);
    Step();
    EXPECT_EQ(body->gravityScale(), 2.0f);
    EXPECT_NEAR(body->angularVelocity(), -30.0f, 0.1f) << "one physics step of damping after the cap";
    EXPECT_NEAR(body->velocity().magnitude(), 50.0f, 0.1f);

    TBDragSettings wrong;
    wrong.dragModeType = TBDragModeType::MovePhysics;
    TBDrag2D* bodiless = MakeDrag(wrong);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "To enable DragModePhysics, gameobject piece needs a rigidbody2D component"),
              1);
    EXPECT_EQ(bodiless->dragModeObject(), nullptr) << "no mode is made for it";
    bodiless->OnValidate();
    EXPECT_EQ(bodiless->Settings().dragModeType, TBDragModeType::MoveTransform);
    EXPECT_EQ(bodiless->dragModeObject()->dragModeType, TBDragModeType::MoveTransform);
}

TEST_F(TBDragTest, RotatingTurnsTheObjectTheWayTheFingerGoesAround) {
    TBDragSettings settings;
    settings.dragModeType = TBDragModeType::RotateTransform;
    settings.rotationSpeed = 1;
    settings.moveSpeed = 100;
    TBDrag2D* drag = MakeDrag(settings);
    drag->transform()->SetLocalScale({4, 4, 1});
    drag->dragAreaController.dragColliders.clear();
    // A plane facing the camera gives the targets and the normal to turn about.
    drag->InstantiatePlane();
    drag->dragAreaController.dragOnPlane = true;
    drag->dragAreaController.fallbackPlane->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Step();
    Down(0, {1, 0, 0});
    Step();
    Move(0, {1, 0.01f, 0});
    Step();
    Move(0, {0, 1, 0});
    Step();
    const float z = engine::Mathf::DeltaAngle(0.0f, drag->transform()->eulerAngles().z);
    EXPECT_NEAR(std::fabs(z), 90.0f, 2.0f) << "a quarter turn of the finger turns it a quarter";
    Up(0);
    Step();
}

// Content's switch: the finger going round the piece on its own plane turns it and leaves it in place.
TEST_F(TBDragTest, AContentDragThatTurnsRotatesThePieceOnItsPlane) {
    auto* drag = MakePlaneDrag(engine::GameObject::Create("row"), true);
    EXPECT_EQ(drag->dragModeObject()->dragModeType, TBDragModeType::RotateTransform);
    Step();
    // Inside the piece's unit box: a touch beside it would reach no receiver.
    constexpr float Radius = 0.4f;
    Down(0, {-3 + Radius, -3, 0});
    Step();
    for (int i = 1; i <= 30; ++i) {
        const float a = engine::Mathf::PI * 0.5f * static_cast<float>(i) / 30.0f;
        Move(0, {-3 + Radius * std::cos(a), -3 + Radius * std::sin(a), 0});
        Step();
    }
    for (int i = 0; i < 30; ++i) Step();
    const float z = engine::Mathf::DeltaAngle(0.0f, drag->transform()->eulerAngles().z);
    EXPECT_NEAR(std::fabs(z), 90.0f * drag->Settings().rotationSpeed, 2.0f);
    EXPECT_NEAR(drag->transform()->position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(drag->transform()->position().y, -3.0f, 1e-3f);
    Up(0);
    Step();
}

TEST_F(TBDragTest, A3DAreaTestsItsCollidersAgainFromTheFallbackPlane) {
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition({0, 0, 5});
    wall->transform()->SetLocalScale({2, 2, 2});
    auto* collider = wall->AddComponent<engine::BoxCollider>();
    TBDragAreaController3D area;
    area.colliders.emplace_back(collider);
    engine::GameObject* planeObject = engine::GameObject::Create("plane");
    planeObject->transform()->SetPosition({0, 0, 0});
    area.fallbackPlane = planeObject->AddComponent<TBPlane>();

    std::optional<Vector3> normal;
    // A ray along the plane's x misses the wall; from its point on the plane the wall is met.
    const auto target = area.Raycast(engine::Ray({-5, 3, -1}, {0, 0, 1}), normal);
    ASSERT_TRUE(target.has_value());
    EXPECT_NEAR(target->z, 4.0f, 1e-3f);
    area.colliders.clear();
    EXPECT_FALSE(area.Raycast(engine::Ray({0, 0, -1}, {0, 0, 1}), normal).has_value());
    area.dragOnPlane = true;
    EXPECT_TRUE(area.Raycast(engine::Ray({0, 0, -1}, {0, 0, 1}), normal).has_value());
}

TEST_F(TBDragTest, KeepInSquareAreaClampsEveryAxis) {
    auto* keep = engine::GameObject::Create("kept")->AddComponent<KeepInSquareArea>();
    keep->size = {2, 2, 0};
    keep->transform()->SetPosition({3, -0.5f, 4});
    int corrections = 0;
    keep->OnPositionCorrect.Add([&](KeepInSquareArea*) { ++corrections; });
    keep->KeepInSquare();
    EXPECT_EQ(keep->transform()->position(), Vector3(1, -0.5f, 0));
    keep->KeepInSquare();
    EXPECT_EQ(corrections, 2) << "raised whether it moved or not";
}

}  // namespace
}  // namespace TBCommon
