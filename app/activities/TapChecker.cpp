/*
 * Follows one finger from the receiver's touch event to its release event and raises a tap if the
 * two are close in place and time. The touch stores finger, place and time. The global touch-up
 * event only marks the finger as released; its id stays until the next touch begins, so a release
 * reported after the touch-up can still be matched.
 */
#include "app/activities/TapChecker.h"

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/core/InputBlocker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Core {

void TapChecker::Awake() {
    if (setupOnStart) Setup();
}

void TapChecker::OnDestroy() {
    // The touch-up event is static and may still hold this handler if the object goes while a
    // finger is down.
    TBCommon::TBInput::OnTouchUp.Remove(engine::Bind(this, &TapChecker::HandleTouchUp));
    if (auto* source = receiver.get()) {
        source->OnTouch.Remove(engine::Bind(this, &TapChecker::HandleReceiverTouch));
        source->OnRelease.Remove(engine::Bind(this, &TapChecker::HandleReceiverRelease));
    }
}

void TapChecker::Setup() {
    if (initialized) return;
    auto* found = GetComponentInChildren<TBCommon::TBRaycastReceiver>();
    SetLayer();
    if (found) {
        receiver = found;
        found->OnTouch.Add(engine::Bind(this, &TapChecker::HandleReceiverTouch));
        found->OnRelease.Add(engine::Bind(this, &TapChecker::HandleReceiverRelease));
        // The colliders are taken from the receiver's object, which may be a child of this one.
        collider = found->GetComponent<engine::Collider>();
        collider2D = found->GetComponent<engine::Collider2D>();
    } else {
        engine::Debug::LogError("TBTapChecker: no TBRaycastReceiver found under " + gameObject()->name());
    }
    // Set even when no receiver was found, so a later call does not search again.
    initialized = true;
}

// The engine has no named layers yet and the touch kit's cameras cast against every layer, so
// there is no layer to move to.
void TapChecker::SetLayer() {}

void TapChecker::HandleReceiverTouch(TBCommon::TBRaycastHit hit) {
    if (!hit.touch) return;
    if (released) {
        fingerId.reset();
        released = false;
    } else if (fingerId) {
        return;
    }
    fingerId = hit.touch->fingerId;
    startPosition = {hit.worldPosition.x, hit.worldPosition.y};
    startTouchTime = engine::Time::time();
    // Once per tracked finger, however often a touch begins.
    const auto up = engine::Bind(this, &TapChecker::HandleTouchUp);
    TBCommon::TBInput::OnTouchUp.Remove(up);
    TBCommon::TBInput::OnTouchUp.Add(up);
}

void TapChecker::HandleTouchUp(TBCommon::TBTouch* touch) {
    if (!touch || !fingerId || touch->fingerId != *fingerId) return;
    TBCommon::TBInput::OnTouchUp.Remove(engine::Bind(this, &TapChecker::HandleTouchUp));
    released = true;
}

void TapChecker::HandleReceiverRelease(TBCommon::TBRaycastHit hit) {
    if (!hit.touch || !fingerId || hit.touch->fingerId != *fingerId) return;
    const engine::Vector2 end{hit.worldPosition.x, hit.worldPosition.y};
    // Squares are compared to spare a root: with 0.3 the limit is 0.09, so a shift of (0.2, 0.2),
    // squared 0.08, passes.
    const bool near = (end - startPosition).sqrMagnitude() < checkTapDistance * checkTapDistance;
    // The clock runs scaled, so the limit is scaled too: at half speed 0.3 becomes 0.15, still 0.3
    // real seconds. At a time scale of 0 no release passes.
    const bool quick = engine::Time::time() - startTouchTime < checkTapTime * engine::Time::timeScale();
    if (near && quick) RaiseTap(*fingerId);
}

// Skips the distance and time tests, but not the blocking check in RaiseTap. The id outlives its
// touch, so this may pass a finger already lifted.
void TapChecker::OnTouch() { RaiseTap(fingerId.value_or(-1)); }

void TapChecker::RaiseTap(int fingerID) {
    // A tap while modal UI blocks taps is dropped, not kept for later.
    if (OnTap.empty() || !InputBlocker::AllowTap()) return;
    OnTap.Invoke(TapInfo{fingerID});
}

void TapChecker::ToggleEnable(bool enable) {
    _isEnable = enable;
    if (auto* shape = collider.get()) shape->SetEnabled(enable);
    if (auto* shape = collider2D.get()) shape->SetEnabled(enable);
}

engine::Collider* TapChecker::Collider() const { return collider.get(); }
engine::Collider2D* TapChecker::Collider2D() const { return collider2D.get(); }

engine::Behaviour* TapChecker::GetCollider() const {
    if (auto* shape = collider2D.get()) return shape;
    return collider.get();
}

engine::Vector2 TapChecker::GetPosition() const {
    const auto position = transform()->position();
    return {position.x, position.y};
}

}  // namespace TB::QL::Core
