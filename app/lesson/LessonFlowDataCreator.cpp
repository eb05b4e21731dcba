#include "app/lesson/LessonFlowDataCreator.h"

#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {
namespace {

std::string TypeAndIndex(LessonType type, int lessonIndex) { return engine::Format("{0}_{1}", ToString(type), lessonIndex); }

}  // namespace

std::string LessonFlowDataCreator::GetPhase1SectorPrefabPath(LessonType type, int lessonIndex, int sectorNumber) {
    const std::string name = TypeAndIndex(type, lessonIndex);
    return engine::Format("{0}{1}/{2}/{3}-{4}", LessonSectorPath, ToString(type), name, name, sectorNumber);
}

std::string LessonFlowDataCreator::GetPhase2SectorPrefabPath(LessonType type, int lessonIndex) {
    const std::string name = TypeAndIndex(type, lessonIndex);
    return engine::Format("{0}{1}/{2}/{3}", LessonSectorPath, ToString(type), name, name);
}

std::string LessonFlowDataCreator::GetPhase3SectorPrefabPath(LessonType type) { return LessonAssetsPathUtil::GetLessonSectorPath(type); }

int LessonFlowDataCreator::GetPracticeEndSectorIndex(int lessonIndex) { return lessonIndex == 1 ? 8 : 9; }

std::string LessonFlowDataCreator::GetPracticeSectorPath(int lessonIndex, int sectorNumber) {
    const std::string practice = engine::Format("Practice_{0}", lessonIndex);
    if (sectorNumber == 1) return "Lesson/LessonSectors/Practice/General/Practice_Intro";
    if (sectorNumber == GetPracticeEndSectorIndex(lessonIndex)) return "Lesson/LessonSectors/Practice/" + practice + "/Practice_Ending";
    return engine::Format("{0}Practice/{1}/{2}-{3}", LessonSectorPath, practice, practice, sectorNumber - 1);
}

std::string LessonFlowDataCreator::GetLessonSectorPrefabPath(LessonType type, int lessonIndex, int sectorNumber) {
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(type, lessonIndex, record);
    LessonPhase phase = LessonPhase::Phase1;
    LessonConfigsContainer::GetLessonPhase(record.ID, phase);
    const LessonType recordType = record.MyLessonInfo.MyLessonType;
    const int recordIndex = record.MyLessonInfo.LessonIndex;
    if (recordType == LessonType::Practice) return GetPracticeSectorPath(recordIndex, sectorNumber);
    if (recordType == LessonType::Comprehensive || phase == LessonPhase::Phase1)
        return GetPhase1SectorPrefabPath(recordType, recordIndex, sectorNumber);
    if (phase == LessonPhase::Phase2) return GetPhase2SectorPrefabPath(recordType, recordIndex);
    return GetPhase3SectorPrefabPath(recordType);
}

}  // namespace TB::QL::Lesson
