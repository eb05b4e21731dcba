/*
 * Feeds taps from the tap checker, the UI button and the back key into one handler that moves
 * through Ready, TapOnce and Confirmed. With double tap on, the first tap starts a tilt sequence
 * whose end restores Ready, and a tap before that end confirms. Confirming starts the spin, runs
 * the tap callback in the same call, and returns to Ready when the spin completes. Tweens
 * therefore drive the state as well as the look.
 */
#include "app/shell/Buttons/UIBackButton.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/ButtonVisual.h"
#include "app/shell/Loader.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/core/SceneName.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {
namespace {

using Common::MobileKeyboardManager;

tween::Tween RotateZ(engine::Transform* visual, float z, float duration) {
    return tween::LocalRotate(visual, {0.0f, 0.0f, z}, duration).SetEase(tween::Ease::InOutQuad);
}

}  // namespace

const char* ToString(UIBackButton::State state) {
    switch (state) {
        case UIBackButton::State::Ready: return "Ready";
        case UIBackButton::State::TapOnce: return "TapOnce";
        case UIBackButton::State::Confirmed: return "Confirmed";
    }
    return "Unknown";
}

// One event shared by all back buttons; the static reset drops its listeners.
engine::Event<std::string>& UIBackButton::OnStateEntered() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::Core::UIBackButton::OnStateEntered", [] { event.Clear(); });
    return event;
}

void UIBackButton::SetState(State state) {
    // Stored before the event is raised, so a listener that asks the button sees the new state.
    currentState = state;
    OnStateEntered().Invoke(ToString(state));
}

void UIBackButton::Setup(std::function<void()> tapCallback) {
    // Only a callback that is not empty closes this door. A set-up without one hooks the inputs,
    // and a later call can still supply the callback; the two flags keep that call from hooking a
    // second time.
    if (OnTap) return;
    OnTap = std::move(tapCallback);
    // A set-up that came without a callback has hooked the inputs already.
    if (!_hooked) {
        _hooked = true;
        tapChecker = GetComponentInChildren<TapChecker>();
        if (tapChecker) {
            tapChecker->Setup();
            tapChecker->OnTap.Add(engine::Bind(this, &UIBackButton::HandleTapCheckerTap));
        }
        _button = GetComponentInChildren<engine::ui::Button>();
        if (_button) _button->onClick().AddListener(engine::Bind(this, &UIBackButton::HandleOnTap));
        // Read once, at hooking. Until then ToggleVisual would grow the visual to the default
        // scale of one.
        if (visual) originalScale = visual->localScale();
        if (popup && popStart) {
            popup->SetPosition(popStart->position());
            popup->SetLocalScale(m_PopupStartScale);
        }
    }
    if (!_listening) {
        _listening = true;
        MobileKeyboardManager::Instance()->AddBackListener(engine::Bind(this, &UIBackButton::OnBackButton),
                                                           MobileKeyboardManager::BACKBUTTON_DEAFULT_PRIORITY);
    }
    if (DataManagement::RuntimeDataManager::HideAllUI) {
        if (visual) visual->gameObject()->SetActive(false);
        if (popup) popup->gameObject()->SetActive(false);
    }
}

void UIBackButton::HandleTapCheckerTap(const TapInfo& /*tapInfo*/) { HandleOnTap(); }

void UIBackButton::OnBackButton() { HandleOnTap(); }

void UIBackButton::HandleOnTap() {
    // This test is what stops the back key on a disabled button, since that key passes neither the
    // tap checker nor the raycast target.
    if (!isEnabled) return;
    switch (currentState) {
        // Taps during the spin are dropped, so one confirmation cannot run the callback twice.
        case State::Confirmed:
            return;
        case State::Ready:
            if (doubleTap) {
                Common::GeneralSoundPlayer::PlaySound(TapSound);
                SetState(State::TapOnce);
                PlayTapAnimation();
                return;
            }
            DoConfirmLogic();
            return;
        case State::TapOnce:
            DoConfirmLogic();
            return;
    }
}

void UIBackButton::PlayTapAnimation() {
    // The tilt and the spin turn the same transform, so neither may still be running when a new
    // tilt starts.
    rotateSequence.Kill();
    confirmTweener.Kill();
    TogglePopup(true);
    if (!visual) return;
    // A slow fall back from the tilt: the time left for the confirming tap.
    rotateSequence = tween::NewSequence()
                         .Append(RotateZ(visual, -90.0f, 0.5f))
                         .AppendInterval(1.0f)
                         .Append(RotateZ(visual, -60.0f, 1.0f))
                         .Append(RotateZ(visual, -30.0f, 1.0f))
                         .Append(RotateZ(visual, 0.0f, 1.0f))
                         .SetTarget(this)
                         .OnComplete([this] {
                             rotateSequence = {};
                             TogglePopup(false);
                             SetState(State::Ready);
                         });
}

