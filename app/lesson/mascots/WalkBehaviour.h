#pragma once

#include "app/activities/MoveBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

class LessonAnimalHolder;

// A move of a mascot: the animal (the first holder below the moved object) walks, runs, jumps
// or carries while it moves, turns to face the way it goes, and stops at the end, optionally
// facing as the target does.
class WalkBehaviour : public Core::MoveBehaviour {
public:
    enum class AnimationType { Walk = 0, Run = 1, Jump = 2, CarryWalk = 3 };

    AnimationType animationType = AnimationType::Walk;
    bool setOrientationWhenEnd = false;

    // The start and stop animations of a type ("" for none); a run starts from "Ready" as "Run".
    static const char* StartAnimation(AnimationType type, bool ready);
    static const char* StopAnimation(AnimationType type);

protected:
    void StartMove() override;
    void OnMoveFinish() override;

private:
    LessonAnimalHolder* Holder() const;
    engine::Routine Orientation();
    void StopOrientation();

    engine::Coroutine _orientation;

    ENGINE_DERIVED_FIELDS(Core::MoveBehaviour, animationType, setOrientationWhenEnd)
};

ENGINE_ENUM_NAMES(WalkBehaviour::AnimationType, Walk, Run, Jump, CarryWalk)

}  // namespace TB::QL::Lesson
