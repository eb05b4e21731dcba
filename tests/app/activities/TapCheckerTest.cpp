/*
 * Sends fingers and direct touches to tap checkers and counts the taps that come out. Injected
 * pointers pass through the camera's raycast to the receiver on the button, then to its
 * TapChecker, which raises OnTap with the finger's ID when the release is near and soon enough.
 * Tap entries listen to such a checker and start their listeners, which Counter records. Input is
 * seen only when a frame runs, so each injected press or release is followed by a Step.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/activities/RapidTapInteract.h"
#include "app/activities/TapChecker.h"
#include "app/activities/TapInteract.h"
#include "app/activities/TapInteractListener.h"
#include "app/core/IInputBlocker.h"
#include "app/core/InputBlocker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;

// Fingers on a 1 x 1 button at (1, 1), seen through an orthographic camera by the touch kit.
class TapCheckerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Called for its effect alone: the touch input exists before the camera and receiver are
        // made.
        TBCommon::TBInput::Instance();
        auto* eye = engine::GameObject::Create("camera");
        // The camera stands back from the button's plane at z = 0, so the button is in front of
        // it.
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
        eye->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;

        button = engine::GameObject::Create("button");
        button->transform()->SetPosition({1, 1, 0});
        button->AddComponent<engine::BoxCollider2D>();
        button->AddComponent<TBCommon::TBRaycastReceiver>();
        checker = button->AddComponent<TapChecker>();
        // The handler writes into the fixture, so finger IDs pile up in order over a whole test
        // unless it clears them.
        checker->OnTap.Add([this](const TapInfo& info) { taps.push_back(info.FingerID); });
        Step();
    }

    engine::Vector2 Screen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Down(int finger, Vector3 world) {
        engine::Input::InjectPointerDown(finger, Screen(world));
        Step();
    }
    // The move gets a frame of its own, so the finger is seen at its last place before it lifts. A
    // release therefore costs two frames.
    void Up(int finger, Vector3 world) {
        engine::Input::InjectPointerMove(finger, Screen(world));
        Step();
        engine::Input::InjectPointerUp(finger);
        Step();
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* button = nullptr;
    TapChecker* checker = nullptr;
    std::vector<int> taps;
};

// The table brackets both limits: slides of 0.25 and 0.35, and holds of 0.25 s and 0.35 s.
TEST_F(TapCheckerTest, AReleaseIsATapOnlyNearWhereTheFingerWentDownAndSoonAfter) {
    struct Case {
        const char* what;
        float moveX;
        float holdSeconds;
        float timeScale;
        bool tap;
    };
    const Case cases[] = {
        {"a still, quick touch", 0.0f, 0.1f, 1.0f, true},
        {"a small slide", 0.25f, 0.1f, 1.0f, true},
        {"a slide of 0.35", 0.35f, 0.1f, 1.0f, false},
        {"a long hold", 0.0f, 0.35f, 1.0f, false},
        // Game time at half speed: the limit still bounds the real duration.
        {"slow time, quick in real time", 0.0f, 0.25f, 0.5f, true},
        {"slow time, long in real time", 0.0f, 0.35f, 0.5f, false},
    };
    for (const Case& c : cases) {
        taps.clear();
        // Set afresh for each row, as the scale outlives the row that changed it.
        engine::Time::SetTimeScale(c.timeScale);
        // Starting at 1.1, the longest slide ends at 1.45, still inside the button's right edge at
        // 1.5. It is refused for its length and not for leaving the button.
        Down(3, {1.1f, 1, 0});
        // The two frames of Up belong to the hold and are taken off here: 0.35 s is 0.317 s of
        // waiting and 0.033 s of release.
        RunFor(c.holdSeconds - 2.0f / 60.0f);
        Up(3, {1.1f + c.moveX, 1, 0});
        EXPECT_EQ(taps, c.tap ? std::vector<int>{3} : std::vector<int>{}) << c.what;
    }
}

TEST_F(TapCheckerTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    Down(0, {1, 1, 0});
    Down(1, {1.2f, 1, 0});
    Up(1, {1.2f, 1, 0});
    // Finger 1 went down and up on the button, but finger 0 holds the checker, so nothing is
    // raised for either yet.
    EXPECT_TRUE(taps.empty());
    Up(0, {1, 1, 0});
    EXPECT_THAT(taps, ElementsAre(0));
    Down(1, {1, 1, 0});
    Up(1, {1, 1, 0});
    EXPECT_THAT(taps, ElementsAre(0, 1)) << "a lifted finger is no longer tracked";
}

// Modal UI that forbids taps: a tap made while it is up is dropped, not delivered once it goes.
TEST_F(TapCheckerTest, ATapWhileInputIsBlockedIsDroppedNotKept) {
    // The blocker lives on the stack and is registered by address, so it must be removed before
    // this test returns.
    struct Blocker : IInputBlocker {
        bool BlockTap() const override { return true; }
        bool BlockSwap() const override { return false; }
    } blocker;
    InputBlocker::AddBlocker(&blocker);
    // The receiver's touch comes straight in, as one already under way when the blocker came up.
    checker->OnTouch();
    InputBlocker::RemoveBlocker(&blocker);
    EXPECT_TRUE(taps.empty());
    // Touch input comes back a moment after the last blocker has gone.
    RunFor(InputBlocker::EnableDelay + 0.1f);
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_THAT(taps, ElementsAre(0));
}

TEST_F(TapCheckerTest, ADisabledCheckerHearsNoTouchesAndOneWithoutAReceiverSaysSo) {
    checker->ToggleEnable(false);
    // Switching the checker off also switches off its collider, which is what the raycast has to
    // hit.
    EXPECT_FALSE(checker->GetCollider()->enabled());
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_TRUE(taps.empty());
    checker->ToggleEnable(true);
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_THAT(taps, ElementsAre(0));

    // No frame runs before the log is read, so the complaint comes from adding the component. The
    // missing collider is reported as null.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<TapChecker>();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBTapChecker: no TBRaycastReceiver found under bare"));
    EXPECT_EQ(bare->GetCollider(), nullptr);
}

// A behaviour that counts its runs and the rapid-tap meter it is shown, and finishes at once.
class Counter : public TapInteractListener {
public:
    int runs = 0;
    // Each value handed to the rapid-tap call, in order.
    std::vector<float> meter;

    void DoRapidTapBehaviour(float lerp) override { meter.push_back(lerp); }

protected:
    void DoTapBehaviour() override {
        ++runs;
        // Finishing inside the call lets the next tap start this listener again.
        DoMyInteractFinish();
    }
};

TEST_F(TapCheckerTest, ATapOnATapEntryStartsItsChainOnceEvenAfterAResetAndNoneWhileItIsOff) {
    auto* entry = button->AddComponent<TapInteract>();
    auto* counter = engine::GameObject::Create("counter")->AddComponent<Counter>();
    // The entry is wired before Initialize, which takes the checker already on the object and
    // listens to it.
    entry->finishListeners = {counter};
    entry->Initialize();
    EXPECT_EQ(entry->TapChecker(), checker) << "the checker on its object is taken";
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_EQ(counter->runs, 1);

    // A subscription left over from before the reset would make the next tap count twice, and runs
    // would read 3.
    entry->ResetListener();
    entry->DoInitialize();
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_EQ(counter->runs, 2) << "a new initialisation listens again, not twice";

    entry->ToggleEnable(false);
    Down(0, {1, 1, 0});
    Up(0, {1, 1, 0});
    EXPECT_EQ(counter->runs, 2);
}

TEST_F(TapCheckerTest, FiveQuickTapsFillTheRapidTapMeterAndFourNeverDo) {
    for (const int tapCount : {4, 5}) {
        auto* entry = engine::GameObject::Create("rapid" + std::to_string(tapCount))->AddComponent<RapidTapInteract>();
        auto* filled = engine::GameObject::Create("filled")->AddComponent<Counter>();
        auto* follower = engine::GameObject::Create("follower")->AddComponent<Counter>();
        // Put on the entry's own object before Initialize, so that each entry listens to its own
        // checker and not to the button's.
        auto* ownChecker = entry->gameObject()->AddComponent<TapChecker>();
        entry->finishListeners = {filled};
        entry->rapidTapListeners = {follower};
        entry->Initialize();
        for (int i = 0; i < tapCount; ++i) {
            ownChecker->OnTouch();
            // One frame between taps keeps the meter from running down noticeably while they come
            // in.
            Step();
        }
        // Time for the meter to empty, so the last check sees it at rest in both rounds.
        RunFor(2.5f);
        // Two chains hang on one entry: rapidTapListeners run per tap, so five taps give 5 here,
        // while finishListeners run once, when the meter is full.
        EXPECT_EQ(follower->runs, tapCount) << "every tap starts the rapid-tap listeners";
        EXPECT_EQ(filled->runs, tapCount == 5 ? 1 : 0) << tapCount << " taps";
        ASSERT_FALSE(follower->meter.empty());
        if (tapCount == 5) {
            EXPECT_THAT(follower->meter, ::testing::Contains(0.0f)) << "the filling frame shows 0";
        }
        EXPECT_EQ(entry->CurrentValue(), 0.0f) << "the meter runs down to 0";
    }
}

}  // namespace
}  // namespace TB::QL::Core
