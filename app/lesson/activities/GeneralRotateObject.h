#pragma once

#include <functional>
#include <optional>

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/utils/DataStatistics.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace TBCommon {
class TBRaycastReceiver;
class TBTouch;
}  // namespace TBCommon

namespace TB::QL::Lesson {

// One object of a rotate activity: a finger circling its screen centre turns it (smoothed over
// the last five samples, coasting to a stop after release) within its per-direction limits, and
// turning it to the finishing limit finishes it once. Main thread only.
class GeneralRotateObject : public engine::Behaviour {
public:
    using FinishHandler = std::function<void(GeneralRotateObject*)>;

    // The turning settings and the finger's state.
    struct Drag {
        static constexpr float CHECK_FINISH_RANGE = 1.0f;
        engine::Ref<engine::Transform> rotateTransform;
        engine::Ref<Core::InteractBehaviourTrigger> onTouchDownBehaviour;
        float moveFactor = 1.0f;
        float acceleration = 20.0f;
        bool clockwise = true;
        bool anticlockwise = false;
        float clockwiseDegree = 0.0f;
        float anticlockwiseDegree = 0.0f;

        bool working = false;
        std::function<void(bool)> ontouchCallBack;
        engine::Ref<TBCommon::TBRaycastReceiver> touchReceiver;
        engine::Ref<engine::Collider2D> touchCollider;
        float pointer = 0.0f;
        std::optional<int> fingerID;
        engine::Vector2 centerPosition, previousPosition;
        float deltaAngle = 0.0f;
        engine::Vector3 hintVisualOriginalScale = engine::Vector3::one();
        bool shouldShowUIHint = false;
        std::optional<int> uiHintID;

        bool Clockwise() const { return clockwise; }
        engine::Collider2D* TouchCollider() const { return touchCollider.get(); }
        // The step after the direction switches and the limits.
        float Clamp(float step) const;
    };

    engine::Ref<Core::InteractBehaviourTrigger> finishTrigger;
    bool isCorrect = true;
    Drag drag;
    bool clockwiseTriggerFinish = true;
    bool anticlockwiseTriggerFinish = false;

    bool IsCorrect() const { return isCorrect; }
    Drag& DragConfig() { return drag; }
    bool ClockwiseTriggerFinish() const { return clockwiseTriggerFinish; }
    float CurrentDegree() const { return currentDegree; }
    bool IsTriggered() const { return isTriggered; }
    bool InHint() const { return inHint; }
    bool HasUIHint() const { return drag.uiHintID.has_value(); }

    // Once: the drag's set-up with the touch callback (told false at touch-down, true at release).
    void Initialize(std::function<void(bool)> touchCallback);
    // The drag starts: the centre taken through the main camera, the collider on, pointer 0.
    void StartDrag();
    bool IsFinished() const;
    void ToggleHint(bool on);
    void Setup(FinishHandler onFinish);
    void ToggleFunction(bool on) { enableFunction = on; }
    void ToggleUIHint(bool on);
    void PlayInteractHint();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void HandleTouch(TBCommon::TBRaycastHit hit);
    void HandleTouchUp(TBCommon::TBTouch* touch);
    void StopDrag();
    void Finish();
    void ListenToReleases(bool on);

    float clockwiseFinishDegree = 0.0f;
    float anticlockwiseFinishDegree = 0.0f;
    bool isInitialized = false;
    FinishHandler OnRotateFinish;
    bool enableFunction = false;
    float currentDegree = 0.0f;
    bool isTriggered = false;
    bool inHint = false;
    bool listeningToReleases = false;
    // The last five angle steps, in degrees.
    Utils::DataStatistics<float> angleSpeed{5};

    ENGINE_FIELDS(finishTrigger, isCorrect, drag, clockwiseTriggerFinish, anticlockwiseTriggerFinish)
};

ENGINE_JSON_RECORD(GeneralRotateObject::Drag, rotateTransform, onTouchDownBehaviour, moveFactor, acceleration, clockwise,
                   anticlockwise, clockwiseDegree, anticlockwiseDegree)

}  // namespace TB::QL::Lesson
