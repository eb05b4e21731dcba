/*
 * Drives TBInput with injected pointers, hand-made fake touches and key presses, and compares the
 * events it raises with lists of short text lines. An injection shows its effect at the next Step,
 * whereas fake touches and calls such as DisableInput are heard at once. The handlers added in
 * SetUp write the three touch events into heard, which tests clear before the part they want to
 * judge. The later tests add two simulator components, which make a finger of their own from the
 * mouse or the keyboard in an editor and none on Android.
 */
#include "TBFramework/common/Input/TBInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace TBCommon {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// What the three events carried, as "down 3", "touching 3", "up 3 Canceled".
class TBInputTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input = TBInput::Instance();
        TBInput::OnTouchDown.Add([this](TBTouch* t) {
            heard.push_back("down " + std::to_string(t->fingerId));
            downRecords.push_back(t);
        });
        TBInput::OnTouching.Add([this](TBTouch* t) { heard.push_back("touching " + std::to_string(t->fingerId)); });
        // Id and phase are turned into text inside the handler, because the record is reset after
        // the last handler has run. The stored pointers serve only to compare identity.
        TBInput::OnTouchUp.Add([this](TBTouch* t) {
            heard.push_back("up " + std::to_string(t->fingerId) + " " + engine::ToString(t->touchPhase));
            upRecords.push_back(t);
        });
    }

    TBInput* input = nullptr;
    std::vector<std::string> heard;
    std::vector<TBTouch*> downRecords, upRecords;
};

TEST_F(TBInputTest, ATouchIsOneRecordFromDownToUpAndIsResetAfterIt) {
    engine::Input::InjectPointerDown(3, Vector2(100, 100));
    Step();
    ASSERT_EQ(TBInput::TouchCount(), 1);
    TBTouch* touch = TBInput::GetTouch(3);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->deltaPosition, Vector2::zero());
    EXPECT_EQ(touch->startPosition, touch->touchPosition);
    Step();  // stationary
    engine::Input::InjectPointerMove(3, Vector2(130, 100));
    Step();
    // The delta covers one frame, while startPosition keeps the point where the finger went down.
    EXPECT_EQ(touch->deltaPosition, Vector2(30, 0));
    EXPECT_EQ(touch->startPosition, Vector2(100, 100));
    TouchPhase phaseInHandler = TouchPhase::Began;
    TBInput::OnTouchUp.Add([&](TBTouch* t) { phaseInHandler = t->touchPhase; });
    engine::Input::InjectPointerUp(3);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down 3", "touching 3", "touching 3", "up 3 Ended"}));
    EXPECT_EQ(phaseInHandler, TouchPhase::Ended) << "the record reads its end inside the handler";
    ASSERT_EQ(upRecords.size(), 1u);
    EXPECT_EQ(upRecords[0], downRecords[0]) << "the same record from down to up";
    // The pointer from GetTouch can still be read, but it no longer describes finger 3. Code that
    // keeps a record past OnTouchUp sees the reset values.
    EXPECT_EQ(touch->fingerId, TBTouch::FreeRecordId) << "reset right after the last handler";
    EXPECT_EQ(touch->touchPhase, TouchPhase::Canceled);
    EXPECT_EQ(TBInput::TouchCount(), 0);
}

TEST_F(TBInputTest, SixteenTouchesAreHeldAndTheSeventeenthIsNeverHeard) {
    // Ids run from 0 to 16, so the pointer refused is 16. It stays refused until it is lifted: its
    // move and its lift must not show up either, while the sixteen held touches go on being
    // reported.
    for (int finger = 0; finger < 17; ++finger) engine::Input::InjectPointerDown(finger, Vector2(finger * 10.0f, 10));
    Step();
    EXPECT_EQ(TBInput::TouchCount(), 16);
    EXPECT_EQ(heard.size(), 16u);
    EXPECT_EQ(heard.back(), "down 15");
    engine::Input::InjectPointerMove(16, Vector2(500, 500));
    Step();
    engine::Input::InjectPointerUp(16);
    Step();
    for (const auto& line : heard) EXPECT_EQ(line.find(" 16"), std::string::npos) << line;

    // A fake touch-down is refused as well while 16 are held; a fake move goes through.
    TBTouch fake(99, TouchPhase::Began, Vector2(1, 1), Vector2::zero(), 0.0f, false, true);
    input->HandleFakeTouch(&fake);
    EXPECT_EQ(TBInput::TouchCount(), 16);
    // A moved fake need not be among the held touches, so finger 99 is heard although its
    // touch-down was refused.
    fake.touchPhase = TouchPhase::Moved;
    input->HandleFakeTouch(&fake);
    EXPECT_EQ(heard.back(), "touching 99");
}

