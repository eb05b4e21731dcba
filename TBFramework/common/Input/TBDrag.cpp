/*
 * Drags an object by touch. Receivers deliver new touches to HandleOnTouch, and TBInput's touch-up
 * event takes them away; while at least one is held, the object is registered with the drag
 * manager for updates. TBUpdate first adds up finger travel until the drag starts, then turns the
 * newest touch into a target through the drag area and passes it to the current mode, which does
 * the moving. Modes with a physics step receive the same target in TBFixedUpdate. OnDestroy undoes
 * the subscriptions and registrations.
 */
#include "TBFramework/common/Input/TBDrag.h"

#include <algorithm>

#include "TBFramework/common/Input/TBDragAreaController.h"
#include "TBFramework/common/Input/TBDragManager.h"
#include "TBFramework/common/Input/TBDragMode.h"
#include "TBFramework/common/Input/TBDragModeMovePhysics.h"
#include "TBFramework/common/Input/TBDragModeMoveTransform.h"
#include "TBFramework/common/Input/TBDragModeRotate.h"
#include "TBFramework/common/Input/TBDragModeRotatePhysics.h"
#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {

TBDrag::TBDrag(TBDragSettings initial) : settings(std::make_unique<TBDragSettings>(std::move(initial))) {}

TBDrag::~TBDrag() = default;

void TBDrag::Awake() { Inititalise(); }

// Runs once; a second pass would subscribe the handlers twice. ApplySettings comes first because
// it may add the object's own receiver to the list walked below, and the handlers must be bound
// before they are added.
void TBDrag::Inititalise() {
    if (_initialised) return;
    _initialised = true;
    ApplySettings();
    _onTouch = engine::Bind(this, &TBDrag::HandleOnTouch);
    _onTouchUp = engine::Bind(this, &TBDrag::HandleOnTouchUp);
    for (const auto& receiver : settings->raycastReceivers) {
        if (!receiver) continue;
        receiver->OnTouch.Add(_onTouch);
        // Remembers where the handler was really added, so RemoveAllListeners still finds these
        // receivers if the settings list changes later.
        _subscribed.push_back(receiver);
    }
    TBInput::OnTouchUp.Add(_onTouchUp);
    SetVariables();
    SetMode(settings->dragModeType);
    tbDragManager = TBDragManager::Instance();
}

void TBDrag::ApplySettings() {
    if (!settings) settings = std::make_unique<TBDragSettings>();
    // Receivers named in the settings win; the object's own is used only when there are none. With
    // neither, the error is logged and setup goes on, but only ForceStartDragging can then bring
    // in a touch.
    if (settings->raycastReceivers.empty()) {
        if (auto* own = GetComponent<TBRaycastReceiver>()) {
            settings->raycastReceivers.emplace_back(own);
        } else {
            engine::Debug::LogError("Please specify raycast receiver for " + gameObject()->name());
        }
    }
}

void TBDrag::SetVariables() {
    touches.reserve(static_cast<size_t>(std::max(settings->maxTouches, 0)));
    myTransform = transform();
}

void TBDrag::HandleOnTouch(TBRaycastHit hit) {
    // Touches beyond maxTouches are ignored; with a maximum of 0 or less none is accepted.
    if (static_cast<int>(touches.size()) >= settings->maxTouches) return;
    // The touch at the back, the newest, steers the drag.
    touches.push_back(hit.touch);
    if (!isTBUpdateRegistered && tbDragManager) {
        tbDragManager->RegisterTBUpdate(this);
        isTBUpdateRegistered = true;
    }
    if (settings->keepInitialTouchScreenOffset && hit.camera) {
        const engine::Vector3 screen = hit.camera->WorldToScreenPoint(myTransform->position());
        // Added back to the touch in UpdateTargetPosition so that the object does not jump under
        // the finger: object at (200, 100) and touch at (180, 90) give (20, 10).
        initialOffset = engine::Vector2(screen.x, screen.y) - hit.touch->touchPosition;
    }
}

void TBDrag::ForceStartDragging(TBRaycastHit hit) { HandleOnTouch(hit); }

// Hears of touches that are not its own as well; those match nothing in the list and change
// nothing. With A and then B held, lifting A leaves the drag as it is, while lifting B clears the
// travelled distance and the offset and lets A steer on.
void TBDrag::HandleOnTouchUp(TBTouch* touch) {
    if (!touches.empty()) {
        // Read before the erase, after which back() would be another touch or not exist.
        TBTouch* steering = touches.back();
        const auto it = std::find(touches.begin(), touches.end(), touch);
        if (it != touches.end()) touches.erase(it);
        if (touch == steering) {
            // With autoStartStop off, lifting the last finger leaves the state at Dragging until
            // StopDragging is called.
            if (dragState == DragState::Dragging && touches.empty() && settings->autoStartStop) StopDragging();
            totalDistance = 0.0f;
            initialOffset = engine::Vector2::zero();
        }
    }
    if (touches.empty() && isTBUpdateRegistered) {
        if (tbDragManager) tbDragManager->UnRegisterTBUpdate(this);
        isTBUpdateRegistered = false;
    }
}

