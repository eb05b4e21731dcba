/*
 * Hands each touch report on to the listeners of the matching event, and checks on waking that a
 * ray has something to meet.
 */
#include "TBFramework/common/Input/TBRaycastReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

namespace TBCommon {

void TBRaycastReceiver::Awake() {
    // Either kind of collider is enough; with neither, the error is logged and the component
    // stays.
    if (!GetComponent<engine::Collider>() && !GetComponent<engine::Collider2D>()) {
        engine::Debug::LogError("Raycast receiver: " + gameObject()->name() + " needs a collider");
    }
}

void TBRaycastReceiver::OnReceiverTouch(TBRaycastHit hit) {
    // Listeners get the hit by value.
    if (!OnTouch.empty()) OnTouch.Invoke(hit);
}
void TBRaycastReceiver::OnReceiverTouching(TBRaycastHit hit) {
    if (!OnTouching.empty()) OnTouching.Invoke(hit);
}
void TBRaycastReceiver::OnReceiverRelease(TBRaycastHit hit) {
    if (!OnRelease.empty()) OnRelease.Invoke(hit);
}
void TBRaycastReceiver::OnReceiverTouchAndRelease(TBRaycastHit hit) {
    if (!OnTouchAndRelease.empty()) OnTouchAndRelease.Invoke(hit);
}

}  // namespace TBCommon
