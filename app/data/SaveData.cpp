#include "app/data/SaveData.h"

#include "app/data/TimeFormatHelper.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"

namespace TB::QL::DataManagement {

void SaveData::MergeWithDefaultData() {
    // Each member on its own: a record read without a usable progress lesson keeps its
    // characters and reports. A new record (-1, nothing read) starts at lesson 0.
    if (ProgressLessonID < 0) ProgressLessonID = LatestUnlockedLesson();
    if (PlayDate.empty()) PlayDate = QLDateTime::ToCultureString(TimeFormatHelper::MinDateTime);
    // A file that lacks these records still loads whole: the live data never goes without them.
    if (!CharactersData) CharactersData = std::make_shared<DataManagement::CharactersData>();
    if (!LessonReports) LessonReports = std::make_shared<DataManagement::LessonReports>();
    if (!MiniGameScoreDictionary) MiniGameScoreDictionary = std::make_shared<MiniGameScoreMap>();
    if (!LessonsData) LessonsData = std::make_shared<LessonProgressData>(std::vector<LessonData>{}, std::vector<ChallengeData>{}, true);
    if (!LessonTaskData) LessonTaskData = std::make_shared<StorageLessonTaskData>();
    if (!OldDailyTask) OldDailyTask = std::vector<int32_t>{4, 1, 3, 1, 0};
    if (!OldLockedDailyTask) OldLockedDailyTask = std::vector<int32_t>{4, 0, 3, 0, 0};
    if (!UserPrefs) UserPrefs = std::make_shared<UserPrefsData>();
}

int32_t SaveData::LatestUnlockedLesson() const {
    LessonData latest;
    return LessonsData && LessonsData->GetLatestDataByType(LessonData::Type::Unlock, latest) ? latest.ID : 0;
}

void SaveData::OnBeforeSerialize() {
    _miniGameTypes.clear();
    _miniGameScores.clear();
    if (!MiniGameScoreDictionary) return;
    for (const auto& [type, score] : *MiniGameScoreDictionary) {
        _miniGameTypes.push_back(type);
        _miniGameScores.push_back(score);
    }
}

bool SaveData::OnAfterDeserialize(std::size_t pairedEntries) {
    MiniGameScoreDictionary = std::make_shared<MiniGameScoreMap>();
    bool whole = true;
    // Lists this app never writes (of different lengths, or with a repeated game) keep what pairs
    // up rather than losing the child's other data.
    if (_miniGameTypes.size() != _miniGameScores.size()) {
        QLLogger::Log("SaveData",
                      "the mini-game score lists differ in length (" + std::to_string(_miniGameTypes.size()) + " games, " +
                          std::to_string(_miniGameScores.size()) + " scores); the unpaired entries are left out.",
                      QLLogger::Type::Error);
        whole = false;
    }
    std::size_t count = std::min(_miniGameTypes.size(), _miniGameScores.size());
    if (pairedEntries < count) {
        QLLogger::Log("SaveData",
                      "the mini-game score lists lost entry " + std::to_string(pairedEntries) +
                          "; the pairs from there on are left out.",
                      QLLogger::Type::Error);
        count = pairedEntries;
        whole = false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!MiniGameScoreDictionary->Add(_miniGameTypes[i], _miniGameScores[i])) {
            QLLogger::Log("SaveData",
                          "the mini-game " + std::to_string(static_cast<int>(_miniGameTypes[i])) +
                              " has more than one score; the first is kept.",
                          QLLogger::Type::Error);
            whole = false;
        }
    }
    if (CharacterCache) CharacterCache->RecoverDictionary();
    return whole;
}

}  // namespace TB::QL::DataManagement
