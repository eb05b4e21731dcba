/*
 * Plays simulated taps and drags through the TBInput touch events and the UI event system, frame
 * by frame, and checks what arrives. The fixture puts an orthographic camera with a 2D raycaster
 * in the scene, then writes down touches as they are reported. Each test triggers the simulator,
 * lets frames run, and reads back the recorded lines, the recorded positions or the error log.
 * Triggering alone is not enough to finish a gesture, so RunFor has to come before the checks on
 * the result.
 */
#include "app/utils/AutoTouchSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Holds the scene and the touch record that the tests share; heard and positions grow in step, so
// equal indices belong to the same event.
class AutoTouchSimulatorTest : public engine::testing::EngineTest {
protected:
    // The base SetUp runs first, before objects are created. The camera stands at z -10, so things
    // placed around z 0 lie in front of it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        go->SetTag("MainCamera");
        go->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
        TBCommon::TBInput::OnTouchDown.Add([this](TBCommon::TBTouch* t) { Note("down", t); });
        TBCommon::TBInput::OnTouching.Add([this](TBCommon::TBTouch* t) { Note("touching", t); });
        TBCommon::TBInput::OnTouchUp.Add([this](TBCommon::TBTouch* t) { Note("up", t); });
        simulator = AutoTouchSimulator::Instance();
    }

    // Turns an event into text such as "down Began fake frame 7", so one comparison covers the
    // kind, phase, origin and frame of a touch. The position is stored by value, which keeps the
    // place of that moment whatever later happens to the touch.
    void Note(const std::string& what, TBCommon::TBTouch* t) {
        heard.push_back(what + " " + engine::ToString(t->touchPhase) + (t->isFake ? " fake" : "") + " frame " +
                        std::to_string(engine::Time::frameCount()));
        positions.push_back(t->touchPosition);
    }

    engine::Camera* camera = nullptr;
    AutoTouchSimulator* simulator = nullptr;
    std::vector<std::string> heard;
    std::vector<Vector2> positions;
};

TEST_F(AutoTouchSimulatorTest, AQuickTapOnAColliderIsThreeFramesOfOneFakeTouchThatReachesItsReceiver) {
    engine::GameObject* thing = engine::GameObject::Create("thing");
    thing->transform()->SetPosition({2, 1, 0});
    auto* collider = thing->AddComponent<engine::BoxCollider2D>();
    auto* receiver = thing->AddComponent<TBCommon::TBRaycastReceiver>();
    int tapped = 0;
    receiver->OnTouchAndRelease.Add([&](TBCommon::TBRaycastHit) { ++tapped; });
    Step();
    // The down event must carry this very number, so no frame may be stepped between reading it
    // and triggering the click.
    const int frame = engine::Time::frameCount();
    simulator->TriggerClick(collider, AutoTouchEventType::TBInput, 0.0f);
    RunFor(0.1f);
    const std::string f0 = std::to_string(frame), f1 = std::to_string(frame + 1), f2 = std::to_string(frame + 2);
    ASSERT_EQ(heard, (std::vector<std::string>{"down Began fake frame " + f0, "touching Stationary fake frame " + f1,
                                               "up Ended fake frame " + f2}));
    const Vector2 center(camera->WorldToScreenPoint({2, 1, 0}).x, camera->WorldToScreenPoint({2, 1, 0}).y);
    for (const Vector2& p : positions) EXPECT_EQ(p, center);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(simulator->touchesInProgress(), 0);
}

