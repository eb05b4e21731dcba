#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/ISkipSector.h"
#include "app/lesson/LessonBackgroundType.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LoadAnimalAsyncHelper.h"
#include "app/lesson/SectorLastCommonState.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/TobrikHolder.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

class LessonAnimal;
class LessonTobrik;
class LessonUtilsHolder;

// The standard sector: one character's content under one activity manager. It loads its
// mascots, hands the lesson's character and services to its content, runs its manager and
// reports the character when the main activity is done. Main thread only.
class LessonSector : public LessonSectorBase, public ISkipSector {
public:
    LessonBackgroundType defaultBackground = LessonBackgroundType::None;
    TobrikHolder::AnimalPosition tobrikDefaultPosition = TobrikHolder::AnimalPosition::Normal;
    TobrikHolder::AnimalPosition nuboDefaultPosition = TobrikHolder::AnimalPosition::Normal;
    bool customLastCommonState = false;
    LastStateConfig lastCommonState;
    // Found among the children when empty.
    engine::Ref<Core::ActivityManager> activityManager;

    SectorRunData SectorData;
    std::vector<LessonTobrik*> tobriks;
    std::vector<LessonAnimal*> nubos;

    LessonSector();
    ~LessonSector() override;

    void PreInitialize(const SectorRunData& runData) override;
    // Waits for the mascots. A failed load ends the routine with its error, so the lesson can
    // end the sector instead of waiting for ever; InstantiateFailed tells it afterwards.
    engine::Routine DoInstantiate() override;
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void Clear() override;
    // "no activity manager" for id and type without a manager.
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

    // The state of the shared scene after the sector's last activities.
    virtual SectorLastCommonState GetLastCommonState();
    bool GetLastHolder(ActivityTypeTest isType, Core::ActivityHolder& holder) override;
    void SetLastHolder(ActivityTypeTest isType, const Core::ActivityHolder& holder) override;
    bool DoSkipLogic(bool confirm) override;

    bool InstantiateFailed() const { return _instantiateFailed; }
    Core::ActivitySoundManager* SoundManager() const { return _activitySoundManager.get(); }

protected:
    virtual void FindActivities();
    virtual void DoCharacterReviewInitialize();
    virtual engine::Routine SetupCharacterGroup(std::vector<int32_t> ids, LessonUtilsHolder* utilsHolder);
    // Character and utilities to every character activity of `manager`.
    static void SetupCharacterActivities(Core::ActivityManager& manager, int characterId, LessonUtilsHolder* utilsHolder);
    int FirstCharacterId() const;

    engine::Ref<Core::ActivitySoundManager> _activitySoundManager;
    std::unique_ptr<LoadAnimalAsyncHelper> _loadAnimalAsyncHelper;
    LessonUtilsHolder* _utilsHolder = nullptr;

private:
    bool _instantiateFailed = false;

    ENGINE_FIELDS(defaultBackground, tobrikDefaultPosition, nuboDefaultPosition,
                  customLastCommonState, lastCommonState, activityManager, _activitySoundManager)
};

}  // namespace TB::QL::Lesson
