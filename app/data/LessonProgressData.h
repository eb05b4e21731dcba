#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/LessonType.h"
#include "app/data/GraspStatus.h"
#include "app/core/QLDateTime.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

// One lesson the child has reached: its state and when it was learned.
struct LessonData {
    // Ordered: a higher state includes the lower ones. A record in state 0 is not even unlocked.
    enum class Type { Unlock = 10, Review = 20, Learn = 30, Practice = 40 };

    int32_t ID = 0;
    int32_t state = 0;
    // Milliseconds since 1970-01-01 00:00 of the wall-clock time, no zone applied.
    int64_t LessonFinishTime = 0;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    LessonData() = default;
    explicit LessonData(int32_t id) : ID(id) {}
    LessonData(int32_t id, Type type) : ID(id), state(static_cast<int32_t>(type)) {}
    LessonData(int32_t id, Type type, int64_t finishTime)
        : ID(id), state(static_cast<int32_t>(type)), LessonFinishTime(finishTime) {}

    bool GetState(Type type) const { return state >= static_cast<int32_t>(type); }
    // With the flag the state rises to the type; without it a state above the type drops to the
    // one below the type (type - 10), and a state equal to the type stays.
    void SetState(Type type, bool isSet);
    int GetOnlineState() const { return state; }
    // Takes the other's state and finish time when its state is higher.
    void MergeData(const LessonData& other);
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(LessonData, unknownMembers, ID, state, LessonFinishTime)
ENGINE_JSON_REQUIRED(LessonData, ID, state)

const char* ToString(LessonData::Type type);

// A challenge lesson's score and the grasp state of each character it asked.
struct ChallengeData {
    int32_t LessonId = 0;
    int32_t Score = 0;
    std::vector<int32_t> CharacterList;
    // Parallel to CharacterList.
    std::vector<GraspStatus> CharacterStatusList;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(ChallengeData, unknownMembers, LessonId, Score, CharacterList, CharacterStatusList)
ENGINE_JSON_REQUIRED(ChallengeData, LessonId)

// Character id to grasp state, in insertion order.
using GraspStatusList = std::vector<std::pair<int, GraspStatus>>;

// The date part of a child's record. Only the save file carries it; nothing else changes it.
struct GameDateData {
    LocalDateTime PlayDate{};
    // Obsolete; carried through the save file unchanged.
    std::vector<int32_t> NormalDailyTask;
    std::vector<int32_t> LockedDailyTask;

    // Takes the other's lists, and its play date when that is later (then true).
    bool MergeData(const GameDateData& other);
};

// How far one child has come through the lesson catalogue: one record per lesson reached and one
// per challenge lesson taken, and the three progress markers derived from them (latest unlocked,
// learned and practised lesson; each keeps its last value when no record qualifies). Lookups of
// missing lessons give false and defaults. Logs under "LessonProgressData". Main thread only.
class LessonProgressData {
public:
    enum class ProgressCompareResult { Newer = 0, Same = 1, Older = 2 };

    static constexpr int Phase1LastLesson = 70;
    static constexpr int LastLesson = 378;

    // Stored members.
    std::vector<LessonData> lessonDatas;
    std::vector<ChallengeData> challengeData;
    // The child has not yet finished the first lesson's review.
    bool IsInTutorial = false;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    // Derived, not stored.
    int32_t latestUnlockedLesson = 0;
    int32_t latestLearnedLesson = 0;
    int32_t _latestPracticedLesson = 0;

    // An empty record as the save-file reader makes it; the markers follow the next
    // UpdateProgressValue.
    LessonProgressData() = default;
    // Takes the lists over, derives the markers and logs them.
    LessonProgressData(std::vector<LessonData> lessons, std::vector<ChallengeData> challenges, bool isInTutorial);

    void UpdateProgressValue();
    bool GetData(int lessonId, LessonData& data) const;
    // The live record of the lesson, or null.
    LessonData* FindData(int lessonId);
    bool GetLessonState(int lessonId, LessonData::Type type) const;
    bool IsLessonLearned(int lessonId) const { return GetLessonState(lessonId, LessonData::Type::Learn); }
    int GetStateValue(int lessonId) const;
    // The record with the highest id above 0 whose state is at least the type (the first of
    // equal ids).
    bool GetLatestDataByType(LessonData::Type type, LessonData& data) const;
    int GetLatestUnlockedLessonID() const { return latestUnlockedLesson; }
    int GetLatestLearnedLessonID() const { return latestLearnedLesson; }
    int GetLatestPracticedLessonID() const { return _latestPracticedLesson; }

    void UpdateLessonState(int lessonId, LessonData::Type type, bool isSet);
    void UpdateLessonFinishTime(int lessonId, LocalDateTime dateTime);
    // For a learned lesson: its finish time and true; otherwise 1970-01-01 00:00 and false.
    bool GetLessonFinishTime(int lessonId, LocalDateTime& dateTime) const;
    // The latest finish time of the learned lessons that have one, and true; otherwise
    // 1970-01-01 00:00 and false.
    bool GetLatestLessonFinishTime(LocalDateTime& dateTime) const;
    // Ids, in list order, of the lessons learned on the day of `day`, without the excluded ids
    // and the lessons of the excluded catalogue types.
    std::vector<int> GetLearnedLessons(LocalDateTime day, const std::vector<int>& excludedIds = {},
                                       const std::vector<LessonType>& excludedTypes = {}) const;
    int GetLearnedLessonCount(LocalDateTime day, const std::vector<int>& excludedIds = {},
                              const std::vector<LessonType>& excludedTypes = {}) const;
    // Distinct days on which lessons were learned, today counted too with the flag.
    int GetLearningDays(bool includeToday) const;
    bool AllUnlockedLessonsDone() const;

    // How the other progress stands against this one.
    ProgressCompareResult CompareProgress(const LessonProgressData& other) const;
    void MergeData(const LessonProgressData& other);
    // Keeps the chain of lessons below the first gap of 2 or more ids, counted from the top.
    void RemoveIllegalData();
    // A progress that has lessons 1 .. latestUnlockedId - 1 learned and the latest one unlocked.
    LessonProgressData CreateNewDataById(int latestUnlockedId, bool isInTutorial);
    void GenerateOnlineData(std::vector<int>& lessonIds, std::vector<int>& lessonStates,
                            std::vector<int64_t>& lessonFinishTimes, std::vector<int>& challengeLessonIds,
                            std::vector<int>& challengeScores, std::vector<std::string>& challengeCharacters,
                            std::vector<std::string>& challengeStatuses) const;

    void SetChallengeData(int lessonId, const GraspStatusList& statuses);
    // Always a new list; true when the lesson has a challenge record.
    bool GetChallengeData(int lessonId, GraspStatusList& statuses) const;
    void SetChallengeScore(int lessonId, int score);
    bool GetChallengeScore(int lessonId, int& score) const;
    bool FindChallengeData(int lessonId, ChallengeData*& data);
    ChallengeData& CreateChallengeData(int lessonId);

    static std::string ConvertChallengeCharacterToOnlineData(const std::vector<int32_t>& characters);
    static std::string ConvertChallengeStatusToOnlineData(const std::vector<GraspStatus>& statuses);

private:
    void ModifyLessonData();
    LessonData& FindOrCreate(int lessonId);
    ChallengeData& FindOrCreateChallenge(int lessonId);
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(LessonProgressData, unknownMembers, lessonDatas, challengeData, IsInTutorial)

}  // namespace TB::QL::DataManagement
