#include "app/lesson/LessonAdvanceSector.h"

#include "app/activities/ActivityManager.h"

namespace TB::QL::Lesson {

engine::Routine LessonAdvanceSector::Initialize() { co_return; }
void LessonAdvanceSector::StartSector(FinishCallback, CharacterFinishCallback) {}
void LessonAdvanceSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    LessonSector::GetCurrentActivityInfo(activityId, activityType, characterId);
}
std::vector<Core::ActivityManager*> LessonAdvanceSector::SubManagers() const { return {}; }
void LessonAdvanceSector::FindActivities() {}
void LessonAdvanceSector::DoCharacterReviewInitialize() {}
engine::Routine LessonAdvanceSector::SetupCharacterGroup(std::vector<int32_t>, LessonUtilsHolder*) { co_return; }
void LessonAdvanceSector::ProcessResumeState(const std::vector<int32_t>&) {}
void LessonAdvanceSector::HandleOnSubActivityManagerBegin(Core::ActivityManager*) {}
void LessonAdvanceSector::HandleOnSubActivityManagerFinish(Core::ActivityManager*) {}
void LessonAdvanceSector::HandleOnSubActivityManagerMainActivityFinish(int) {}

}  // namespace TB::QL::Lesson
