/*
 * Answers two questions for entering a lesson, from the learned lesson, the lesson catalogue and
 * the current character records, and holds the two resume values. Neither query reads or writes
 * those values; whoever enters the lesson sets them.
 */
#include "app/data/ContinueStudyUtility.h"
#include "app/core/LessonType.h"

#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

// Restores the initial values given below, so the two places have to stay the same.
const engine::StaticStateReset reset("TB::QL::ContinueStudyUtility", [] {
    ContinueStudyUtility::InResumeMode = false;
    ContinueStudyUtility::ContinueStudyCharacterId = -1;
});

}  // namespace

bool ContinueStudyUtility::InResumeMode = false;
int ContinueStudyUtility::ContinueStudyCharacterId = -1;

bool ContinueStudyUtility::IsLessonNeedResume(int lessonId) {
    using DataManagement::RuntimeDataManager;
    if (RuntimeDataManager::LearnedLessonID() >= lessonId) return false;
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(lessonId, info)) return false;
    if (!LessonTypes::IsMainLesson(info.MyLessonType) && !LessonTypes::IsAnyComprehensiveLesson(info.MyLessonType)) return false;
    int sum = 0;
    int unlearned = 0;
    const auto* records = RuntimeDataManager::CurrentCharactersData();
    for (int id : info.CharacterIDArray) {
        int proficiency = 0;
        // With no records at all, or none for this id, the proficiency stays 0 and the character
        // counts as unlearned.
        if (records) records->GetProficiency(id, proficiency);
        sum += proficiency;
        if (proficiency == 0) ++unlearned;
    }
    // Proficiencies 500, 0, 0 give true; all 0, all above 0 or an empty character list give false.
    return sum > 0 && unlearned > 0;
}

int ContinueStudyUtility::GetContinueStudyCharacterId(int lessonId, int selectCharacterId) {
    const auto* progress = DataManagement::RuntimeDataManager::LessonsData();
    if (!progress || !progress->GetLessonState(lessonId, DataManagement::LessonData::Type::Learn)) return -1;
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(lessonId, info)) return -1;
    return LessonTypes::IsSingleCharacterLesson(info.MyLessonType, info.LessonIndex) ? selectCharacterId : -1;
}

}  // namespace TB::QL
