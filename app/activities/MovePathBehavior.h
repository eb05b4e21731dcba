#pragma once

#include <string>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Transform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace TB::QL::Core {

// Moves an object onto a target along a curve through the listed points, turning and scaling it
// to the target's pose over the same duration; control passes on when the first tween started
// completes.
class MovePathBehavior : public TapInteractListener {
public:
    std::string description;
    engine::Ref<engine::Transform> controlledTransform;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> targetPosition;
    std::vector<engine::Ref<engine::Transform>> pathOffsetList;
    float duration = 1.0f;
    tween::Ease ease = tween::Ease::Linear;
    bool applyPosition = true;
    bool applyRotation = true;
    bool applyScale = true;
    bool attachToTarget = false;

protected:
    void DoTapBehaviour() override { StartMove(); }
    virtual void StartMove();
    virtual void OnMoveFinish() { DoMyInteractFinish(); }
    void OnDestroy() override;

private:
    tween::Tween _moveTween, _rotateTween, _scaleTween;

    ENGINE_DERIVED_FIELDS(TapInteractListener, description, controlledTransform, startPosition, targetPosition,
                          pathOffsetList, duration, ease, applyPosition, applyRotation, applyScale, attachToTarget)
};

}  // namespace TB::QL::Core
