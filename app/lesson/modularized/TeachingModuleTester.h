#pragma once

#include <string>

#include "TBFramework/common/SoundList.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

class LessonModularizedConfigs;
class TeachingModule;

// A sector for trying one teaching template on its own: the first TeachingModule of the scene
// (named "<anything>_<character>") is copied into the sector's teaching module and run with the
// lesson's sounds and utilities. It never reports an end.
class TeachingModuleTester : public LessonSectorBase {
public:
    Core::ActivityManager* _activityManager = nullptr;
    LessonUtilsHolder* _utilsHolder = nullptr;
    Core::ActivitySoundManager* _soundManager = nullptr;
    TBCommon::SoundList* _soundList = nullptr;
    ModularizedTeaching* _modularizedTeaching = nullptr;

    void PreInitialize(const SectorRunData& runData) override { _sectorData = runData; }
    // A configuration that cannot be loaded ends the routine with its error.
    engine::Routine DoInstantiate() override;
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void Clear() override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

    // The character a module object's name gives ("TeachingModule_大" gives "大"); empty without one.
    static std::string CharacterOfModuleName(const std::string& name);
    // The character being tried (-1 before Initialize found one).
    int CharacterId() const { return _characterId; }

protected:
    void OnDestroy() override { Clear(); }

private:
    SectorRunData _sectorData;
    engine::Ref<LessonModularizedConfigs> _configs;
    int _characterId = -1;

    ENGINE_FIELDS(_activityManager, _utilsHolder, _soundManager, _soundList, _modularizedTeaching)
};

}  // namespace TB::QL::Lesson::Modularized
