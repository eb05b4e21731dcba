#pragma once

#include <functional>
#include <string>

#include "app/data/LessonFlowData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

// One sector of a lesson: a piece of content (one character's activities, or the whole lesson's)
// that the lesson scene loads, prepares and runs in this order: PreInitialize with its run data,
// the DoInstantiate and Initialize routines, then StartSector; Clear before the next sector.
class LessonSectorBase : public engine::Behaviour {
public:
    using FinishCallback = std::function<void()>;
    // The character that finished, and whether the child skipped it.
    using CharacterFinishCallback = std::function<void(int characterId, bool usedSkip)>;

    virtual void PreInitialize(const SectorRunData& runData) = 0;
    virtual engine::Routine DoInstantiate() = 0;
    virtual engine::Routine Initialize() = 0;
    virtual void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) = 0;
    virtual void Clear() = 0;
    // What runs now: the activity's id ("mainFlow-3") and type, and the character.
    virtual void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) = 0;
};

}  // namespace TB::QL::Lesson
