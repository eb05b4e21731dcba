/*
 * Reads its state from the sequence that is playing instead of a stored flag: rocking means
 * pressed once, spinning means confirmed. Each press goes through PressButtonFromUI, which either
 * starts the rocking or confirms and raises the event. Both start methods kill both sequences
 * first, so the two never turn the transform together.
 */
#include "app/shell/Buttons/UIRotateButton.h"

#include "app/activities/TapChecker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

using engine::Vector3;

void UIRotateButton::Start() {
    if (auto* checker = GetComponentInChildren<Core::TapChecker>()) {
        checker->OnTap.Add(engine::Bind(this, &UIRotateButton::HandleTap));
    }
}

void UIRotateButton::HandleTap(const Core::TapInfo& /*info*/) { PressButtonFromUI(); }

void UIRotateButton::PressButtonFromUI() {
    if (IsConfirmed() || !inScreen) return;
    if (!_oneTap && !IsPressedOnce()) {
        StartRotation();
        return;
    }
    // The spin starts before the event is raised, so a listener already finds IsConfirmed true and
    // a press from inside it is ignored.
    if (_confirmRotate) StartConfirmRotation();
    Confirm();
}

bool UIRotateButton::CanPress() const { return !IsConfirmed() && inScreen; }
bool UIRotateButton::IsPressedOnce() const { return _buttonRotationSequence.IsPlaying(); }
bool UIRotateButton::IsConfirmed() const { return _buttonConfirmedSequence.IsPlaying(); }

void UIRotateButton::KillSequences() {
    _buttonRotationSequence.Kill();
    _buttonConfirmedSequence.Kill();
}

void UIRotateButton::StartRotation() {
    KillSequences();
    auto* t = transform();
    auto step = [t](float z, float duration) {
        return tween::LocalRotate(t, {0, 0, z}, duration).SetEase(tween::Ease::OutBounce);
    };
    engine::Ref<UIRotateButton> self(this);
    // The window is 1 + 0.5 + 3 * 0.75 = 3.75 s. In two-press mode a second press at 2 s confirms,
    // while one at 4 s only starts the rocking again.
    _buttonRotationSequence = tween::NewSequence()
                                  .Append(step(-90.0f, 1.0f))
                                  .AppendInterval(0.5f)
                                  .Append(step(-60.0f, 0.75f))
                                  .Append(step(-30.0f, 0.75f))
                                  .Append(step(0.0f, 0.75f))
                                  .OnComplete([self] {
                                      if (self) self->_buttonRotationSequence = {};
                                  });
}

void UIRotateButton::StartConfirmRotation() {
    KillSequences();
    auto* t = transform();
    // Ends upright from whatever angle the rocking had reached: at z = 300 the turn is -1020, and
    // 300 - 1020 = -720, two whole turns.
    const float turn = -720.0f - t->localEulerAngles().z;
    engine::Ref<UIRotateButton> self(this);
    _buttonConfirmedSequence =
        tween::NewSequence()
            .Append(tween::LocalRotate(t, {0, 0, turn}, 1.0f, tween::RotateMode::LocalAxisAdd))
            .SetEase(tween::Ease::InExpo)
            .OnComplete([self] {
                if (self) self->_buttonConfirmedSequence = {};
            });
}

void UIRotateButton::Confirm() {
    OnConfirmClickCallback.Invoke(this);
    // Runs after the listeners, so one that makes the button interactable again during the event
    // is overruled here.
    if (_buttonToDisable) _buttonToDisable->SetInteractable(false);
}

void UIRotateButton::SetActiveState(bool active) {
    // Switches the button component and its raycasts but leaves the interactable flag alone, so
    // reactivating does not undo the lock set by Confirm.
    if (_buttonToDisable) _buttonToDisable->SetEnabled(active);
    if (_graphic) _graphic->SetRaycastTarget(active);
}

void UIRotateButton::SetBtnInteractable(bool interactable) {
    if (_buttonToDisable) _buttonToDisable->SetInteractable(interactable);
}

void UIRotateButton::Reset() {
    transform()->SetLocalRotation(engine::Quaternion::identity());
    _buttonConfirmedSequence = {};
}

// The tweens hold the bare transform, so they must end with the object.
void UIRotateButton::OnDestroy() { KillSequences(); }

}  // namespace TB::QL::Utils
