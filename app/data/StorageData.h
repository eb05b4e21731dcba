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

// A per-child record without members, written as an empty object.
struct UserPrefsData {};
ENGINE_JSON_RECORD(UserPrefsData)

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
};

}  // namespace TB::QL::DataManagement