void TBDrag::ForceStopDragging() {
    // A copy, because HandleOnTouchUp erases from touches during the loop.
    const std::vector<TBTouch*> held = touches;
    for (TBTouch* touch : held) HandleOnTouchUp(touch);
}

void TBDrag::StartDragging() {
    if (dragState == DragState::Dragging) {
        engine::Debug::LogError("You are already dragging this object.");
        return;
    }
    // The state changes and the mode starts before OnDragStart is raised, so listeners already
    // find the object dragging.
    dragState = DragState::Dragging;
    if (dragMode) dragMode->StartDragging();
    if (dragMode && dragMode->HasTBFixedUpdate() && tbDragManager) tbDragManager->RegisterTBFixedUpdate(this);
    TriggerEvent(OnDragStart);
    TBDragAreaController* area = DragAreaController();
    if (area && area->CollidersCount() == 0 && !HasPlane()) {
        engine::Debug::LogWarning("You didn't assign any drag colliders or fallback plane to DragAreaController on " +
                                  gameObject()->name());
    }
}

void TBDrag::StopDragging() {
    if (dragState == DragState::Idle) {
        engine::Debug::LogError("This object is not being dragged.");
        return;
    }
    // State and target are cleared before the mode and the listeners are told, so a listener to
    // OnDragEnd finds the object idle and may start a new drag.
    dragState = DragState::Idle;
    targetPosition.reset();
    if (dragMode) dragMode->StopDragging();
    if (dragMode && dragMode->HasTBFixedUpdate() && tbDragManager) tbDragManager->UnRegisterTBFixedUpdate(this);
    TriggerEvent(OnDragEnd);
}

void TBDrag::DragStartCheck() {
    if (touches.empty()) return;
    // Adds up the length of the path, not the distance from the start: 3 pixels right and 3 back
    // count as 6.
    totalDistance += touches.back()->deltaPosition.magnitude();
    // The travel is compared in centimetres, so the threshold does not depend on pixel density. A
    // threshold of 0 has its own test because a finger that has not moved would fail the "greater
    // than" one.
    if (settings->autoStartStop &&
        (TBGestureRecognizer::ScreenPixelsToCM(totalDistance) > settings->startDistanceThreshold ||
         settings->startDistanceThreshold == 0.0f)) {
        StartDragging();
    }
}

void TBDrag::TBUpdate() {
    if (!isActiveAndEnabled()) return;
    if (dragState == DragState::Idle) {
        // The update that starts the drag ends here; the first target is worked out on the next
        // one.
        DragStartCheck();
        return;
    }
    UpdateTargetPosition();
    if (dragMode && dragMode->HasTbUpdate()) dragMode->TBUpdate(targetPosition, targetNormal);
    // OnDragging is raised in the step that drives the mode: here for the two transform modes, in
    // TBFixedUpdate for the two physics modes. Idle raises it in neither.
    if (dragMode && (dragMode->dragModeType == TBDragModeType::MoveTransform ||
                     dragMode->dragModeType == TBDragModeType::RotateTransform)) {
        TriggerEvent(OnDragging);
    }
}

void TBDrag::TBFixedUpdate() {
    if (!isActiveAndEnabled() || !dragMode) return;
    dragMode->TBFixedUpdate(targetPosition, targetNormal);
    if (dragMode->dragModeType == TBDragModeType::MovePhysics || dragMode->dragModeType == TBDragModeType::RotatePhysics)
        TriggerEvent(OnDragging);
}

void TBDrag::UpdateTargetPosition() {
    engine::Camera* camera = settingRaycastCamera();
    TBDragAreaController* area = DragAreaController();
    // Without a camera, an area or a touch the target is emptied rather than left at its old
    // value; the mode is still called and must cope with an empty target.
    if (!camera || !area || touches.empty()) {
        targetPosition.reset();
        return;
    }
    const engine::Vector2 screen = touches.back()->touchPosition + initialOffset;
    ray = camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f));
    targetPosition = area->Raycast(ray, targetNormal);
    // Turns the pivot by the object's rotation and subtracts it, so that the pivot and not the
    // origin lands on the hit point. Unrotated, with pivot (0, 1, 0) and a hit at (5, 2, 0), the
    // target is (5, 1, 0).
    if (settings->customPivot.enabled && targetPosition) {
        *targetPosition = *targetPosition - myTransform->rotation() * settings->customPivot.pivot;
    }
}

