#pragma once

#include <string>

#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChallengeGraspRecords.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson::Challenge {


// A challenge lesson's one sector: review time, then the challenge activity (the activities of
// its manager), then the ending. One grasp dictionary per sector, shared with review time and
// the question rounds, outlives a replay. The sector's own sounds come from
// "Sounds/Lists/ChallengeSounds". Main thread only.
class ChallengeSector : public LessonSectorBase {
public:
    static constexpr const char* SoundsList = "Sounds/Lists/ChallengeSounds";

    engine::Ref<Core::ActivityManager> challengeActivities;
    engine::Ref<ChallengeEndingSection> end;
    engine::Ref<ChallengeScoreHandler> scoreHandler;
    GraspDictionary reviewTapObjectsGraspStatus;

    void PreInitialize(const SectorRunData& runData) override;
    engine::Routine DoInstantiate() override;
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void Clear() override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;
    virtual void SetupCharacterGroup(const std::vector<int32_t>& characterIds, LessonUtilsHolder* holder);

private:
    SectorRunData _sectorData;
    engine::Ref<LessonUtilsHolder> _utilsHolder;
    engine::Ref<Core::ActivitySoundManager> _activitySoundManager;
    engine::Ref<TBCommon::SoundPlayer> _soundPlayer;
    bool _reported = false;

    ENGINE_FIELDS(end, scoreHandler)
};

}  // namespace TB::QL::Lesson::Challenge