// The move count comes from duration times frame rate with the fraction dropped: 0.5 s at 50 fps
// gives 25, and at 25 fps 12.5 becomes 12. The last move must still land on the end point.
TEST_F(AutoTouchSimulatorTest, ADragMovesInEqualStepsFixedByTheFrameTimeAndCarriesADragAlong) {
    engine::GameObject* piece = engine::GameObject::Create("piece");
    piece->AddComponent<engine::BoxCollider2D>();
    piece->AddComponent<TBCommon::TBRaycastReceiver>();
    TBCommon::TBDragSettings settings;
    settings.moveSpeed = 100;
    auto* drag = piece->AddComponent<TBCommon::TBDrag2D>(settings);
    engine::GameObject* table = engine::GameObject::Create("table");
    table->transform()->SetPosition({0, 0, 1});
    drag->dragAreaController.AddDragCollider(table->AddComponent<engine::BoxCollider2D>());
    // Reaches 25 units to each side, so the path from (0, 0) to (3, 2) stays within the drag area.
    table->GetComponent<engine::BoxCollider2D>()->SetSize({50, 50});
    Step(0.02f);

    struct Case {
        float fps;
        int steps;
    };
    for (const Case c : {Case{50, 25}, Case{25, 12}}) {
        heard.clear();
        positions.clear();
        // The previous case left the piece near (3, 2); without this reset the second drag would
        // start beside it.
        piece->transform()->SetPosition({0, 0, 0});
        const Vector2 from(camera->WorldToScreenPoint({0, 0, 0}).x, camera->WorldToScreenPoint({0, 0, 0}).y);
        const Vector2 to(camera->WorldToScreenPoint({3, 2, 0}).x, camera->WorldToScreenPoint({3, 2, 0}).y);
        simulator->TriggerTBInputDrag(from, to, 0.0f, 0.5f, 0.0f);
        RunFor(2.0f, c.fps);
        int moves = 0;
        // rfind with position 0 tests for a prefix only, and the resulting bool adds 0 or 1.
        // Stationary touches are therefore not counted as moves.
        for (const auto& line : heard) moves += line.rfind("touching Moved", 0) == 0;
        EXPECT_EQ(moves, c.steps) << c.fps;
        EXPECT_EQ(positions.back(), to) << "it ends exactly on the end point";
        EXPECT_NEAR(piece->transform()->position().x, 3.0f, 1e-2f) << "the dragged piece followed";
    }

    heard.clear();
    simulator->TriggerTBInputDrag(Vector2(1, 1), Vector2(2, 2), 0.0f, 0.0f, 0.0f);
    RunFor(0.2f);
    int moves = 0;
    for (const auto& line : heard) moves += line.rfind("touching Moved", 0) == 0;
    EXPECT_EQ(moves, 1) << "a drag of no time still moves once";
    // A path of a single point has nowhere to go and is answered with an error in the log.
    simulator->TriggerTBInputDrag(std::vector<Vector2>{{1, 1}}, 1.0f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "input data error!"), 1);
}

// The first trigger drops the scale from 5 to 1, and the old value returns only when the last
// gesture is over. With two overlapping taps, the end of the first must not restore it early, nor
// may the second remember 1 as the value to restore.
TEST_F(AutoTouchSimulatorTest, TheGameRunsAtNormalSpeedWhileSimulatedInputPlays) {
    engine::Time::SetTimeScale(5.0f);
    simulator->TriggerTBInputClick({10, 10}, 0.1f);
    simulator->TriggerTBInputClick({20, 20}, 0.3f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    RunFor(0.2f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the second tap still plays";
    RunFor(0.3f);
    EXPECT_EQ(engine::Time::timeScale(), 5.0f);
}

TEST_F(AutoTouchSimulatorTest, UIClicksGoThroughTheEventSystemAndColliderCentresAreFound) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, {}, 0.0f);
    engine::ui::Button* button = canvas.Child("OK").Size({100, 50}).AddButton("OK");
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Step();
    simulator->TriggerClick(button, AutoTouchEventType::EventSystem, 0.0f);
    RunFor(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(simulator->clicksInProgress(), 0);
    // The log count is cumulative: 0 here proves that clicking a button raised no collider error,
    // and the 1 at the end of the test then belongs to the transform alone.
    EXPECT_EQ(log().Count(engine::LogType::Error, "this Component isn't a collider!"), 0);
    simulator->TriggerDrag(button, button, AutoTouchEventType::EventSystem, 0, 0, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Auto drag for EventSystem hasn't implemented!"), 1);

    // A polygon is tapped at the centre of its first three points, not of its box.
    engine::GameObject* shape = engine::GameObject::Create("shape");
    auto* polygon = shape->AddComponent<engine::PolygonCollider2D>();
    // The first three points average to (1, 1). The fourth would pull the mean to (-0.5, 2), and
    // the bounding box has its centre at (-1, 2.5), so either mistake would show.
    polygon->SetPoints({{0, 0}, {3, 0}, {0, 3}, {-5, 5}});
    const engine::Vector3 center = AutoTouchSimulator::GetColliderCenter(polygon, camera);
    const engine::Vector3 expected = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(center.x, expected.x, 1e-3f);
    EXPECT_NEAR(center.y, expected.y, 1e-3f);
    AutoTouchSimulator::GetColliderCenter(shape->transform(), camera);
    EXPECT_EQ(log().Count(engine::LogType::Error, "this Component isn't a collider!"), 1);
}

}  // namespace
}  // namespace TB::QL
