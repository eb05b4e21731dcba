/*
 * Drives the skip button's icon, its sliding notice and the tap area. ToggleVisual scales the icon
 * in or out, while HandleTapLogic reads the notice's position to tell a first tap from the
 * confirming one and reports it through _skipCallback. Steps that move the notice turn taps off,
 * and the end of the slide turns them on again if the icon is at full size. Init must place the
 * parts before the first toggle, because the icon's scale and the notice's position serve as
 * state.
 */
#include "app/lesson/SkipButtonBase.h"

#include <cmath>

#include "app/data/RuntimeDataManager.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
const engine::Vector3 PopupStartScale{0.0f, 1.0f, 1.0f};
}

void SkipButtonBase::Init() {
    if (ButtonIcon) ButtonIcon->SetLocalScale({0, 0, 0});
    SetTapActive(false);
    if (PopupObject && PopupStartPosition) {
        PopupObject->SetPosition(PopupStartPosition->position());
        PopupObject->SetLocalScale(PopupStartScale);
    }
    // Init can run again to put the button back to its start; the flag keeps the trigger from
    // being set up twice.
    if (!_initialized) {
        _initialized = true;
        InitializeTrigger();
    }
    if (DataManagement::RuntimeDataManager::HideAllUI) {
        if (ButtonIcon) ButtonIcon->gameObject()->SetActive(false);
        if (PopupObject) PopupObject->gameObject()->SetActive(false);
    }
}

bool SkipButtonBase::IsIconShown() const { return ButtonIcon && ButtonIcon->localScale().x > 0.99f; }

bool SkipButtonBase::IsNoticeHidden() const {
    if (!PopupObject || !PopupStartPosition) return true;
    // Only x is compared, so the start and end markers have to differ by more than 0.01 in x for a
    // shown notice to count as shown.
    return std::fabs(PopupObject->position().x - PopupStartPosition->position().x) <= 0.01f;
}

bool SkipButtonBase::IsTweening() const { return _buttonTween.IsActive(); }

void SkipButtonBase::SetTapActive(bool active) {
    if (TapObject) TapObject->SetActive(active);
}

void SkipButtonBase::ToggleVisual(bool show) {
    // Taps are also off while the notice moves: only an icon already at its place means done.
    const float target = show ? 1.0f : 0.0f;
    const bool iconInPlace = !ButtonIcon || std::fabs(ButtonIcon->localScale().x - target) <= 0.01f;
    if (!_buttonTween.IsActive() && TapObject && TapObject->activeSelf() == show && iconInPlace) return;
    SetTapActive(false);
    _buttonTween.Kill();
    StopResetRoutine();
    HideNotice({});
    if (!ButtonIcon) {
        SetTapActive(show);
        return;
    }
    if (!iconInPlace) {
        _buttonTween = tween::Scale(ButtonIcon.get(), target, ButtonToggleTime).OnComplete([this, show] { SetTapActive(show); });
    } else {
        ButtonIcon->SetLocalScale({target, target, target});
        SetTapActive(show);
    }
}

bool SkipButtonBase::Tap() {
    if (!TapObject || !TapObject->activeInHierarchy()) return false;
    HandleTapLogic();
    return true;
}

void SkipButtonBase::HandleTapLogic() {
    // Taps stay off until the notice's slide has ended, so a quick double tap does not confirm a
    // notice that is still on its way out.
    SetTapActive(false);
    StopResetRoutine();
    if (IsNoticeHidden()) {
        if (_skipCallback) _skipCallback(false);
        // The 3 s wait begins when the slide ends, so the notice goes back about 3.2 s after the
        // first tap.
        ShowNotice([this] { _resetRoutine = StartCoroutine(ResetRoutine()); });
    } else {
        HideNotice({});
        if (_skipCallback) _skipCallback(true);
    }
}

engine::Routine SkipButtonBase::ResetRoutine() {
    co_await engine::WaitForSeconds(ResetWaitTime);
    _resetRoutine = {};
    HideNotice({});
}

void SkipButtonBase::StopResetRoutine() {
    if (_resetRoutine) StopCoroutine(_resetRoutine);
    _resetRoutine = {};
}

void SkipButtonBase::ShowNotice(std::function<void()> callback) {
    if (!PopupObject || !PopupEndPosition) {
        SetTapActive(IsIconShown());
        if (callback) callback();
        return;
    }
    _noticeSequence.Kill();
    BeforeShowNotice();
    _noticeSequence = tween::NewSequence()
                          .Append(tween::Move(PopupObject.get(), PopupEndPosition->position(), PopupToggleTime))
                          .Join(tween::Scale(PopupObject.get(), engine::Vector3{1, 1, 1}, PopupToggleTime))
                          .OnComplete([this, callback = std::move(callback)] {
                              SetTapActive(IsIconShown());
                              if (callback) callback();
                          });
}

void SkipButtonBase::HideNotice(std::function<void()> callback) {
    // A notice just setting out is still at its start: it is stopped too.
    if ((IsNoticeHidden() && !_noticeSequence.IsActive()) || !PopupObject || !PopupStartPosition) return;
    SetTapActive(false);
    _noticeSequence.Kill();
    _noticeSequence = tween::NewSequence()
                          .Append(tween::Move(PopupObject.get(), PopupStartPosition->position(), PopupToggleTime))
                          .Join(tween::Scale(PopupObject.get(), PopupStartScale, PopupToggleTime))
                          .OnComplete([this, callback = std::move(callback)] {
                              // While ToggleVisual scales the icon out over 0.4 s, this slide ends
                              // after 0.2 s; the icon is then below full size, so taps stay off.
                              SetTapActive(IsIconShown());
                              if (callback) callback();
                          });
}

void SkipButtonBase::OnDestroy() {
    // The callbacks of both tweens capture this, so they must not outlive the object.
    _buttonTween.Kill();
    _noticeSequence.Kill();
}

}  // namespace TB::QL::Lesson
