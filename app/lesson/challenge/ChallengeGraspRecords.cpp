/*
 * Turns answers into stored grasp statuses. Load builds one shared list from the lesson's saved
 * data; RecordAnswer updates that list, the card and the character's proficiency, then saves the
 * whole list. Find and Set search by character id and both work on the first entry that has it.
 */
#include "app/lesson/challenge/ChallengeGraspRecords.h"

#include <algorithm>

#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/activities/LessonActivityLog.h"

namespace TB::QL::Lesson::Challenge {

using DataManagement::GraspStatusList;
using DataManagement::RuntimeDataManager;

GraspDictionary ChallengeGraspRecords::Load(int lessonId, const std::vector<int32_t>& lessonCharacters) {
    auto statuses = std::make_shared<GraspStatusList>();
    if (auto* lessons = RuntimeDataManager::LessonsData()) lessons->GetChallengeData(lessonId, *statuses);
    // Without lesson data the list still comes back with the lesson's characters as NotReview. A
    // repeated id is added once, since the search sees earlier additions.
    for (const int32_t id : lessonCharacters)
        if (std::none_of(statuses->begin(), statuses->end(), [id](const auto& entry) { return entry.first == id; }))
            statuses->emplace_back(id, GraspStatus::NotReview);
    return statuses;
}

GraspStatus ChallengeGraspRecords::Find(const GraspStatusList& statuses, int characterId) {
    for (const auto& [id, status] : statuses)
        if (id == characterId) return status;
    return GraspStatus::NotReview;
}

void ChallengeGraspRecords::Set(GraspStatusList& statuses, int characterId, GraspStatus status) {
    for (auto& entry : statuses) {
        if (entry.first == characterId) {
            entry.second = status;
            return;
        }
    }
    // Reached only when no entry has the id, so repeated answers add no duplicates.
    statuses.emplace_back(characterId, status);
}

GraspStatus ChallengeGraspRecords::RecordAnswer(GraspStatusList& statuses, GraspStatus* cardStatus, int characterId,
                                                bool correct, int lessonId) {
    if (auto* characters = RuntimeDataManager::CurrentCharactersData()) {
        if (correct) {
            characters->MarkCorrect(characterId);
        } else {
            characters->MarkWrong(characterId);
        }
    }
    GraspStatus status = GraspStatus::Grasp;
    if (!correct) {
        // The old status must be read before the card and the list are overwritten below. With the
        // card at NotReview and a stored Grasp, a wrong answer still gives Grasp, although
        // MarkWrong was called.
        const bool grasped = (cardStatus && *cardStatus == GraspStatus::Grasp) || Find(statuses, characterId) == GraspStatus::Grasp;
        status = grasped ? GraspStatus::Grasp : GraspStatus::NotGrasp;
    }
    if (cardStatus) *cardStatus = status;
    Set(statuses, characterId, status);
    if (auto* lessons = RuntimeDataManager::LessonsData()) lessons->SetChallengeData(lessonId, statuses);
    LessonActivityLog::Log("ChallengeActivity", "character " + std::to_string(characterId) + (correct ? " right" : " wrong") +
                                                    ", " + (status == GraspStatus::Grasp ? "Grasp" : "NotGrasp"));
    return status;
}

}  // namespace TB::QL::Lesson::Challenge
