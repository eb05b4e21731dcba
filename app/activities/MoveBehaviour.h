#pragma once

#include <functional>
#include <string>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace TB::QL::Core {

// Moves an object onto a target along a three-point curve (through the midpoint moved by
// pathOffset), turning and scaling it to the target's pose over the same duration; control is
// passed on when the first tween started completes (at once when nothing applies). A new start
// or a break kills the running tweens, so only the newest start reports.
class MoveBehaviour : public TapInteractListener {
public:
    std::string description;
    engine::Ref<engine::Transform> controlledTransform;
    bool setStartPositionInInitialize = false;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> targetPosition;
    float duration = 1.0f;
    engine::Vector3 pathOffset;
    tween::Ease ease = tween::Ease::Linear;
    bool faceMovePath = false;
    bool applyPosition = true;
    bool applyRotation = true;
    bool applyScale = true;
    bool attachToTarget = false;

    engine::Transform* ControlledTransform() const { return controlledTransform.get(); }
    void SetControlledTransform(engine::Transform* value) { controlledTransform = engine::Ref<engine::Transform>(value); }
    engine::Transform* StartPosition() const { return startPosition.get(); }
    void SetStartPosition(engine::Transform* value) { startPosition = engine::Ref<engine::Transform>(value); }
    engine::Transform* TargetPosition() const { return targetPosition.get(); }
    void SetTargetPosition(engine::Transform* value) { targetPosition = engine::Ref<engine::Transform>(value); }
    const engine::Vector3& PathOffset() const { return pathOffset; }
    void SetPathOffset(const engine::Vector3& value) { pathOffset = value; }
    tween::Ease MoveEase() const { return ease; }
    void SetMoveEase(tween::Ease value) { ease = value; }
    bool ApplyPosition() const { return applyPosition; }
    void SetApplyPosition(bool value) { applyPosition = value; }
    bool ApplyRotation() const { return applyRotation; }
    void SetApplyRotation(bool value) { applyRotation = value; }
    bool ApplyScale() const { return applyScale; }
    void SetApplyScale(bool value) { applyScale = value; }
    bool AttachToTarget() const { return attachToTarget; }
    void SetAttachToTarget(bool value) { attachToTarget = value; }
    engine::Transform* GetTransformTarget() const { return targetPosition.get(); }
    float GetDuration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    void DoInitialize() override;
    void BreakBehaviour() override;

    // The turn (to the target's world angles, the short way) and the scale (to the target's, or
    // to one when attached) of a move onto the target over the same time, each from the start
    // pose when there is one; `finished` goes on the first tween started when no position tween
    // was. Answers whether a turn or a scale started.
    struct PoseTweens {
        engine::Transform* controlled;
        engine::Transform* target;
        engine::Transform* start;
        bool rotate, scale, attached, positionStarted;
        float duration;
        tween::Ease ease;
    };
    static bool StartTurnAndScale(const PoseTweens& move, tween::Tween& rotateTween, tween::Tween& scaleTween,
                                  const std::function<void()>& finished);

protected:
    void DoTapBehaviour() override { StartMove(); }
    virtual void StartMove();
    virtual void OnMoveFinish() { DoMyInteractFinish(); }
    void OnDestroy() override { KillTweens(); }

    // Defaults the controlled object to this one; false (logged, finished) without a target.
    bool PrepareMove();
    void KillTweens();

    tween::Tween _moveTween, _rotateTween, _scaleTween;

private:
    void FaceAlongPath(const engine::Vector3 (&localPoints)[3]);

    ENGINE_DERIVED_FIELDS(TapInteractListener, description, controlledTransform, setStartPositionInInitialize,
                          startPosition, targetPosition, duration, pathOffset, ease, faceMovePath, applyPosition,
                          applyRotation, applyScale, attachToTarget)
};

}  // namespace TB::QL::Core