void UIBackButton::DoConfirmLogic() {
    // The animation comes first so that, with a visual, the state is already Confirmed while the
    // callback runs, and a tap raised from inside it is ignored.
    PlayConfirmAnimation();
    SendTapEvent();
}

void UIBackButton::PlayConfirmAnimation() {
    Common::GeneralSoundPlayer::PlaySound(ConfirmSound);
    SetState(State::Confirmed);
    KillTweens();
    // Must follow KillTweens, which would otherwise kill the popup's closing move as well.
    TogglePopup(false);
    if (!visual) {
        // With no spin there is no completion to restore Ready, and a button left in Confirmed
        // would ignore later taps. Listeners still hear both states.
        SetState(State::Ready);
        return;
    }
    // Taking the current angle off makes the spin end upright after whole turns. From z = 270 the
    // spin is -990, and 270 - 990 = -720, two full turns.
    const float spin = -(720.0f + visual->localEulerAngles().z);
    confirmTweener = tween::LocalRotate(visual, {0.0f, 0.0f, spin}, ConfirmDuration, tween::RotateMode::LocalAxisAdd)
                         .SetEase(tween::Ease::InExpo)
                         .SetTarget(this)
                         .OnComplete([this] {
                             confirmTweener = {};
                             SetState(State::Ready);
                         });
}

void UIBackButton::SendTapEvent() {
    // Calls a copy, which stays alive even if the callback destroys this button.
    if (auto callback = OnTap) callback();
}

void UIBackButton::TogglePopup(bool show) {
    // The popup moves only when it and both anchors exist, and only in the mini-game scene during
    // review; elsewhere both showing and hiding do nothing.
    if (!popup || !popStart || !popEnd) return;
    if (Loader::LastLoadedScene() != Common::ToString(Common::SceneName::MiniGame)) return;
    if (DataManagement::RuntimeDataManager::CurrentMiniGameContext != MiniGameContext::Review) return;
    // An opening still under way is stopped first, so that it does not pull against the closing,
    // or the other way round.
    m_PopupTweener.Kill();
    m_PopupTweener = tween::NewSequence()
                         .Append(tween::Move(popup, (show ? popEnd : popStart)->position(), POPUP_TOGGLE_TIME))
                         .Join(tween::Scale(popup, show ? engine::Vector3::one() : m_PopupStartScale, POPUP_TOGGLE_TIME))
                         .SetTarget(this);
}

void UIBackButton::ToggleVisual(bool on, bool withTween) {
    engine::Debug::Log(std::string("Toggle UIBackButton Visual:") + (on ? "True" : "False"));
    // Takes effect at once, even while the scale tween still runs. A tilt in progress is not
    // stopped here and goes on to restore Ready.
    isEnabled = on;
    KillScaleTween();
    scaleTweener = ButtonVisual::Toggle(visual, originalScale, on, withTween);
    if (tapChecker) tapChecker->ToggleEnable(on);
    if (_button && _button->targetGraphic()) _button->targetGraphic()->SetRaycastTarget(on);
}

void UIBackButton::KillScaleTween() {
    scaleTweener.Kill();
    scaleTweener = {};
}

void UIBackButton::KillTweens() {
    rotateSequence.Kill();
    confirmTweener.Kill();
    scaleTweener.Kill();
    m_PopupTweener.Kill();
    rotateSequence = {};
    confirmTweener = {};
    scaleTweener = {};
    m_PopupTweener = {};
}

void UIBackButton::OnDestroy() {
    // The completion handlers hold a bare pointer to this button, so no tween may outlive it.
    KillTweens();
    if (tapChecker) tapChecker->OnTap.Remove(engine::Bind(this, &UIBackButton::HandleTapCheckerTap));
    if (_button) _button->onClick().RemoveListener(engine::Bind(this, &UIBackButton::HandleOnTap));
    if (_listening) {
        if (auto* keyboard = MobileKeyboardManager::Instance())
            keyboard->RemoveBackListener(engine::Bind(this, &UIBackButton::OnBackButton));
    }
}

UIBackButton* UIBackButton::Place(const engine::ui::UINode& canvas) {
    engine::ui::UINode back =
        canvas.Child("BackButton").Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({110.0f, -80.0f}).Size({140.0f, 140.0f});
    back.AddButton("<", 72);
    // The disc under its white arrow.
    back.Get<engine::ui::Image>()->SetSprite("Utils/BackButton");
    auto* button = back.Add<UIBackButton>();
    // Assigned before any Setup, which reads the scale from it. The caller still has to run Setup
    // to hook the inputs.
    button->visual = back.rectTransform();
    return button;
}

}  // namespace TB::QL::Core
