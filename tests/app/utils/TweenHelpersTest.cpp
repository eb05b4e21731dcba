/*
 * Runs the tween helpers, fades, the rotate button, clip animations and the sine wave frame by
 * frame and checks what they leave on the objects. Time moves only when a test steps it, mostly in
 * frames of a sixteenth of a second, so a frame count stands for an exact duration. Finish
 * callbacks made by Note add a word to a shared list, which tells a tween that completed from one
 * that was merely stopped.
 */
#include <gmock/gmock.h>

#include "app/activities/TapChecker.h"
#include "app/utils/AnimationHelper.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/MoveInSinCurve.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "app/utils/TweenerHolder.h"
#include "app/shell/Buttons/UIRotateButton.h"
#include "app/utils/UiAutoFade.h"
#include "app/utils/UiFade.h"
#include "engine/animation/Animation.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using TB::QL::Utils::InteractTweener;
using TB::QL::Utils::TweenerDestroyHelper;
using TB::QL::Utils::TweenerHolder;

namespace {

// One sixteenth has an exact binary form, so frames add up without rounding: 12 make 0.75 s and 16
// make one second.
constexpr float kFrame = 0.0625f;

class TweenHelpersTest : public engine::testing::EngineTest {
protected:
    GameObject* NewObject(const char* name = "Target") { return GameObject::Create(name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step(kFrame);
    }
    // The returned callback keeps its own copy of the word but only a pointer to the fixture, so
    // it must not run after the test has ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    std::vector<std::string> calls;
};

TEST_F(TweenHelpersTest, BounceCompletesAndForgetsTheBreathingBeforeItPunches) {
    auto* go = NewObject();
    InteractTweener::Breathing(go->transform(), false, 1.2f, 1.0f);
    Frames(2);
    auto* holder = go->GetComponent<TweenerHolder>();
    ASSERT_NE(holder, nullptr);
    // A copy of the handle, so the breathing tween can still be asked about once the holder has
    // let it go.
    const auto breathing = holder->Tweens().front();
    InteractTweener::Bounce(go->transform(), Note("bounced"));
    EXPECT_FALSE(breathing.IsActive());
    // One entry, the bounce: had the breathing stayed recorded there would be two.
    ASSERT_EQ(holder->Tweens().size(), 1u);
    EXPECT_TRUE(holder->IsTweening());
    // Four frames are 0.25 s, enough for the bounce to finish, call back and leave the holder
    // empty.
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("bounced"));
    EXPECT_TRUE(holder->Tweens().empty());
    EXPECT_FALSE(TweenerDestroyHelper::IsTweening(go));
}

TEST_F(TweenHelpersTest, AJumpDoesNotStopAShakeAndKillingStopsOrFinishesTheShake) {
    auto* go = NewObject();
    go->transform()->SetLocalPosition({3, 0, 0});
    InteractTweener::Shake(go->transform(), Note("shaken"));
    InteractTweener::Jump(go->transform(), 0.0f, 1.0f, Note("jumped"));
    // Both tweens are at work after two frames: the shake shows in x, the jump in y.
    Frames(2);
    EXPECT_NE(go->transform()->localPosition().x, 3.0f);
    EXPECT_GT(go->transform()->localPosition().y, 0.0f);
    // With false the tweens stop where they are and neither callback runs.
    TweenerDestroyHelper::KillTween(go, false);
    const auto stoppedAt = go->transform()->localPosition();
    Frames(10);
    EXPECT_EQ(go->transform()->localPosition(), stoppedAt);
    EXPECT_TRUE(calls.empty());

    InteractTweener::Shake(go->transform(), Note("shaken"));
    Frames(1);
    // With true the shake is completed instead: it returns to its start and calls back. That start
    // is stoppedAt, not the 3 set at the top.
    TweenerDestroyHelper::KillTween(go, true);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, stoppedAt.x);  // back where that shake began
    EXPECT_THAT(calls, ElementsAre("shaken"));
}

TEST_F(TweenHelpersTest, TheShakeEndsAtItsStartAfterThreeTenthsOfASecond) {
    auto* go = NewObject();
    go->transform()->SetLocalPosition({1, 0, 0});
    InteractTweener::Shake(go->transform(), Note("done"));
    // Five steps make 0.25 s, short of the end. Two more follow rather than one, because 0.05 is
    // not exact in binary and six steps may add up to just under 0.3.
    for (int i = 0; i < 5; ++i) Step(0.05f);
    EXPECT_TRUE(calls.empty());
    Step(0.05f);
    Step(0.05f);
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-6f);
}

