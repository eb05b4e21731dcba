#pragma once

#include <memory>

#include "app/data/GraspStatus.h"
#include "app/data/LessonProgressData.h"

namespace TB::QL::Lesson::Challenge {

// The grasp dictionary a challenge sector shares with review time and the question rounds.
using GraspDictionary = std::shared_ptr<DataManagement::GraspStatusList>;

// What one answer in a challenge leaves behind: the character's proficiency goes up or down by
// its band, its card and its grasp record become Grasp on a right answer, and a wrong answer
// makes them NotGrasp unless the character is grasped already. Review time's start button shows
// every card as not yet reviewed, so "grasped already" is read from the records as well as from
// the card: a stored Grasp is never lost to a wrong answer. The whole dictionary is stored for
// the lesson at once. Main thread only.
class ChallengeGraspRecords {
public:
    // The lesson's stored statuses, with every lesson character it lacks added as NotReview;
    // stored ids of characters no longer in the lesson stay.
    static GraspDictionary Load(int lessonId, const std::vector<int32_t>& lessonCharacters);
    static GraspStatus Find(const DataManagement::GraspStatusList& statuses, int characterId);
    static void Set(DataManagement::GraspStatusList& statuses, int characterId, GraspStatus status);
    // `cardStatus` may be null (a character without a card: one drawn from another lesson).
    static GraspStatus RecordAnswer(DataManagement::GraspStatusList& statuses, GraspStatus* cardStatus, int characterId,
                                    bool correct, int lessonId);
};

}  // namespace TB::QL::Lesson::Challenge
