/*
 * Builds up to three tweens, for position, rotation and scale, that bring the controlled object to
 * the target's pose. StartMove settles the parent and start position, makes the path tween itself
 * and hands the rest to StartTurnAndScale, a static function that works on whichever handles it is
 * given. One tween at most carries the finish callback: the position tween if there is one, else
 * the turn, else the scale.
 */
#include "app/activities/MoveBehaviour.h"

#include <algorithm>

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "tween/Shortcuts.h"
#include "tween/TweenPath.h"

namespace TB::QL::Core {

void MoveBehaviour::DoInitialize() {
    if (setStartPositionInInitialize && startPosition) {
        engine::Transform* controlled = controlledTransform ? controlledTransform.get() : transform();
        controlled->SetPosition(startPosition->position());
    }
    FinishListener::DoInitialize();
}

void MoveBehaviour::KillTweens() {
    for (auto* handle : {&_moveTween, &_rotateTween, &_scaleTween}) {
        handle->Kill();
        *handle = {};
    }
}

void MoveBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    KillTweens();
}

bool MoveBehaviour::PrepareMove() {
    if (!controlledTransform) controlledTransform = engine::Ref<engine::Transform>(transform());
    if (targetPosition) return true;
    QLLogger::Log("MoveBehaviour", "targetPosition on " + gameObject()->name() + " is null.", QLLogger::Type::Error);
    OnMoveFinish();
    return false;
}

void MoveBehaviour::StartMove() {
    if (!PrepareMove()) return;
    engine::Transform* controlled = controlledTransform.get();
    engine::Transform* target = targetPosition.get();
    engine::Transform* start = startPosition.get();
    // Done before the tweens are made, because the path points and the end scale below depend on
    // the parent.
    if (attachToTarget) controlled->SetParent(target, true);
    // The callback tests a Ref, so a completion that comes after this component is gone does
    // nothing.
    engine::Ref<MoveBehaviour> self(this);
    const auto finished = [self] {
        if (self) self->OnMoveFinish();
    };
    bool positionStarted = false;

    if (applyPosition) {
        if (start) controlled->SetPosition(start->position());
        // A move onto where it stands still takes its time.
        if (controlled->position() == target->position())
            controlled->SetPosition(controlled->position() + engine::Vector3(0.0f, 0.0f, 0.000001f));
        const engine::Vector3 from = controlled->position();
        const engine::Vector3 to = target->position();
        // The offset applies in world space: from (0,0,0) to (4,0,0) with an offset of (0,2,0),
        // the middle point is (2,2,0).
        engine::Vector3 points[3] = {from, (from + to) * 0.5f + pathOffset, to};
        _moveTween.Kill();
        // LocalPath works in the parent's space; without a parent, local and world coordinates
        // agree and the points stay as they are.
        engine::Transform* space = attachToTarget ? target : controlled->parent();
        if (space)
            for (auto& point : points) point = space->InverseTransformPoint(point);
        // The start is left out, as the object already stands on it.
        const engine::Vector3 path[2] = {points[1], points[2]};
        _moveTween = tween::LocalPath(controlled, path, duration, tween::PathType::CatmullRom, 10)
                         .SetEase(ease)
                         .OnComplete(finished);
        if (faceMovePath) FaceAlongPath(points);
        positionStarted = true;
    }
    // Facing the path and turning to the target's angles would both write the rotation, so
    // faceMovePath switches the turn off.
    const PoseTweens pose{controlled, target, start, applyRotation && !faceMovePath, applyScale, attachToTarget,
                          positionStarted, duration, ease};
    // When no tween was started, nothing would ever call the callback, so the finish is reported
    // directly.
    if (!StartTurnAndScale(pose, _rotateTween, _scaleTween, finished) && !positionStarted) OnMoveFinish();
}

bool MoveBehaviour::StartTurnAndScale(const PoseTweens& move, tween::Tween& rotateTween, tween::Tween& scaleTween,
                                      const std::function<void()>& finished) {
    bool started = move.positionStarted;
    if (move.rotate) {
        if (move.start) move.controlled->SetEulerAngles(move.start->eulerAngles());
        rotateTween.Kill();
        rotateTween = tween::Rotate(move.controlled, move.target->eulerAngles(), move.duration, tween::RotateMode::Fast)
                          .SetEase(move.ease);
        if (!started) rotateTween.OnComplete(finished);
        started = true;
    }
    if (move.scale) {
        if (move.start) move.controlled->SetLocalScale(move.start->localScale());
        scaleTween.Kill();
        // An attached object is a child of the target, so a local scale of one gives it the
        // target's size.
        const engine::Vector3 end = move.attached ? engine::Vector3::one() : move.target->localScale();
        scaleTween = tween::Scale(move.controlled, end, move.duration).SetEase(move.ease);
        if (!started) scaleTween.OnComplete(finished);
        started = true;
    }
    return move.rotate || move.scale;
}

void MoveBehaviour::FaceAlongPath(const engine::Vector3 (&localPoints)[3]) {
    // Looks a tenth of the path ahead of where the eased move stands.
    auto path = std::make_shared<tween::TweenPath>();
    path->Build(localPoints[0], &localPoints[1], 2, tween::PathType::CatmullRom, 10);
    engine::Ref<engine::Transform> controlled = controlledTransform;
    const tween::Tween move = _moveTween;
    // Captured by value, so the look-ahead keeps the easing the tween was given even if the field
    // changes during the move.
    const tween::Ease moveEase = ease;
    _moveTween.OnUpdate([controlled, path, move, moveEase] {
        if (!controlled) return;
        const float total = move.Duration(false);
        // A zero duration counts as fully played, which also avoids the division.
        const float played = total > 0.0f ? std::clamp(move.Elapsed(false) / total, 0.0f, 1.0f) : 1.0f;
        const float at = tween::Evaluate(moveEase, played);
        // At 0.5 this looks from there towards 0.6; past 0.9 the far point stays at 1, so the step
        // shrinks.
        const engine::Vector3 ahead = path->PointAt(std::min(1.0f, at + 0.1f)) - path->PointAt(at);
        // At the end of the path both points coincide and give no direction, so the last rotation
        // is kept.
        if (ahead.sqrMagnitude() < 1e-12f) return;
        engine::Transform* parent = controlled->parent();
        // The points are local to the parent, so the direction is turned into world space before
        // it sets the world rotation.
        const engine::Vector3 direction = parent ? parent->TransformDirection(ahead) : ahead;
        controlled->SetRotation(engine::Quaternion::LookRotation(direction));
    });
}

}  // namespace TB::QL::Core