engine::Camera* TBDrag::settingRaycastCamera() {
    // The main camera is stored in the settings on first need and looked up again only when that
    // reference is empty.
    if (!settings->raycastCamera) settings->raycastCamera = engine::Camera::main();
    return settings->raycastCamera.get();
}

void TBDrag::TriggerEvent(const engine::Event<TBDrag*>& event) {
    if (!event.empty()) event.Invoke(this);
}

bool TBDrag::DidDragModeChanged() const { return dragMode && dragMode->dragModeType != settings->dragModeType; }

bool TBDrag::HasPlane() {
    TBDragAreaController* area = DragAreaController();
    return area && area->fallbackPlane;
}

void TBDrag::InstantiateDragPlane() {
    engine::GameObject* go = engine::GameObject::Create(gameObject()->name() + "FallBackDragPlane");
    go->transform()->SetPosition(transform()->position());
    TBPlane* plane = go->AddComponent<TBPlane>();
    if (TBDragAreaController* area = DragAreaController()) area->fallbackPlane = plane;
}

void TBDrag::RemoveAllListeners() {
    if (_onTouchUp) TBInput::OnTouchUp.Remove(_onTouchUp);
    for (const auto& receiver : _subscribed)
        if (receiver) receiver->OnTouch.Remove(_onTouch);
    _subscribed.clear();
}

void TBDrag::OnValidate() {
    const std::string missing = "To enable DragModePhysics, gameobject " + gameObject()->name() + " needs a rigidbody component";
    // A physics mode without a rigidbody is swapped for its transform counterpart before SetMode
    // runs, since SetModeWith would refuse it.
    if (settings->dragModeType == TBDragModeType::MovePhysics && !HasRigidbody()) {
        engine::Debug::LogError(missing);
        settings->dragModeType = TBDragModeType::MoveTransform;
    } else if (settings->dragModeType == TBDragModeType::RotatePhysics && !HasRigidbody()) {
        engine::Debug::LogError(missing);
        settings->dragModeType = TBDragModeType::RotateTransform;
    }
    if (!dragMode || DidDragModeChanged()) SetMode(settings->dragModeType);
}

// A physics type without a rigidbody logs an error and keeps the current mode. The fallback serves
// only a type outside the listed ones and must itself be listed, or the call at the end would
// recurse without end.
void TBDrag::SetModeWith(TBDragModeType type, TBDragModeType fallback) {
    auto needsBody = [this] {
        if (HasRigidbody()) return false;
        engine::Debug::LogError("To enable DragModePhysics, gameobject " + gameObject()->name() + " needs a " +
                                RigidbodyName() + " component");
        return true;
    };
    switch (type) {
        case TBDragModeType::MoveTransform: ChangeMode(std::make_unique<TBDragModeMoveTransform>(this)); return;
        case TBDragModeType::MovePhysics:
            if (!needsBody()) ChangeMode(std::make_unique<TBDragModeMovePhysics>(this));
            return;
        case TBDragModeType::RotateTransform: ChangeMode(std::make_unique<TBDragModeRotate>(this)); return;
        case TBDragModeType::RotatePhysics:
            if (!needsBody()) ChangeMode(std::make_unique<TBDragModeRotatePhysics>(this));
            return;
        case TBDragModeType::Idle: ChangeMode(std::make_unique<TBDragModeIdle>(this)); return;
    }
    SetModeWith(fallback, fallback);
}

void TBDrag::ChangeMode(std::unique_ptr<TBDragMode> mode) {
    // A drag that changes mode while dragging hands the physics step over to the new mode.
    const bool wasFixed = dragMode && dragMode->HasTBFixedUpdate();
    dragMode = std::move(mode);
    // Written back so that the settings and the live mode agree and DidDragModeChanged is false
    // after a switch.
    settings->dragModeType = dragMode->dragModeType;
    if (dragState == DragState::Dragging && tbDragManager) {
        if (wasFixed) tbDragManager->UnRegisterTBFixedUpdate(this);
        if (dragMode->HasTBFixedUpdate()) tbDragManager->RegisterTBFixedUpdate(this);
    }
}

void TBDrag::OnDestroy() {
    RemoveAllListeners();
    // The manager may already be gone with the world.
    if (tbDragManager && TBDragManager::Existing() == tbDragManager) {
        // Leaves both lists whatever the state, as the object may be destroyed in the middle of a
        // drag.
        tbDragManager->UnRegisterTBUpdate(this);
        tbDragManager->UnRegisterTBFixedUpdate(this);
    }
}

}  // namespace TBCommon
