#include "app/lesson/LessonSector.h"

#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"

namespace TB::QL::Lesson {

LessonSector::LessonSector() : _loadAnimalAsyncHelper(std::make_unique<LoadAnimalAsyncHelper>()) {}
LessonSector::~LessonSector() = default;

void LessonSector::PreInitialize(const SectorRunData& runData) { SectorData = runData; }
engine::Routine LessonSector::DoInstantiate() { co_return; }
engine::Routine LessonSector::Initialize() { co_return; }
void LessonSector::StartSector(FinishCallback, CharacterFinishCallback) {}
void LessonSector::Clear() {}
void LessonSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    activityId = activityType = "no activity manager";
    characterId = FirstCharacterId();
}
SectorLastCommonState LessonSector::GetLastCommonState() { return {}; }
bool LessonSector::GetLastHolder(ActivityTypeTest, Core::ActivityHolder&) { return false; }
void LessonSector::SetLastHolder(ActivityTypeTest, const Core::ActivityHolder&) {}
bool LessonSector::DoSkipLogic(bool) { return false; }
void LessonSector::FindActivities() {}
void LessonSector::DoCharacterReviewInitialize() {}
engine::Routine LessonSector::SetupCharacterGroup(std::vector<int32_t>, LessonUtilsHolder*) { co_return; }
void LessonSector::SetupCharacterActivities(Core::ActivityManager&, int, LessonUtilsHolder*) {}
int LessonSector::FirstCharacterId() const { return SectorData.CharacterArray.empty() ? -1 : SectorData.CharacterArray.front(); }

}  // namespace TB::QL::Lesson