// Records a tween on its own object as it is destroyed, after the holder before it.
class LateRecorder : public engine::Behaviour {
public:
    std::function<void()> onFinish;

protected:
    // Takes 0.1 s, so it would finish within the four frames stepped after the destruction if
    // anything kept it alive.
    void OnDestroy() override { TweenerDestroyHelper::Record(gameObject(), tween::Scale(transform(), 2.0f, 0.1f), onFinish); }
};

TEST_F(TweenHelpersTest, AHolderOnItsWayOutKeepsNothingAndItsTweensDieWithoutFinishing) {
    auto* go = NewObject();
    go->AddComponent<TweenerHolder>();
    go->AddComponent<LateRecorder>()->onFinish = Note("late finished");
    // Lasts a full second, so its callback could come this early only if the destruction completed
    // the tween instead of killing it.
    TweenerDestroyHelper::Record(go, tween::Scale(go->transform(), 2.0f, 1.0f), Note("finished"));
    Frames(1);
    engine::Destroy(go);
    Frames(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenHelpersTest, FallHeadsAwayFromTheCameraAndCallsBackOnceWhenItEnds) {
    auto* camera = NewObject("Camera");
    // Fall is handed no camera, so one is set up under this tag before the call.
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({-5, 0, -10});
    auto* go = NewObject();
    go->transform()->SetPosition({1, 2, 0});
    InteractTweener::Fall(go->transform(), Note("fallen"));
    // By 0.8 s the fall is over: x has gone from 1 to -1 and y from 2 to -10, with z unchanged.
    for (int i = 0; i < 8; ++i) Step(0.1f);
    EXPECT_EQ(go->transform()->position(), Vector3(-1, -10, 0));
    EXPECT_THAT(calls, ElementsAre("fallen"));
}

TEST_F(TweenHelpersTest, AFadeOutTakesOverFromAFadeInWhereverItStands) {
    auto* go = NewObject("Panel");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    // Starts at half, so the zero read after adding the fade must come from the component.
    group->SetAlpha(0.5f);
    auto* fade = go->AddComponent<TB::QL::Utils::UiFade>();
    EXPECT_EQ(group->alpha(), 0.0f);  // invisible from the start
    fade->FadeIn();
    // Kept to show that the fade-out ends this very tween; otherwise two tweens would pull at the
    // same alpha.
    const auto fadeIn = fade->FadeTween();
    Frames(12);  // the 0.75 s delay
    EXPECT_EQ(group->alpha(), 0.0f);
    Frames(6);
    const float partway = group->alpha();
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    fade->FadeOut();
    EXPECT_FALSE(fadeIn.IsActive());
    // One frame lowers alpha without reaching zero, so the fade-out sets off from the partway
    // value and doesn't jump. Three more frames, 0.25 s in all, finish it.
    Frames(1);
    EXPECT_LT(group->alpha(), partway);
    EXPECT_GT(group->alpha(), 0.0f);
    Frames(3);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(TweenHelpersTest, AnAutoFadeFadesInByItselfAfterItsDelay) {
    auto* go = NewObject("Panel");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<TB::QL::Utils::UiAutoFade>();
    Frames(12);  // it starts, then waits out the 0.75 s delay
    EXPECT_EQ(group->alpha(), 0.0f);
    Frames(6);
    EXPECT_GT(group->alpha(), 0.0f);
    // 26 frames in all are 1.625 s, past the 1.5 s that the delay and the fade take together.
    Frames(8);
    EXPECT_EQ(group->alpha(), 1.0f) << "in over 0.75 s";
}

TEST_F(TweenHelpersTest, TheRotateButtonRocksOnTheFirstPressAndConfirmsOnTheSecond) {
    auto* go = NewObject("Confirm");
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* button = go->AddComponent<engine::ui::Button>();
    // Sits on a child and is assigned to no field of the button, which takes it up when it starts.
    // The frame below must therefore pass before OnTap is raised.
    auto* checker = GameObject::Create("Tap", go->transform())->AddComponent<TB::QL::Core::TapChecker>();
    auto* rotate = go->AddComponent<TB::QL::Utils::UIRotateButton>();
    rotate->_buttonToDisable = button;
    rotate->_graphic = image;
    int confirmed = 0;
    rotate->OnConfirmClickCallback.Add([&](TB::QL::Utils::UIRotateButton*) { ++confirmed; });
    Frames(1);  // it starts and listens to the tap checker
    checker->OnTap.Invoke(TB::QL::Core::TapInfo{});
    EXPECT_TRUE(rotate->IsPressedOnce());
    EXPECT_EQ(confirmed, 0);
    Frames(16);
    // Compared as a difference of angles, since -90 degrees may read back as 270.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(go->transform()->localEulerAngles().z, -90.0f), 0.0f, 1e-3f);
    // The first press came through the tap checker and this one through the UI, yet they count as
    // a pair. The second confirms, clears the pressed state and disables the button.
    rotate->PressButtonFromUI();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(rotate->IsConfirmed());
    EXPECT_FALSE(rotate->IsPressedOnce());
    EXPECT_FALSE(button->interactable());
    rotate->PressButtonFromUI();  // ignored while it spins
    EXPECT_EQ(confirmed, 1);
    // After 17 frames, just over a second, the spin is done, the confirmed state is cleared and
    // the rotation is back at the start.
    Frames(17);
    EXPECT_FALSE(rotate->IsConfirmed());
    EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::identity()), 0.0f, 0.1f);
    rotate->SetActiveState(false);
    EXPECT_FALSE(image->raycastTarget());
    // With this set a single press confirms, so the count goes from 1 to 2. The button is made
    // interactable again first, as the confirmation had turned it off.
    rotate->_oneTap = true;
    rotate->SetBtnInteractable(true);
    rotate->PressButtonFromUI();
    EXPECT_EQ(confirmed, 2);
}

