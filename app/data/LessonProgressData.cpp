/*
 * Keeps lesson and challenge records and derives from them the latest unlocked, learned and
 * practiced lesson. State updates and merges end in UpdateProgressValue(), so that the latest ids
 * follow the records. Lesson states are ordered numbers: a merge takes the higher state per
 * lesson, cuts records that stand apart at the end and recomputes. The lesson catalogue tells
 * which lessons are practice or challenge ones and supplies the types by which learned lessons are
 * filtered. Public-style queries such as GetData() fill copies, while FindData() and
 * FindOrCreate() give access to the live records.
 */
#include "app/data/LessonProgressData.h"
#include "app/core/LessonType.h"

#include <algorithm>
#include <unordered_set>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/TimeFormatHelper.h"
#include "app/core/QLLogger.h"
#include "engine/text/Format.h"

namespace TB::QL::DataManagement {
namespace {

constexpr const char* LogHeader = "LessonProgressData";

void Log(const std::string& text) { QLLogger::Log(LogHeader, text); }

bool IsPracticeOrChallengeLesson(int lessonId) {
    LessonInfo info;
    return LessonConfigsContainer::GetLessonInfo(lessonId, info) && LessonTypes::IsPracticeOrChallengeLesson(info.MyLessonType);
}

int32_t DayNumber(int64_t timeStamp) { return static_cast<int32_t>(timeStamp / TimeFormatHelper::MilliSecondsPerDay); }

}  // namespace

const char* ToString(LessonData::Type type) {
    switch (type) {
        case LessonData::Type::Unlock: return "Unlock";
        case LessonData::Type::Review: return "Review";
        case LessonData::Type::Learn: return "Learn";
        case LessonData::Type::Practice: return "Practice";
    }
    return "Unknown";
}

void LessonData::SetState(Type type, bool isSet) {
    const auto value = static_cast<int32_t>(type);
    if (isSet) {
        // Setting only raises the state: Learn (30) on a lesson already at Practice (40) leaves
        // 40.
        if (state < value) state = value;
    } else if (state > value) {
        state = value - 10;
    }
}

void LessonData::MergeData(const LessonData& other) {
    // The finish time travels with the state that won; on equal states the own record keeps its
    // time, even if the other's is later.
    if (other.state > state) {
        state = other.state;
        LessonFinishTime = other.LessonFinishTime;
    }
}

bool GameDateData::MergeData(const GameDateData& other) {
    // The tasks are taken over in any case; the result tells only whether the play date moved
    // forward.
    NormalDailyTask = other.NormalDailyTask;
    LockedDailyTask = other.LockedDailyTask;
    if (other.PlayDate > PlayDate) {
        PlayDate = other.PlayDate;
        return true;
    }
    return false;
}

LessonProgressData::LessonProgressData(std::vector<LessonData> lessons, std::vector<ChallengeData> challenges,
                                       bool isInTutorial)
    : lessonDatas(std::move(lessons)), challengeData(std::move(challenges)), IsInTutorial(isInTutorial) {
    UpdateProgressValue();
    Log(engine::Format("initialize with {0} lessons, latest unlocked id is {1}, latest learned id is {2}",
                       lessonDatas.size(), latestUnlockedLesson, latestLearnedLesson));
}

// A practice or challenge lesson at the end of the records does not hold back the next lesson: if
// lesson 12 is the highest and is one of these, lesson 13 is added as unlocked with finish time 0.
void LessonProgressData::ModifyLessonData() {
    if (lessonDatas.empty()) return;
    const LessonData* highest = &lessonDatas.front();
    for (const auto& record : lessonDatas) {
        if (record.ID > highest->ID) highest = &record;
    }
    if (IsPracticeOrChallengeLesson(highest->ID)) {
        // Computed before the append, which may move the records and leave highest dangling.
        const int next = highest->ID + 1;
        lessonDatas.emplace_back(next, LessonData::Type::Unlock, 0);
    }
}

void LessonProgressData::UpdateProgressValue() {
    ModifyLessonData();
    LessonData latest;
    if (GetLatestDataByType(LessonData::Type::Unlock, latest)) latestUnlockedLesson = latest.ID;
    if (GetLatestDataByType(LessonData::Type::Learn, latest)) latestLearnedLesson = latest.ID;
    if (GetLatestDataByType(LessonData::Type::Practice, latest)) _latestPracticedLesson = latest.ID;
    if (GetLessonState(1, LessonData::Type::Review)) IsInTutorial = false;
}

bool LessonProgressData::GetData(int lessonId, LessonData& data) const {
    for (const auto& record : lessonDatas) {
        if (record.ID == lessonId) {
            data = record;
            return true;
        }
    }
    data = LessonData{};
    return false;
}

LessonData* LessonProgressData::FindData(int lessonId) {
    for (auto& record : lessonDatas) {
        if (record.ID == lessonId) return &record;
    }
    return nullptr;
}

bool LessonProgressData::GetLessonState(int lessonId, LessonData::Type type) const {
    LessonData data;
    return GetData(lessonId, data) && data.GetState(type);
}

int LessonProgressData::GetStateValue(int lessonId) const {
    LessonData data;
    return GetData(lessonId, data) ? data.state : 0;
}

bool LessonProgressData::GetLatestDataByType(LessonData::Type type, LessonData& data) const {
    const LessonData* latest = nullptr;
    for (const auto& record : lessonDatas) {
        // Latest means the highest id, not the latest time; records with an id of 0 or less are
        // passed over.
        if (record.ID <= 0 || !record.GetState(type)) continue;
        if (latest == nullptr || record.ID > latest->ID) latest = &record;
    }
    data = latest ? *latest : LessonData{};
    return latest != nullptr;
}

LessonData& LessonProgressData::FindOrCreate(int lessonId) {
    if (auto* record = FindData(lessonId)) return *record;
    // A new record starts with state 0, below every named state, and today's midnight as finish
    // time, so a merged state above 0 replaces both.
    const int64_t midnight = TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::Today());
    return lessonDatas.emplace_back(lessonId, LessonData::Type{}, midnight);
}

