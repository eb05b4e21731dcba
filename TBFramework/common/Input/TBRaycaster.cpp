/*
 * Carries touches from TBInput to the receivers under them. Registering a camera subscribes three
 * handlers, and each runs the same search: FindHit goes through the sorted cameras and
 * HandleRaycastHit turns the touch's phase into the receiver's call. Touch-downs are also noted
 * per finger, so that a test asked for early through ProcessTouchDown is not repeated when the
 * event itself arrives; the note goes when the finger lifts. All of this works on one shared
 * state, whose scratch records are overwritten by every search.
 */
#include "TBFramework/common/Input/TBRaycaster.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace TBCommon {
namespace {

struct State {
    std::vector<TBRaycastCamera*> cameras;
    // Finger id, and whether its touch-down met a receiver.
    std::vector<std::pair<int, bool>> processedTouchDown;
    // Guards both subscribing and unsubscribing, so repeated calls in either direction change
    // nothing.
    bool listening = false;
    // The subscriptions, kept so that they can be removed again.
    TBInputHandler down{&TBRaycaster::HandleOnTouchDown};
    TBInputHandler touching{&TBRaycaster::HandleOnTouching};
    TBInputHandler up{&TBRaycaster::HandleOnTouchUp};
    // Scratch records shared by every test (hits reach receivers by copy).
    engine::RaycastHit rayHit;
    engine::RaycastHit2D rayHit2D;
    std::vector<engine::RaycastHit2D> rayHit2DList;
    TBRaycastHit hitInfo;
    engine::Ray ray;

    State() {
        processedTouchDown.reserve(12);
        rayHit2DList.reserve(16);
    }
};

State& S() {
    // Built on first use, so it is ready whenever a caller first needs it, whatever the order of
    // static initialisation.
    static State state;
    return state;
}

// Replaces everything at once: the camera list is empty and listening is false afterwards, so the
// next camera added subscribes anew.
const engine::StaticStateReset reset("TBCommon::TBRaycaster", [] { S() = State{}; });

// The pointer leads into a vector, so it holds only until an entry is added or erased; look the
// finger up again after running any receiver code.
std::pair<int, bool>* Processed(int fingerId) {
    for (auto& entry : S().processedTouchDown)
        if (entry.first == fingerId) return &entry;
    return nullptr;
}

}  // namespace

const std::vector<TBRaycastCamera*>& TBRaycaster::RaycastCameraList() { return S().cameras; }
bool TBRaycaster::listening() { return S().listening; }

