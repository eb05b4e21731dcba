/*
 * Turns distance and speed into the duration of one straight tween, whose completion reports the
 * move as finished.
 */
#include "app/activities/SpeedBasedMoveBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

void SpeedBasedMoveBehaviour::StartMove() {
    if (!PrepareMove()) return;
    engine::Transform* controlled = controlledTransform.get();
    const engine::Vector3 end = targetPosition->position();
    _moveTween.Kill();
    if (moveSpeed <= 0.0f) {
        // It would never arrive: report, so a waiting chain goes on.
        engine::Debug::LogWarning("SpeedBasedMoveBehaviour: no speed on " + gameObject()->name());
        OnMoveFinish();
        return;
    }
    engine::Ref<SpeedBasedMoveBehaviour> self(this);
    // Distance over speed: 6 units at speed 2 take 3 seconds. The target's place was read once, so
    // a target that moves meanwhile is not followed.
    _moveTween = tween::Move(controlled, end, (end - controlled->position()).magnitude() / moveSpeed).OnComplete([self] {
        if (self) self->OnMoveFinish();
    });
}

}  // namespace TB::QL::Core