void LessonProgressData::UpdateLessonState(int lessonId, LessonData::Type type, bool isSet) {
    // The returned reference is used up before UpdateProgressValue() runs, since that may append
    // and move the records.
    FindOrCreate(lessonId).SetState(type, isSet);
    UpdateProgressValue();
    Log("update lesson " + std::to_string(lessonId) + " to " + ToString(type));
}

void LessonProgressData::UpdateLessonFinishTime(int lessonId, LocalDateTime dateTime) {
    // No recomputation is needed: the latest ids depend on states and ids, not on times.
    FindOrCreate(lessonId).LessonFinishTime = TimeFormatHelper::ConvertDateTimeToTimeStamp(dateTime);
    Log("update lesson " + std::to_string(lessonId) + " finish time to " + QLDateTime::ToCultureString(dateTime));
}

bool LessonProgressData::GetLessonFinishTime(int lessonId, LocalDateTime& dateTime) const {
    LessonData data;
    // Learn is required because a record has a time from its creation; without the test the
    // starting midnight would pass for a finish time.
    if (GetData(lessonId, data) && data.GetState(LessonData::Type::Learn)) {
        dateTime = TimeFormatHelper::ConvertTimeStampToDateTime(static_cast<double>(data.LessonFinishTime));
        return true;
    }
    dateTime = TimeFormatHelper::OriginalDateTime;
    return false;
}

bool LessonProgressData::GetLatestLessonFinishTime(LocalDateTime& dateTime) const {
    // The latest time, not the first record's: lessons may be recorded out of order (a merge
    // appends, a review can finish an older lesson later).
    const LessonData* latest = nullptr;
    for (const auto& record : lessonDatas) {
        if (!record.GetState(LessonData::Type::Learn) || record.LessonFinishTime <= 0) continue;
        if (latest == nullptr || record.LessonFinishTime > latest->LessonFinishTime) latest = &record;
    }
    dateTime = latest ? TimeFormatHelper::ConvertTimeStampToDateTime(static_cast<double>(latest->LessonFinishTime))
                      : TimeFormatHelper::OriginalDateTime;
    return latest != nullptr;
}

std::vector<int> LessonProgressData::GetLearnedLessons(LocalDateTime day, const std::vector<int>& excludedIds,
                                                       const std::vector<LessonType>& excludedTypes) const {
    std::vector<int> ids;
    for (const auto& record : lessonDatas) {
        if (!record.GetState(LessonData::Type::Learn)) continue;
        if (!TimeFormatHelper::IsSameDay(record.LessonFinishTime, day)) continue;
        if (std::find(excludedIds.begin(), excludedIds.end(), record.ID) != excludedIds.end()) continue;
        // The catalogue is asked only when types are excluded. A lesson it lacks counts as
        // LessonType::Lesson and is dropped with that type.
        if (!excludedTypes.empty()) {
            const LessonType type = LessonConfigsContainer::GetLessonTypeById(record.ID);
            if (std::find(excludedTypes.begin(), excludedTypes.end(), type) != excludedTypes.end()) continue;
        }
        ids.push_back(record.ID);
    }
    return ids;
}

int LessonProgressData::GetLearnedLessonCount(LocalDateTime day, const std::vector<int>& excludedIds,
                                              const std::vector<LessonType>& excludedTypes) const {
    return static_cast<int>(GetLearnedLessons(day, excludedIds, excludedTypes).size());
}

