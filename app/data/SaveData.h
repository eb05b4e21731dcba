#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/StorageData.h"
#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

// One child's save file, as written and read: the members in file order. Nested records are
// shared with the live data they were filled from or are handed to; an absent one is written as
// null. The score map travels as two parallel lists and the dates as texts. Main thread only.
struct SaveData {
    // The version of the file it was read from. Written as 1, unless the file came from a newer
    // app (a version above the last migration): then that version is written back, never a lower
    // one. The migrations read the tag in the text.
    int32_t ParserVersion = 1;
    std::string KidID;
    // -1 in a new record; never below 0 once a file was read or the defaults were filled in.
    int32_t ProgressLessonID = -1;
    std::string PlayDate;
    std::optional<std::vector<int32_t>> OldDailyTask;
    std::optional<std::vector<int32_t>> OldLockedDailyTask;
    std::shared_ptr<DataManagement::CharactersData> CharactersData;
    std::shared_ptr<DataManagement::LessonReports> LessonReports;
    // Held in memory only; written as _miniGameTypes and _miniGameScores.
    std::shared_ptr<MiniGameScoreMap> MiniGameScoreDictionary = std::make_shared<MiniGameScoreMap>();
    std::shared_ptr<LessonProgressData> LessonsData;
    std::vector<MiniGameType> _miniGameTypes;
    std::vector<int32_t> _miniGameScores;
    std::shared_ptr<QLGameSettings> GameSettings;
    std::shared_ptr<LessonReportCharacterCache> CharacterCache;
    std::shared_ptr<StorageLessonTaskData> LessonTaskData;
    std::shared_ptr<UserPrefsData> UserPrefs;
    std::string LastFeedNuboTime;
    // Never set.
    std::string LastReviewTime;
    // What a newer app's file holds beside these at the top level, written back as it was (the
    // nested records keep their own).
    engine::JsonUnknownMembers unknownMembers;

    // Fills what a record read from an older or partial file, or a new record, lacks; what it
    // holds stays.
    void MergeWithDefaultData();
    // What ProgressLessonID is written as: the lesson progress's latest unlocked lesson, 0
    // without one.
    int32_t LatestUnlockedLesson() const;
    // The score map's written form, in the map's order.
    void OnBeforeSerialize();
    // The score map from its written form, pair by pair up to `pairedEntries` (the entries a
    // read could take before the first it lost: later pairs no longer line up), and the cache's
    // lookup. False (logged) when an entry is left out.
    bool OnAfterDeserialize(std::size_t pairedEntries = static_cast<std::size_t>(-1));
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(SaveData, unknownMembers, ParserVersion, KidID, ProgressLessonID, PlayDate, OldDailyTask, OldLockedDailyTask,
                   CharactersData, LessonReports, LessonsData, _miniGameTypes, _miniGameScores, GameSettings,
                   CharacterCache, LessonTaskData, UserPrefs, LastFeedNuboTime, LastReviewTime)

}  // namespace TB::QL::DataManagement
