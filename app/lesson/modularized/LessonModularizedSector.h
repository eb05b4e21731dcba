#pragma once

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"
#include "app/lesson/modularized/ModularizedReview.h"
#include <string>

#include "app/data/LessonFlowData.h"
#include "app/lesson/LessonSectorBase.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

class LessonModularizedFlowController;
class ModularizedReview;

// The one sector of a modularized lesson: a review first when one is due, then the flow
// controller's main flow. A main flow that cannot be loaded fails the instantiation, so the
// lesson ends instead of running an empty board; a review that cannot be loaded is left out.
class LessonModularizedSector : public LessonSectorBase {
public:
    ModularizedReview* review = nullptr;
    LessonModularizedFlowController* flowController = nullptr;
    Core::ActivitySoundManager* activitySoundManager = nullptr;
    LessonUtilsHolder* utilsHolder = nullptr;

    void PreInitialize(const SectorRunData& runData) override;
    engine::Routine DoInstantiate() override;
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void Clear() override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

    bool NeedReview() const { return NeedReview(_lessonId); }
    // The review rule of the modularized lessons: due unless a practice or challenge came just before.
    static bool NeedReview(int lessonId);
    bool ReviewRuns() const { return _needReview; }
    int LessonId() const { return _lessonId; }

private:
    SectorRunData _sectorData;
    int _lessonId = 0;
    bool _needReview = false;

    ENGINE_FIELDS(review, flowController, activitySoundManager, utilsHolder)
};

}  // namespace TB::QL::Lesson::Modularized
