/*
 * Answers a tap with an optional tween and raises the event at once, while the tween may still
 * run.
 */
#include "app/activities/SvgButton.h"

#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

namespace {
using TapHandler = engine::Event<const Core::TapInfo&>::Handler;
}

void SvgButton::Awake() {
    _tapChecker = GetComponent<Core::TapChecker>();
    if (auto* checker = _tapChecker.get()) checker->OnTap.Add(TapHandler::FromMethod(this, &SvgButton::OnTap));
    UpdateOrgScale();
}

void SvgButton::OnDestroy() {
    if (auto* checker = _tapChecker.get()) checker->OnTap.Remove(TapHandler::FromMethod(this, &SvgButton::OnTap));
    StopTween();
}

void SvgButton::UpdateOrgScale() { _orgScale = transform()->localScale(); }

void SvgButton::StopTween() {
    if (_tween.IsActive()) _tween.Kill();
    // OnTapped comes through here first, so a tap during a bounce starts from the recorded scale
    // rather than enlarging an enlarged one. Code that rescales the object must call
    // UpdateOrgScale, or this undoes it.
    transform()->SetLocalScale(_orgScale);
}

void SvgButton::OnTapped() {
    StopTween();
    switch (tapTween) {
        case eTapTween::Scale:
            // Two yoyo loops of 0.1 s go out and back: a scale of 2 rises to 2.2 and returns to 2.
            _tween = tween::Scale(transform(), transform()->localScale() * 1.1f, 0.1f)
                         .SetLoops(2, tween::LoopType::Yoyo)
                         .SetEase(tween::Ease::Linear);
            break;
        case eTapTween::Shake:
            _tween = tween::ShakePosition(transform(), 0.5f, {0.1f, 0.1f, 0.1f}, 10, 90.0f, false);
            break;
        case eTapTween::None:
            break;
    }
    eventTrigger.Invoke();
}

}  // namespace TB::QL::Utils
