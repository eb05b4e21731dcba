/*
 * Turns an object by the angle a finger sweeps around its screen centre and reports when it
 * reaches a finishing limit. Setup arms the drag, HandleTouch claims one finger, Update turns the
 * finger's movement into a step per frame, and HandleTouchUp lets go so that the remaining speed
 * runs down. Angles are in degrees, positive clockwise, and drag.pointer sums the turns since the
 * drag was armed. Initialize must come before Setup, because it hooks up the touch receiver and
 * works out the finishing thresholds.
 */
#include "app/lesson/activities/GeneralRotateObject.h"

#include <cmath>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/common/Math/Vector3Helper.h"
#include "app/shell/HintHelper.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson {

namespace {
constexpr int TapHintSortingOrder = 99;

engine::Vector2 ScreenOf(const engine::Vector3& world) {
    const auto* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}
}  // namespace

// Shortens a step that would carry pointer past the limit of its direction. With clockwiseDegree
// 90 and pointer 85, a step of 10 becomes 5; a step in a direction that is switched off becomes 0.
float GeneralRotateObject::Drag::Clamp(float step) const {
    if ((step > 0 && !clockwise) || (step < 0 && !anticlockwise)) return 0.0f;
    if (clockwise && pointer + step > clockwiseDegree) return clockwiseDegree - pointer;
    if (anticlockwise && pointer + step < -anticlockwiseDegree) return -anticlockwiseDegree - pointer;
    return step;
}

void GeneralRotateObject::Initialize(std::function<void(bool)> touchCallback) {
    // A later call keeps the first callback and adds no second touch handler.
    if (isInitialized) return;
    isInitialized = true;
    if (finishTrigger) finishTrigger->DoInitialize();
    // The thresholds sit one degree inside the limits, so reaching a limit counts despite
    // rounding: limits of 90 both ways give 89 and -89.
    clockwiseFinishDegree = drag.clockwiseDegree - Drag::CHECK_FINISH_RANGE;
    anticlockwiseFinishDegree = Drag::CHECK_FINISH_RANGE - drag.anticlockwiseDegree;
    if (!drag.rotateTransform) {
        engine::Debug::LogError("GeneralRotateObject: rotateTransform is not assigned!");
        return;
    }
    drag.touchReceiver = gameObject()->GetComponentInChildren<TBCommon::TBRaycastReceiver>(true);
    if (drag.touchReceiver) {
        drag.touchReceiver->OnTouch.Add(engine::Bind(this, &GeneralRotateObject::HandleTouch));
        drag.touchCollider = drag.touchReceiver->gameObject()->GetComponent<engine::Collider2D>();
    }
    if (drag.touchCollider) drag.touchCollider->SetEnabled(false);
    drag.ontouchCallBack = std::move(touchCallback);
}

void GeneralRotateObject::Setup(FinishHandler onFinish) {
    OnRotateFinish = std::move(onFinish);
    StartDrag();
}

void GeneralRotateObject::StartDrag() {
    if (!drag.rotateTransform || isTriggered) return;
    // Touch positions are compared with this centre, so it has to be in screen space. It is taken
    // once and does not follow later moves of the object or the camera.
    drag.centerPosition = ScreenOf(drag.rotateTransform->position());
    if (drag.touchCollider) drag.touchCollider->SetEnabled(true);
    drag.working = true;
    drag.pointer = 0.0f;
}

void GeneralRotateObject::HandleTouch(TBCommon::TBRaycastHit hit) {
    if (!drag.working || drag.fingerID || !hit.touch) return;
    if (drag.ontouchCallBack) drag.ontouchCallBack(false);
    if (drag.onTouchDownBehaviour) {
        drag.onTouchDownBehaviour->DoInitialize();
        drag.onTouchDownBehaviour->StartInteract({});
    }
    ListenToReleases(true);
    drag.fingerID = hit.touch->fingerId;
    drag.previousPosition = hit.touch->touchPosition;
    // Samples from an earlier drag would otherwise distort the average of this one.
    angleSpeed.Clear();
    ToggleHint(false);
    ToggleUIHint(false);
}

void GeneralRotateObject::HandleTouchUp(TBCommon::TBTouch* touch) {
    if (!touch || !drag.fingerID || touch->fingerId != *drag.fingerID) return;
    if (drag.ontouchCallBack) drag.ontouchCallBack(true);
    ListenToReleases(false);
    drag.fingerID.reset();
    if (drag.working) {
        ToggleHint(true);
        if (drag.shouldShowUIHint) ToggleUIHint(true);
    }
}

void GeneralRotateObject::ListenToReleases(bool on) {
    // Keeps the handler registered at most once and makes a repeated switch-off do nothing.
    if (on == listeningToReleases) return;
    listeningToReleases = on;
    const auto handler = engine::Bind(this, &GeneralRotateObject::HandleTouchUp);
    if (on) {
        TBCommon::TBInput::OnTouchUp.Add(handler);
    } else {
        TBCommon::TBInput::OnTouchUp.Remove(handler);
    }
}