TEST_F(TBInputTest, SwitchingOffClearingAndPausingCancelEveryTouch) {
    engine::Input::InjectPointerDown(1, Vector2(10, 10));
    engine::Input::InjectPointerDown(2, Vector2(20, 20));
    Step();
    heard.clear();
    // The cancellations are raised inside the call, in the order the fingers went down, with no
    // Step needed.
    input->DisableInput();
    EXPECT_EQ(heard, (std::vector<std::string>{"up 1 Canceled", "up 2 Canceled"}));
    input->EnableInput();
    heard.clear();
    engine::Input::InjectPointerMove(1, Vector2(50, 50));
    Step();
    EXPECT_TRUE(heard.empty()) << "fingers still down after switching on are not heard until put down again";
    // Both pointers are lifted and given time to pass through, so that the fake touches below are
    // the only ones in play.
    engine::Input::InjectPointerUp(1);
    engine::Input::InjectPointerUp(2);
    Step();
    Step();

    // A record already cancelled: cleared silently, yet heard when the app goes to the background.
    TBTouch fake(7, TouchPhase::Began, Vector2(1, 1), Vector2::zero(), 0.0f, false, true);
    input->HandleFakeTouch(&fake);
    fake.touchPhase = TouchPhase::Canceled;
    heard.clear();
    input->ClearList();
    EXPECT_TRUE(heard.empty());
    // The record is set up again because its phase was changed to Canceled, and HandleFakeTouch
    // acts on the phase it finds: Began puts the finger down.
    fake.Init(7, TouchPhase::Began, Vector2(1, 1), Vector2::zero(), 0.0f, false, true);
    input->HandleFakeTouch(&fake);
    fake.touchPhase = TouchPhase::Canceled;
    runtime().SendApplicationPause(true);
    EXPECT_EQ(heard.back(), "up 7 Canceled");
    EXPECT_EQ(TBInput::TouchCount(), 0);
    // The reset reaches into the caller's own record: its id and fake flag are gone, so it needs
    // another Init before it can be sent again, as happens with finger 8 below.
    EXPECT_TRUE(fake.isFake == false && fake.fingerId == TBTouch::FreeRecordId) << "a fake record is reset, not pooled";

    // Fake touches are delivered while input is off.
    input->DisableInput();
    fake.Init(8, TouchPhase::Began, Vector2(1, 1), Vector2::zero(), 0.0f, false, true);
    input->HandleFakeTouch(&fake);
    EXPECT_EQ(heard.back(), "down 8");
}

TEST_F(TBInputTest, TheMouseActsAsATouchOfItsOwnFinger) {
    engine::Input::InjectPointerDown(0, Vector2(10, 10));
    Step();
    // Called by hand after each Step, so the mouse path is judged on its own. The same pointer is
    // also heard as finger 0, which is why the checks look only at the last line.
    input->UpdateTouchInfoWithMouse();
    ASSERT_NE(TBInput::GetTouch(TBInput::MouseFingerId), nullptr);
    engine::Input::InjectPointerMove(0, Vector2(10.5f, 10));
    Step();
    input->UpdateTouchInfoWithMouse();
    EXPECT_EQ(heard.back(), "touching -1");
    EXPECT_EQ(TBInput::GetTouch(-1)->touchPhase, TouchPhase::Stationary) << "a move of a pixel or less stands still";
    engine::Input::InjectPointerUp(0);
    Step();
    input->UpdateTouchInfoWithMouse();
    EXPECT_EQ(heard.back(), "up -1 Ended");
}

}  // namespace
}  // namespace TBCommon

