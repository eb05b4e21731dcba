#pragma once

#include <functional>

namespace TB::QL {

// What the catalogue's resume and old-version checks read of the active child's progress.
// The runtime data manager fills it in when it holds a child's data; until then every query
// answers "no progress". Main thread only.
struct LearningProgressView {
    // The latest learned lesson id; 0 for none.
    std::function<int()> LearnedLessonID;
    // The character's proficiency record: false when the child has none.
    std::function<bool(int characterId, int& proficiency, int& dataVersion)> TryGetCharacterData;
    // The recorded state of a lesson (Unlock 10, Review 20, Learn 30, Practice 40); 0 for none.
    std::function<int(int lessonId)> GetLessonState;

    static LearningProgressView& Current();

    int LearnedLesson() const { return LearnedLessonID ? LearnedLessonID() : 0; }
    bool CharacterData(int characterId, int& proficiency, int& dataVersion) const {
        proficiency = 0;
        dataVersion = 0;
        return TryGetCharacterData && TryGetCharacterData(characterId, proficiency, dataVersion);
    }
    int LessonState(int lessonId) const { return GetLessonState ? GetLessonState(lessonId) : 0; }
};

}  // namespace TB::QL