void GeneralRotateObject::Update() {
    if (!enableFunction || !drag.rotateTransform) return;
    if (drag.fingerID) {
        if (auto* touch = TBCommon::TBInput::GetTouch(*drag.fingerID)) {
            const engine::Vector2 now = touch->touchPosition;
            const engine::Vector2 from = drag.previousPosition - drag.centerPosition;
            const engine::Vector2 to = now - drag.centerPosition;
            // Right over the centre the angle is undefined: that sample turns nothing.
            float angle = 0.0f;
            if (from.sqrMagnitude() > 1e-6f && to.sqrMagnitude() > 1e-6f)
                angle = TBCommon::Vector3Helper::GetAngleInPlane({from.x, from.y, 0}, {to.x, to.y, 0}, {0, 0, 1});
            angleSpeed.Append(angle);
            // Negated to make clockwise positive: five samples of -2, -4, -6, -8 and -10 give a
            // deltaAngle of 6.
            drag.deltaAngle = -angleSpeed.Average();
            drag.previousPosition = now;
        }
    } else if (drag.deltaAngle != 0.0f) {
        // deltaAngle is in degrees per frame and shrinks by acceleration times the frame time. At
        // 20 and 0.05 s it loses 1 a frame, so 2.5 goes to 1.5, 0.5 and 0; the comparison stops it
        // at zero instead of letting it swing the other way.
        const float slow = drag.acceleration * engine::Time::deltaTime();
        drag.deltaAngle = std::fabs(drag.deltaAngle) <= slow ? 0.0f : drag.deltaAngle - std::copysign(slow, drag.deltaAngle);
    }
    float step = 0.0f;
    if (drag.deltaAngle != 0.0f) {
        step = drag.Clamp(drag.deltaAngle) * drag.moveFactor;
        // Clockwise on screen: about the axis pointing away from the camera's viewer.
        drag.rotateTransform->Rotate(engine::Vector3(0, 0, -1), step);
        drag.pointer += step;
    }
    currentDegree = drag.pointer;
    if (step != 0.0f && IsFinished()) Finish();
}

bool GeneralRotateObject::IsFinished() const {
    return (clockwiseTriggerFinish && currentDegree > clockwiseFinishDegree) ||
           (anticlockwiseTriggerFinish && currentDegree < anticlockwiseFinishDegree);
}

void GeneralRotateObject::StopDrag() {
    ListenToReleases(false);
    if (drag.touchCollider) drag.touchCollider->SetEnabled(false);
    drag.working = false;
    drag.fingerID.reset();
}

void GeneralRotateObject::Finish() {
    isTriggered = true;
    StopDrag();
    enableFunction = false;
    ToggleHint(false);
    ToggleUIHint(false);
    engine::Ref<GeneralRotateObject> self(this);
    // With a finishTrigger the handler hears of the finish only once that interaction reports
    // back; without one it is called at once.
    if (finishTrigger) {
        finishTrigger->StartInteract([self](Core::FinishListener*) {
            if (self && self->OnRotateFinish) self->OnRotateFinish(self.get());
        });
    } else if (OnRotateFinish) {
        OnRotateFinish(this);
    }
}

void GeneralRotateObject::ToggleHint(bool on) {
    engine::Transform* visual = drag.rotateTransform.get();
    if (!visual) return;
    // The scale is saved only when no hint is running; saved in mid-breath, it would later restore
    // the wrong size.
    if (on && !isTriggered && !inHint) {
        drag.hintVisualOriginalScale = visual->localScale();
        Utils::InteractTweener::Breathing(visual, true, 1.1f, 1.0f);
        inHint = true;
    } else if (!on && inHint) {
        // The tween has to go first, or it could overwrite the restored scale.
        Utils::TweenerDestroyHelper::KillTween(visual->gameObject(), false);
        visual->SetLocalScale(drag.hintVisualOriginalScale);
        inHint = false;
    }
}

void GeneralRotateObject::ToggleUIHint(bool on) {
    if (on) {
        if (drag.uiHintID || !drag.rotateTransform || isTriggered) return;
        // Stays set when the hint is switched off, which is how HandleTouchUp knows to bring the
        // hint back after a drag.
        drag.shouldShowUIHint = true;
        int id = -1;
        if (Core::HintHelper::ShowTapHintAt(drag.rotateTransform->position(), id, TapHintSortingOrder)) drag.uiHintID = id;
    } else if (drag.uiHintID) {
        Core::HintHelper::StopTapHint(*drag.uiHintID);
        drag.uiHintID.reset();
    }
}

void GeneralRotateObject::PlayInteractHint() {
    if (drag.rotateTransform) Utils::InteractTweener::Jump(drag.rotateTransform.get(), 0.0f, 0.3f);
}

void GeneralRotateObject::OnDestroy() {
    // OnTouchUp is shared and would keep a handler bound to this object; the tap hint belongs to
    // HintHelper and has to be stopped by its id.
    ListenToReleases(false);
    ToggleUIHint(false);
}

}  // namespace TB::QL::Lesson
