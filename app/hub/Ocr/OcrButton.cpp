/*
 * Turns a tap into two events around a short punch of the visual, and runs an idle hint that
 * alternates a breathing loop with a bounce. All these animations work on the scale of one
 * transform, so the running tween is killed and the scale put back before a new one begins. The
 * hint's coroutine belongs to the DelayInvoker host, not to this button; _hinting and _hint record
 * whether there is one to stop.
 */
#include "app/hub/Ocr/OcrButton.h"

#include "app/activities/TapChecker.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::MainHub::Ocr {

void OcrButton::Start() {
    if (_tapChecker) _tapChecker->OnTap.Add(engine::Bind(this, &OcrButton::OnTapChecker));
}

void OcrButton::OnEnable() {
    if (AllowHint && _visual && _visual->gameObject()->activeInHierarchy()) StartHint();
}

void OcrButton::OnDestroy() {
    KillTweens();
    StopHint();
}

void OcrButton::OnTapChecker(const Core::TapInfo&) { HandleTap(); }

void OcrButton::HandleTap() {
    StopHint();
    KillTweens();
    ResetScale();
    PreOnTapEvent.Invoke();
    if (!_visual) {
        OnTapEvent.Invoke();
        return;
    }
    // The punch ends 0.2 seconds later, when the button may be gone, hence the Ref and its test.
    engine::Ref<OcrButton> self(this);
    tween::PunchScale(_visual.get(), engine::Vector3(_tapScale, _tapScale, 0.0f), 0.2f, 1, 0.0f).OnComplete([self] {
        if (self) self->OnTapEvent.Invoke();
    });
}

void OcrButton::ToggleEnable(bool enable) {
    StopHint();
    if (_tapChecker) _tapChecker->ToggleEnable(enable);
}

void OcrButton::StartHint() {
    KillTweens();
    ResetScale();
    // Ends an earlier hint first, so that two routines never drive the same scale.
    StopHint();
    if (auto* host = DelayInvoker::Instance()) {
        _hinting = true;
        _hint = host->StartCoroutine(HintRoutine());
    }
}

void OcrButton::StopHint() {
    if (!_hinting) return;
    _hinting = false;
    if (auto* host = DelayInvoker::Instance()) host->StopCoroutine(_hint);
    _hint = {};
}

void OcrButton::KillTweens() {
    if (_visual) tween::Kill(_visual.get(), false);
}

void OcrButton::ResetScale() {
    if (_visual) _visual->SetLocalScale(engine::Vector3(_originalScale, _originalScale, _originalScale));
}

void OcrButton::Breathe() {
    KillTweens();
    ResetScale();
    // Swings between the resting scale and _breathScale, 1 and 1.2 by default, until KillTweens
    // ends the loop.
    if (_visual) tween::Scale(_visual.get(), _breathScale, _breathDuration).SetLoops(-1, tween::LoopType::Yoyo);
}

void OcrButton::Bounce() {
    KillTweens();
    ResetScale();
    if (_visual) tween::PunchScale(_visual.get(), _bounceScale, 0.25f, _bounceVibrato, _bounceElasticity);
}

engine::Routine OcrButton::HintRoutine() {
    engine::Ref<OcrButton> self(this);
    // One round takes 10.25 seconds: 10 of breathing, then a 0.25 second bounce. The test is
    // repeated after the long wait because StopHint or destruction may have come in between.
    while (self && self->_hinting) {
        self->Breathe();
        co_await engine::WaitForSeconds(10.0f);
        if (!self || !self->_hinting) break;
        self->Bounce();
        co_await engine::WaitForSeconds(0.25f);
    }
}

}  // namespace TB::QL::MainHub::Ocr