int LessonProgressData::GetLearningDays(bool includeToday) const {
    // A set, so three lessons learned on two days count as 2, and adding today changes nothing if
    // a lesson was already learned today.
    std::unordered_set<int32_t> days;
    for (const auto& record : lessonDatas) {
        if (record.GetState(LessonData::Type::Learn)) days.insert(DayNumber(record.LessonFinishTime));
    }
    if (includeToday) days.insert(DayNumber(TimeFormatHelper::ConvertDateTimeToTimeStamp(QLDateTime::Now())));
    return static_cast<int>(days.size());
}

bool LessonProgressData::AllUnlockedLessonsDone() const {
    // True for an empty list; a single record still waiting to be learned makes it false.
    return std::all_of(lessonDatas.begin(), lessonDatas.end(),
                       [](const LessonData& record) { return record.GetState(LessonData::Type::Learn); });
}

LessonProgressData::ProgressCompareResult LessonProgressData::CompareProgress(const LessonProgressData& other) const {
    LessonData own;
    LessonData theirs;
    if (!GetLatestDataByType(LessonData::Type::Unlock, own) ||
        !other.GetLatestDataByType(LessonData::Type::Unlock, theirs)) {
        return ProgressCompareResult::Older;
    }
    // The result describes the other data as seen from here: own latest 12 against 13 gives Newer.
    // On the same lesson the state decides, so 12 at 20 against 12 at 30 is Newer too.
    if (theirs.ID != own.ID) return theirs.ID > own.ID ? ProgressCompareResult::Newer : ProgressCompareResult::Older;
    if (theirs.state > own.state) return ProgressCompareResult::Newer;
    return theirs.state == own.state ? ProgressCompareResult::Same : ProgressCompareResult::Older;
}

void LessonProgressData::MergeData(const LessonProgressData& other) {
    for (const auto& record : other.lessonDatas) FindOrCreate(record.ID).MergeData(record);
    RemoveIllegalData();
    for (const auto& record : other.challengeData) {
        ChallengeData& own = FindOrCreateChallenge(record.LessonId);
        // The best score is kept, but the characters and their statuses come together from the
        // other side, because the two lists match by position.
        own.Score = std::max(own.Score, record.Score);
        own.CharacterList = record.CharacterList;
        own.CharacterStatusList = record.CharacterStatusList;
    }
    IsInTutorial = IsInTutorial && other.IsInTutorial;
    // Last, since the cut above may have removed the highest lesson.
    UpdateProgressValue();
}

void LessonProgressData::RemoveIllegalData() {
    if (lessonDatas.size() < 2) return;
    std::stable_sort(lessonDatas.begin(), lessonDatas.end(),
                     [](const LessonData& a, const LessonData& b) { return a.ID < b.ID; });
    // Cuts records from the end that do not follow on from the one before: 1, 2, 3, 9 loses 9
    // because 9 - 3 = 6, then stops as 3 - 2 = 1. The id is widened to 64 bits so that the
    // subtraction cannot overflow.
    while (lessonDatas.size() >= 2 &&
           static_cast<int64_t>(lessonDatas.back().ID) - lessonDatas[lessonDatas.size() - 2].ID >= 2) {
        lessonDatas.pop_back();
        Log("remove illegal lesson data");
    }
}

// Builds progress in which lesson latestUnlockedId is unlocked and the earlier ones are learned.
// For 5, lessons 1 to 4 are raised to at least Learn, lesson 5 is set to Unlock whatever it was,
// and records above 5 are left out.
LessonProgressData LessonProgressData::CreateNewDataById(int latestUnlockedId, bool isInTutorial) {
    std::vector<LessonData> lessons;
    const bool previousIsPracticeOrChallenge = IsPracticeOrChallengeLesson(latestUnlockedId - 1);
    for (int id = 1; id <= latestUnlockedId - 1; ++id) {
        LessonData* own = FindData(id);
        LessonData record = own ? *own : LessonData(id);
        // A practice or challenge lesson right before the unlocked one is not marked learned: it
        // keeps a state up to Unlock, and a higher one drops to 0.
        if (id == latestUnlockedId - 1 && previousIsPracticeOrChallenge) {
            if (record.state > static_cast<int32_t>(LessonData::Type::Unlock)) record.state = 0;
        } else if (record.state < static_cast<int32_t>(LessonData::Type::Learn)) {
            record.state = static_cast<int32_t>(LessonData::Type::Learn);
        }
        // The own record is taken over: it changes here too.
        if (own) *own = record;
        lessons.push_back(record);
    }
    lessons.emplace_back(latestUnlockedId, LessonData::Type::Unlock);
    return LessonProgressData(std::move(lessons), challengeData, isInTutorial);
}