void TBRaycaster::AddRaycastCamera(TBRaycastCamera* camera) {
    ListenTouchEventSender();
    auto& cameras = S().cameras;
    if (camera && std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
    // FindHit walks the stored order, so a camera depth changed later counts only after the next
    // call that sorts here. Adding a listed camera again makes no second entry but does sort.
    std::sort(cameras.begin(), cameras.end(),
              [](const TBRaycastCamera* a, const TBRaycastCamera* b) { return SortCamera(a, b) < 0; });
}

void TBRaycaster::RemoveRaycastCamera(TBRaycastCamera* camera) {
    auto& cameras = S().cameras;
    std::erase(cameras, camera);
    // With no camera left no touch could reach a receiver, so the subscriptions are dropped until
    // one is added.
    if (cameras.empty()) UnlistenTouchEventSender();
}

void TBRaycaster::EnableRaycast() { ListenTouchEventSender(); }
void TBRaycaster::DisableRaycast() { UnlistenTouchEventSender(); }

void TBRaycaster::ListenTouchEventSender() {
    State& s = S();
    if (s.listening) return;
    TBInput::OnTouchUp.Add(s.up);
    TBInput::OnTouching.Add(s.touching);
    TBInput::OnTouchDown.Add(s.down);
    s.listening = true;
}

void TBRaycaster::UnlistenTouchEventSender() {
    State& s = S();
    if (!s.listening) return;
    s.listening = false;
    TBInput::OnTouchUp.Remove(s.up);
    TBInput::OnTouching.Remove(s.touching);
    TBInput::OnTouchDown.Remove(s.down);
    // No touch-up will arrive from here on to erase these entries, and one left behind would make
    // HandleOnTouchDown ignore that finger's next touch.
    s.processedTouchDown.clear();
}

// Lets another listener learn whether a touch landed on a receiver before this class's own handler
// has run. The receiver is then called during this request, and the later event finds the entry
// and returns at once. Asked from inside the running test, the answer is still false.
bool TBRaycaster::ProcessTouchDown(TBTouch* touch) {
    if (!S().listening || !touch) return false;
    HandleOnTouchDown(touch);
    const auto* entry = Processed(touch->fingerId);
    return entry && entry->second;
}

void TBRaycaster::HandleOnTouchDown(TBTouch* touch) {
    if (Processed(touch->fingerId)) return;
    // Recorded before the test, so a listener that asks again from inside it is not tested twice.
    S().processedTouchDown.emplace_back(touch->fingerId, false);
    const bool hit = RaycastHitReceiver(touch);
    // Looked up afresh because receivers ran in between: they may have added entries, which can
    // move the vector's storage, or stopped the listening, which clears it.
    if (auto* entry = Processed(touch->fingerId)) entry->second = hit;
}

void TBRaycaster::HandleOnTouching(TBTouch* touch) { RaycastHitReceiver(touch); }

void TBRaycaster::HandleOnTouchUp(TBTouch* touch) {
    // Read before receivers run, so the erase below does not depend on what they do with the
    // touch.
    const int fingerId = touch->fingerId;
    RaycastHitReceiver(touch);
    std::erase_if(S().processedTouchDown, [fingerId](const auto& entry) { return entry.first == fingerId; });
}

int TBRaycaster::SortCamera(const TBRaycastCamera* a, const TBRaycastCamera* b) {
    const engine::Camera* ca = a->camera();
    const engine::Camera* cb = b->camera();
    // An object without a camera counts as depth 0. Depths 5 and 1 give -1, which puts the camera
    // of depth 5 in front.
    const float da = ca ? ca->depth() : 0.0f, db = cb ? cb->depth() : 0.0f;
    if (da > db) return -1;
    return engine::Mathf::Approximately(da, db) ? 0 : 1;
}

bool TBRaycaster::IsBlockedByUI(const TBTouch* touch, const TBRaycastCamera* camera) {
    return touch->isOverUI && camera->blockedByUI;
}

TBRaycastHit TBRaycaster::FindHit(TBTouch* touch) {
    State& s = S();
    for (size_t i = 0; i < s.cameras.size(); ++i) {
        TBRaycastCamera* raycastCamera = s.cameras[i];
        // Cleared for each camera, so nothing found through the previous one carries over.
        s.hitInfo = TBRaycastHit{};
        if (!raycastCamera->isActiveAndEnabled() || IsBlockedByUI(touch, raycastCamera)) continue;
        engine::Camera* camera = raycastCamera->camera();
        if (!camera) continue;
        s.ray = camera->ScreenPointToRay(engine::Vector3(touch->touchPosition.x, touch->touchPosition.y, 0.0f));
        // The 2D casts work in the xy plane, so the ray's z is dropped for them.
        const engine::Vector2 origin(s.ray.origin.x, s.ray.origin.y);
        const engine::Vector2 direction(s.ray.direction.x, s.ray.direction.y);
        engine::GameObject* hitObject = nullptr;
        engine::Vector3 point;
        switch (raycastCamera->raycastMode) {
            case TBRaycastMode::Raycast2D:
                s.rayHit2D = engine::Physics2D::Raycast(origin, direction, raycastCamera->rayDistance, raycastCamera->mask);
                if (s.rayHit2D) {
                    hitObject = s.rayHit2D.collider->gameObject();
                    point = engine::Vector3(s.rayHit2D.point.x, s.rayHit2D.point.y, 0.0f);
                }
                break;
            case TBRaycastMode::Raycast2DSorted:
                engine::Physics2D::RaycastAll(origin, direction, s.rayHit2DList, raycastCamera->rayDistance,
                                              raycastCamera->mask);
                std::sort(s.rayHit2DList.begin(), s.rayHit2DList.end(),
                          [](const auto& a, const auto& b) { return SortRaycastHit2D(a, b) < 0; });
                if (!s.rayHit2DList.empty()) {
                    // Only the first hit after sorting counts; the ones behind it are not tried.
                    s.rayHit2D = s.rayHit2DList.front();
                    hitObject = s.rayHit2D.collider->gameObject();
                    point = engine::Vector3(s.rayHit2D.point.x, s.rayHit2D.point.y, 0.0f);
                }
                break;
            case TBRaycastMode::Raycast3D:
                if (engine::Physics::Raycast(s.ray, s.rayHit, raycastCamera->rayDistance, raycastCamera->mask)) {
                    hitObject = s.rayHit.collider->gameObject();
                    point = s.rayHit.point;
                }
                break;
        }
        if (!hitObject) continue;
        s.hitInfo.touch = touch;
        s.hitInfo.worldPosition = point;
        s.hitInfo.camera = camera;
        // Just the one collider chosen above is asked. If it has no receiver, it hides any
        // receiver behind it from this camera.
        s.hitInfo.raycastReceiver = hitObject->GetComponent<TBRaycastReceiver>();
        // A collider without a receiver does not end the search: the next camera is tried.
        if (s.hitInfo.raycastReceiver) return s.hitInfo;
    }
    return {};
}

bool TBRaycaster::RaycastHitReceiver(TBTouch* touch) {
    const TBRaycastHit hit = FindHit(touch);
    if (!hit.raycastReceiver) return false;
    HandleRaycastHit(hit);
    // Also true for a disabled receiver, which HandleRaycastHit leaves uncalled: it still counts
    // as met and still ends the search.
    return true;
}

void TBRaycaster::HandleRaycastHit(TBRaycastHit hit) {
    TBRaycastReceiver* receiver = hit.raycastReceiver;
    if (!receiver || !receiver->enabled()) return;
    switch (hit.touch->touchPhase) {
        case engine::TouchPhase::Began:
            receiver->OnReceiverTouch(hit);
            // Remembered on the touch for the comparison at its end. A touch that begins on one
            // receiver and ends on another gives the second OnRelease alone; ending where it began
            // gives OnRelease and then OnTouchAndRelease.
            hit.touch->raycastReceiver = receiver;
            break;
        case engine::TouchPhase::Ended:
            receiver->OnReceiverRelease(hit);
            if (hit.touch->raycastReceiver.get() == receiver) receiver->OnReceiverTouchAndRelease(hit);
            break;
        default: receiver->OnReceiverTouching(hit); break;
    }
}

ITBRaycastReceiverSortingProxy* TBRaycaster::GetSortingProxy(const engine::RaycastHit2D& hit) {
    return hit.collider ? hit.collider->GetComponent<ITBRaycastReceiverSortingProxy>() : nullptr;
}

int TBRaycaster::SortRaycastHit2D(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    ITBRaycastReceiverSortingProxy* pa = GetSortingProxy(a);
    ITBRaycastReceiverSortingProxy* pb = GetSortingProxy(b);
    if (!pa || !pb) {
        const engine::RaycastHit2D& missing = pa ? b : a;
        engine::Debug::LogError("Raycast receiver: " + missing.collider->gameObject()->name() +
                                " doesn't implement ITBRaycastReceiverSortingProxy.");
        return 0;
    }
    const int layerA = pa->GetSortingLayerValue(), layerB = pb->GetSortingLayerValue();
    // The layer decides before the order does: layer 2 with order 0 comes ahead of layer 1 with
    // order 9. Within one layer, order 9 comes ahead of order 3.
    if (layerA != layerB) return layerA > layerB ? -1 : 1;
    const int orderA = pa->GetOrderInLayer(), orderB = pb->GetOrderInLayer();
    if (orderA != orderB) return orderA > orderB ? -1 : 1;
    return SortRaycastHit2DByPosition(a, b);
}

int TBRaycaster::SortRaycastHit2DByPosition(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    auto distance = [](const engine::RaycastHit2D& hit) {
        const engine::Vector3 pivot = hit.collider->transform()->position();
        return engine::Vector2::Distance(hit.point, engine::Vector2(pivot.x, pivot.y));
    };
    // A hit 0.2 units from its object's pivot sorts ahead of one 0.5 units away.
    const float da = distance(a), db = distance(b);
    if (da == db) return 0;
    return da < db ? -1 : 1;
}

}  // namespace TBCommon
