/*
 * Sends an object through a list of waypoints to a target, turning and scaling it over the same
 * time. StartMove builds the path tween itself and leaves the other two to MoveBehaviour's
 * StartTurnAndScale, passing its own handles for them. At most one tween carries the finish
 * callback.
 */
#include "app/activities/MovePathBehavior.h"

#include "app/activities/MoveBehaviour.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

void MovePathBehavior::OnDestroy() {
    for (auto* handle : {&_moveTween, &_rotateTween, &_scaleTween}) handle->Kill();
}

void MovePathBehavior::StartMove() {
    if (!controlledTransform) controlledTransform = engine::Ref<engine::Transform>(transform());
    engine::Transform* controlled = controlledTransform.get();
    engine::Transform* target = targetPosition.get();
    if (!target) {
        // A content error; reported so that a waiting chain goes on.
        QLLogger::Log("MovePathBehavior", "targetPosition on " + gameObject()->name() + " is null.", QLLogger::Type::Error);
        OnMoveFinish();
        return;
    }
    engine::Transform* start = startPosition.get();
    if (attachToTarget) controlled->SetParent(target, true);
    engine::Ref<MovePathBehavior> self(this);
    const auto finished = [self] {
        if (self) self->OnMoveFinish();
    };
    bool positionStarted = false;
    if (applyPosition) {
        if (start) controlled->SetPosition(start->position());
        std::vector<engine::Vector3> points;
        // Unset waypoints are skipped and the target is added last, so an empty list gives a path
        // straight to it.
        for (const auto& point : pathOffsetList)
            if (point) points.push_back(point->position());
        points.push_back(target->position());
        // When attached, the target is already the parent, so the points are converted into its
        // space.
        if (engine::Transform* space = attachToTarget ? target : controlled->parent())
            for (auto& point : points) point = space->InverseTransformPoint(point);
        _moveTween.Kill();
        _moveTween = tween::LocalPath(controlled, points, duration, tween::PathType::CatmullRom, 10).SetEase(ease).OnComplete(finished);
        positionStarted = true;
    }
    // positionStarted tells the helper that the path tween already reports, which keeps the finish
    // from being sent twice.
    const MoveBehaviour::PoseTweens pose{controlled,     target,          start,    applyRotation, applyScale,
                                         attachToTarget, positionStarted, duration, ease};
    if (!MoveBehaviour::StartTurnAndScale(pose, _rotateTween, _scaleTween, finished) && !positionStarted) OnMoveFinish();
}

}  // namespace TB::QL::Core
