/*
 * Wraps a base move with an animal's start and stop animations and turns the animal as it travels.
 * StartMove launches the Orientation coroutine and the start animation, then hands over to the
 * base move; OnMoveFinish ends the coroutine, sets the final facing and plays the stop animation
 * before the base finishes. Both look the holder up afresh, and without one the move still runs,
 * just with no animation or turning.
 */
#include "app/lesson/mascots/WalkBehaviour.h"

#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/utils/DataStatistics.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Lesson {

const char* WalkBehaviour::StartAnimation(AnimationType type, bool ready) {
    switch (type) {
        case AnimationType::Walk: return "ToWalk";
        case AnimationType::Run: return ready ? "Run" : "ToRun";
        case AnimationType::Jump: return "Jump";
        case AnimationType::CarryWalk: return "CarryToWalk";
    }
    return "";
}

const char* WalkBehaviour::StopAnimation(AnimationType type) {
    switch (type) {
        case AnimationType::Walk: return "StopWalk";
        case AnimationType::Run: return "StopRun";
        case AnimationType::Jump: return "";
        case AnimationType::CarryWalk: return "CarryToStop";
    }
    return "";
}

LessonAnimalHolder* WalkBehaviour::Holder() const {
    engine::Transform* moved = controlledTransform ? controlledTransform.get() : transform();
    return moved ? moved->GetComponentInChildren<LessonAnimalHolder>(true) : nullptr;
}

void WalkBehaviour::StartMove() {
    if (!controlledTransform) SetControlledTransform(transform());
    // A restarted move must not leave an earlier coroutine turning the same holder.
    StopOrientation();
    _orientation = StartCoroutine(Orientation());
    if (LessonAnimalHolder* holder = Holder()) {
        const LessonAnimal* animal = holder->Animal();
        const char* start = StartAnimation(animationType, animal && animal->IsPlaying("Ready"));
        if (*start) holder->PlayAnimalAnimation(start);
    }
    MoveBehaviour::StartMove();
}

engine::Routine WalkBehaviour::Orientation() {
    engine::Ref<LessonAnimalHolder> holder(Holder());
    if (!holder) co_return;
    bool facingRight = holder->IsFacingRight();
    engine::Ref<engine::Transform> moved(controlledTransform ? controlledTransform.get() : transform());
    const float startX = moved->position().x;
    // The mean of the last few displacements, so a frame's jitter does not turn the animal.
    Utils::DataStatistics<float>::FloatStatistics window;
    window.Setup(3);
    while (holder && moved) {
        co_await engine::NextFrame();
        if (!holder || !moved) co_return;
        const float x = moved->position().x;
        // Frames still at the starting x add no sample, so a purely vertical move leaves the
        // facing as it was.
        if (engine::Mathf::Approximately(x, startX)) continue;
        // Samples are measured from the start, not from the previous frame: from x 2.0, positions
        // 1.9 and 1.8 give -0.1 and -0.2, a negative mean, so the animal faces left.
        window.Append(x - startX);
        const bool right = window.Average() > 0.0f;
        if (right != facingRight) {
            facingRight = right;
            holder->Turn(right);
        }
    }
}

void WalkBehaviour::StopOrientation() {
    if (_orientation.IsRunning()) StopCoroutine(_orientation);
    _orientation = {};
}

void WalkBehaviour::OnMoveFinish() {
    StopOrientation();
    if (LessonAnimalHolder* holder = Holder()) {
        if (setOrientationWhenEnd) {
            engine::Transform* target = TargetPosition();
            // A positive x scale on the target means facing right; a mirrored or missing target
            // means facing left.
            holder->Turn(target && target->localScale().x > 0.0f);
        }
        const char* stop = StopAnimation(animationType);
        if (*stop) holder->PlayAnimalAnimation(stop);
    }
    MoveBehaviour::OnMoveFinish();
}

}  // namespace TB::QL::Lesson
