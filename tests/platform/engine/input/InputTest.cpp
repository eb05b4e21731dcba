/*
 * Feeds pointers, keys and text to Input and checks what game code reads from it frame by frame.
 * The Inject calls only queue events; Step runs one frame, whose input phase turns the queue into
 * the touches, mouse state, keys and typed text that the getters answer. A check therefore needs a
 * Step between the injection and the read. Misused pointers show up in the captured log.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class InputTest : public engine::testing::EngineTest {};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFramePerChange) {
    Input::InjectPointerDown(7, Vector2(100, 200));
    // A move in the frame of the down is folded into Began: position becomes (110, 200),
    // rawPosition keeps the (100, 200) where the finger landed, and deltaPosition stays zero.
    Input::InjectPointerMove(7, Vector2(110, 200));  // within the frame it began
    Input::InjectPointerUp(7);                       // waits for the next frame
    EXPECT_EQ(Input::touchCount(), 0) << "nothing reads before the frame's input phase";

    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 7);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, Vector2(110, 200));
    EXPECT_EQ(touch.rawPosition, Vector2(100, 200));
    EXPECT_EQ(touch.deltaPosition, Vector2::zero());

    Step();
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Ended);

    Step();
    EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone a frame later";
}

TEST_F(InputTest, HeldTouchIsStationaryUntilItMoves) {
    Input::InjectPointerDown(1, Vector2(10, 10));
    // This frame reports Began; only the one after it can report Stationary.
    Step();
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointerMove(1, Vector2(15, 10));
    Input::InjectPointerMove(1, Vector2(20, 12));
    // Both moves count from the last frame's (10, 10): (5, 0) + (5, 2) = (10, 2).
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 2)) << "moves within a frame add up";
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 1.0f / 60.0f);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

    Input::InjectPointerCancel(1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDownAndTheFirstDrivesTheMouse) {
    Input::InjectPointerDown(4, Vector2(1, 1));
    Input::InjectPointerDown(2, Vector2(2, 2));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));

    // The lift carries a position of its own, which the mouse takes over and keeps once the finger
    // is gone.
    Input::InjectPointerUp(4, Vector2(5, 5));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the second finger did not go down while the mouse was free";
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 5, 0));
}

TEST_F(InputTest, MisfedPointersAreRefusedWithAWarning) {
    Input::InjectPointerMove(9, Vector2(1, 1));
    Input::InjectPointerUp(9);
    // The move and the lift each earn a warning, hence the count of 2, and neither creates a
    // touch.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log().Count(LogType::Warning, "pointer 9 is not down"), 2);

    Input::InjectPointerDown(9, Vector2(1, 1));
    Step();
    Input::InjectPointerDown(9, Vector2(2, 2));
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(log().Contains(LogType::Warning, "pointer 9 is already down"));

    // An index past the end logs an error and answers a default Touch, so fingerId 0 here does not
    // mean that a finger 0 is down.
    const Touch none = Input::GetTouch(3);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "Input.GetTouch: index 3"));
}

TEST_F(InputTest, ReleasedAndPressedAgainInOneBatchIsTwoTouches) {
    Input::InjectPointerDown(1, Vector2(1, 1));
    Step();
    // Both events reuse pointer 1, so the new down has to wait until the old touch has shown
    // Ended; its Began comes one frame later.
    Input::InjectPointerUp(1);
    Input::InjectPointerDown(1, Vector2(9, 9));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 9));
}

TEST_F(InputTest, KeysAndTypedText) {
    // One press spans two frames: down and held in the first, up in the second. Typed text lasts
    // for a single frame.
    Input::InjectKeyPress(KeyCode::Escape);
    Input::InjectText("好a");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "好a");
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
}  // namespace engine
