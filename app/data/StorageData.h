#pragma once

#include <cstdint>
#include <memory>

#include "app/data/CharactersData.h"
#include "app/data/InsertionOrderedMap.h"
#include "app/data/LessonProgressData.h"
#include "app/data/LessonReportCharacterCache.h"
#include "app/data/LessonReports.h"
#include "app/data/QLGameSettings.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

// A per-child record without members of this app's, written as an empty object (or with what a
// newer app's file held in it).
struct UserPrefsData {
    engine::JsonUnknownMembers unknownMembers;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(UserPrefsData, unknownMembers)

// Accumulated score per mini-game, in the order the games were first scored.
using MiniGameScoreMap = InsertionOrderedMap<MiniGameType, int32_t>;

// The active child's learning data. The members are the live records: the save record of the
// same child shares them while it is written or read. Main thread only.
struct StorageData {
    GameDateData DateData;
    std::shared_ptr<LessonProgressData> Lesson;
    std::shared_ptr<LessonReports> Report;
    std::shared_ptr<CharactersData> Character;
    std::shared_ptr<MiniGameScoreMap> MiniGame;
    std::shared_ptr<QLGameSettings> GameSettings;
    std::shared_ptr<LessonReportCharacterCache> CharacterCache;
    std::shared_ptr<StorageLessonTaskData> LessonTaskData;
    std::shared_ptr<UserPrefsData> UserPrefs;
    // Of the save file the data was read from: its version and what it held at the top level
    // that this app does not know, so a newer app's file is written back whole and never as an
    // older version.
    int32_t SaveParserVersion = 0;
    engine::JsonUnknownMembers SaveUnknownMembers;
};

}  // namespace TB::QL::DataManagement