std::string LessonProgressData::ConvertChallengeCharacterToOnlineData(const std::vector<int32_t>& characters) {
    std::string text;
    // Each entry is followed by a comma, the last one too: 3 and 5 give "3,5,", and an empty list
    // gives an empty text.
    for (int id : characters) text += std::to_string(id) + ",";
    return text;
}

std::string LessonProgressData::ConvertChallengeStatusToOnlineData(
    const std::vector<GraspStatus>& statuses) {
    std::string text;
    for (auto status : statuses) text += std::to_string(static_cast<int>(status)) + ",";
    return text;
}

void LessonProgressData::GenerateOnlineData(std::vector<int>& lessonIds, std::vector<int>& lessonStates,
                                            std::vector<int64_t>& lessonFinishTimes,
                                            std::vector<int>& challengeLessonIds, std::vector<int>& challengeScores,
                                            std::vector<std::string>& challengeCharacters,
                                            std::vector<std::string>& challengeStatuses) const {
    // The output lists are parallel and are appended to, not cleared: entry i of each lesson list
    // belongs to the same record only if the lists come in equally long.
    for (const auto& record : lessonDatas) {
        lessonIds.push_back(record.ID);
        lessonStates.push_back(record.state);
        lessonFinishTimes.push_back(record.LessonFinishTime);
    }
    for (const auto& record : challengeData) {
        challengeLessonIds.push_back(record.LessonId);
        challengeScores.push_back(record.Score);
        challengeCharacters.push_back(ConvertChallengeCharacterToOnlineData(record.CharacterList));
        challengeStatuses.push_back(ConvertChallengeStatusToOnlineData(record.CharacterStatusList));
    }
}

bool LessonProgressData::FindChallengeData(int lessonId, ChallengeData*& data) {
    for (auto& record : challengeData) {
        if (record.LessonId == lessonId) {
            data = &record;
            return true;
        }
    }
    data = nullptr;
    return false;
}

ChallengeData& LessonProgressData::CreateChallengeData(int lessonId) {
    // Growth may move the records, so references and pointers to challenge records from before
    // this call no longer hold.
    ChallengeData& record = challengeData.emplace_back();
    record.LessonId = lessonId;
    return record;
}

ChallengeData& LessonProgressData::FindOrCreateChallenge(int lessonId) {
    ChallengeData* record = nullptr;
    return FindChallengeData(lessonId, record) ? *record : CreateChallengeData(lessonId);
}

void LessonProgressData::SetChallengeData(int lessonId, const GraspStatusList& statuses) {
    ChallengeData& record = FindOrCreateChallenge(lessonId);
    // A record read from a file may hold a status list shorter than its characters.
    record.CharacterStatusList.resize(record.CharacterList.size(), GraspStatus::NotReview);
    // Characters not named in statuses keep theirs. With 5 and 8 recorded, statuses for 8 and 9
    // change 8 in place and append 9, giving 5, 8, 9.
    for (const auto& [characterId, status] : statuses) {
        const auto it = std::find(record.CharacterList.begin(), record.CharacterList.end(), characterId);
        if (it != record.CharacterList.end()) {
            record.CharacterStatusList[static_cast<std::size_t>(it - record.CharacterList.begin())] = status;
        } else {
            record.CharacterList.push_back(characterId);
            record.CharacterStatusList.push_back(status);
        }
    }
}

bool LessonProgressData::GetChallengeData(int lessonId, GraspStatusList& statuses) const {
    statuses.clear();
    for (const auto& record : challengeData) {
        if (record.LessonId != lessonId) continue;
        const std::size_t count = std::min(record.CharacterList.size(), record.CharacterStatusList.size());
        for (std::size_t i = 0; i < count; ++i) {
            const int id = record.CharacterList[i];
            auto it = std::find_if(statuses.begin(), statuses.end(), [id](const auto& entry) { return entry.first == id; });
            if (it != statuses.end()) {
                // A character recorded twice keeps its first place and gets its last status.
                it->second = record.CharacterStatusList[i];
            } else {
                statuses.emplace_back(id, record.CharacterStatusList[i]);
            }
        }
        // Also true when the record holds no characters, as after SetChallengeScore() on a new
        // lesson, so an empty list does not mean a missing record.
        return true;
    }
    return false;
}

// Replaces the score even with a lower one; MergeData() is what keeps the higher.
void LessonProgressData::SetChallengeScore(int lessonId, int score) { FindOrCreateChallenge(lessonId).Score = score; }

bool LessonProgressData::GetChallengeScore(int lessonId, int& score) const {
    for (const auto& record : challengeData) {
        if (record.LessonId == lessonId) {
            score = record.Score;
            return true;
        }
    }
    score = 0;
    return false;
}

}  // namespace TB::QL::DataManagement