TEST_F(TweenHelpersTest, PlaySpeedsAndPosesOfClipAnimations) {
    auto* go = NewObject("Mascot");
    auto* animation = go->AddComponent<engine::Animation>();
    auto slide = [](const char* name) {
        return std::make_shared<engine::AnimationClip>(
            name, 2.0f, [](GameObject& g, float t) { g.transform()->SetLocalPosition({t, 0, 0}); });
    };
    animation->AddClip(slide("Idle"));
    animation->AddClip(slide("Wave"));
    // Idle is the exception here and keeps speed 1, while the other clip gets 2.
    TB::QL::Utils::AnimationHelper::SetPlaySpeed(animation, 2.0f, "Idle", true);
    EXPECT_EQ(animation->GetState("Idle")->speed(), 1.0f);
    EXPECT_EQ(animation->GetState("Wave")->speed(), 2.0f);
    // A quarter of 2 s is 0.5, and the pose is applied without leaving the animation playing.
    TB::QL::Utils::AnimationHelper::SetToPercentage(animation, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.5f);
    EXPECT_FALSE(animation->isPlaying());
    TB::QL::Utils::AnimationHelper::SetToTimeAndPlay(animation, 1.0f);
    EXPECT_TRUE(animation->isPlaying());
    // Eight frames add 0.5 s to the 1.0 it began at, giving 1.5 at Idle's speed; at Wave's doubled
    // speed it would be 2.0.
    Frames(8);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.5f);
}

TEST_F(TweenHelpersTest, ASineWaveCarriesItsObjectsAndTiltsThem) {
    auto* wave = NewObject("Wave")->AddComponent<TB::QL::Utils::MoveInSinCurve>();
    wave->WaveHeight = 2.0f;
    wave->WorldYOffset = 1.0f;
    auto* boat = NewObject("Boat");
    // The height follows 1 + 2 sin x, so x at half of pi gives 3 and x at 0 gives 1.
    boat->transform()->SetPosition({engine::Mathf::PI / 2.0f, 0, 3});
    wave->AddSurfingObject(boat->transform());
    // Added twice on purpose: the single removal further down must still release it.
    wave->AddSurfingObject(boat->transform());
    Frames(1);
    EXPECT_NEAR(boat->transform()->position().y, 3.0f, 1e-5f);  // at a crest, level
    EXPECT_NEAR(boat->transform()->right().y, 0.0f, 1e-5f);
    boat->transform()->SetPosition({0, 0, 3});
    Frames(1);
    EXPECT_NEAR(boat->transform()->position().y, 1.0f, 1e-5f);
    // The ratio is the tangent of the tilt. The curve's slope is 2 cos x, which is 2 at x = 0.
    EXPECT_NEAR(boat->transform()->right().y / boat->transform()->right().x, 2.0f, 1e-4f);  // the slope
    wave->RemoveSurfingObject(boat->transform());
    // Were the boat still carried, the next frame would pull it from 7 back to 1.
    boat->transform()->SetPosition({0, 7, 3});
    Frames(1);
    EXPECT_EQ(boat->transform()->position().y, 7.0f);
}

}  // namespace