#include "TBFramework/common/Input/TBDoubleTouchSimulator.h"
#include "TBFramework/common/Input/TBKeyboardTouchSimulator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace TBCommon {
namespace {

// With left Alt held, the mouse drives a second finger at its mirror around where Alt went down,
// so a pinch can be made with one mouse; on a device the simulator stays still.
TEST_F(TBInputTest, TheMirrorFingerFollowsTheMouseWhileAltIsHeldInTheDevelopmentEnvironmentOnly) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    engine::GameObject::Create("pinch")->AddComponent<TBDoubleTouchSimulator>();
    std::vector<Vector2> positions;
    // The position is copied out at once, since one record serves the finger from down to up and
    // later moves overwrite it.
    auto mirror = [&](TBTouch* t) {
        if (t->fingerId == -2) positions.push_back(t->touchPosition);
    };
    TBInput::OnTouchDown.Add(mirror);
    TBInput::OnTouching.Add(mirror);
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Warning, "to work with TBDoubleTouchSimulator you need to have the main camera"), 1);
    engine::Input::InjectPointerDown(0, {100, 100});  // puts the mouse at (100, 100)
    Step();
    engine::Input::InjectPointerUp(0);
    Step();
    // The press above only placed the mouse. Its lines are dropped here so that the list begins
    // with Alt.
    heard.clear();

    engine::Input::InjectKeyDown(engine::KeyCode::LeftAlt);
    Step();  // the mirror point is set; nothing is sent yet
    // The centre is (100, 100), where the mouse was when Alt went down. A mouse at (110, 120) puts
    // the mirror at 2 * 100 - 110 = 90 and 2 * 100 - 120 = 80; the move to (130, 100) gives (70,
    // 100).
    engine::Input::InjectPointerDown(0, {110, 120});
    Step();
    engine::Input::InjectPointerMove(0, {130, 100});
    Step();
    // The mouse button is still held at this point, so the lift of finger -2 comes from the key
    // and not from the pointer.
    engine::Input::InjectKeyUp(engine::KeyCode::LeftAlt);  // letting go of Alt lifts the mirror finger
    Step();
    engine::Input::InjectPointerUp(0);
    Step();
    std::vector<std::string> mirrored;
    // The mouse press is also heard as finger 0. Lines holding " 0" are those of the real pointer
    // and are left out; "-2" does not match that pattern.
    for (const auto& line : heard)
        if (line.find(" 0") == std::string::npos) mirrored.push_back(line);
    EXPECT_EQ(mirrored, (std::vector<std::string>{"down -2", "touching -2", "up -2 Ended"}));
    EXPECT_EQ(positions, (std::vector<Vector2>{{90, 80}, {70, 100}}));

    // The component stays in place and only the platform changes, so the simulator has to ask for
    // the platform while it runs and not just when it is added.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    heard.clear();
    engine::Input::InjectKeyDown(engine::KeyCode::LeftAlt);
    Step();
    engine::Input::InjectPointerDown(0, {110, 120});
    Step();
    for (const auto& line : heard) EXPECT_EQ(line.find("-2"), std::string::npos) << line;
}

TEST_F(TBInputTest, TheKeyboardFingerActsInTheDevelopmentEnvironmentOnly) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    engine::GameObject::Create("keys")->AddComponent<TBKeyboardTouchSimulator>();
    float lastY = 0.0f;
    TBInput::OnTouching.Add([&](TBTouch* t) { lastY = t->touchPosition.y; });
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Warning, "to work with TBKeyboardTouchSimulator you need to have the main camera"), 1);
    // The second round shows that the finger can be put down again after its lift. Right Alt puts
    // it down, the arrow moves it and letting go of both lifts it; the extra Step at the end must
    // add nothing.
    for (int round = 0; round < 2; ++round) {
        heard.clear();
        engine::Input::InjectKeyDown(engine::KeyCode::RightAlt);
        Step();
        engine::Input::InjectKeyDown(engine::KeyCode::UpArrow);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::UpArrow);
        engine::Input::InjectKeyUp(engine::KeyCode::RightAlt);
        Step();
        Step();
        // This finger has the same id, -2, as the mirror finger, so a handler cannot tell the two
        // simulators apart by id.
        EXPECT_EQ(heard, (std::vector<std::string>{"down -2", "touching -2", "up -2 Ended"})) << round;
    }
    EXPECT_GT(lastY, 0.0f) << "the up arrow moved the finger up";

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::GameObject* device = engine::GameObject::Create("device");
    device->AddComponent<TBKeyboardTouchSimulator>();
    // Two Steps let the component run and its removal take effect. The GameObject itself has to
    // survive, as it is asked for the component afterwards.
    Step();
    Step();
    EXPECT_EQ(device->GetComponent<TBKeyboardTouchSimulator>(), nullptr) << "it removes itself on a device";
}

}  // namespace
}  // namespace TBCommon
