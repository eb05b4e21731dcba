#pragma once

#include <memory>
#include <string>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedSubFlow.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {
class LoadAnimalAsyncHelper;
}

namespace TB::QL::Lesson::Modularized {

class LessonModularizedConfigs;

// The sector of a one-character review of a modularized lesson: that character's sub flow alone,
// set up from the configuration of the first lesson that teaches it. It reports no character, so
// a review marks nothing learnt again.
class SingleCharacterModularizedSector : public LessonSectorBase {
public:
    LessonModularizedSubFlow* _subFlow = nullptr;
    LessonUtilsHolder* _utilsHolder = nullptr;
    TBCommon::SoundPlayer* _soundPlayer = nullptr;
    Core::ActivitySoundManager* _soundManager = nullptr;

    SingleCharacterModularizedSector();
    ~SingleCharacterModularizedSector() override;

    void PreInitialize(const SectorRunData& runData) override { _sectorData = runData; }
    engine::Routine DoInstantiate() override;
    // A configuration that cannot be loaded ends the routine with its error.
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    // Also when the sector is destroyed; a second run finds nothing left to release.
    void Clear() override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

protected:
    void OnDestroy() override { Clear(); }

private:
    SectorRunData _sectorData;
    engine::Ref<LessonModularizedConfigs> _lessonData;
    std::unique_ptr<LoadAnimalAsyncHelper> _loadAnimalHelper;

    ENGINE_FIELDS(_subFlow, _utilsHolder, _soundPlayer, _soundManager)
};

}  // namespace TB::QL::Lesson::Modularized
