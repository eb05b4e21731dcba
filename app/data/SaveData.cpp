#include "app/data/SaveData.h"

#include "app/data/TimeFormatHelper.h"
#include "app/shell/QLDateTime.h"
#include "app/shell/QLLogger.h"

namespace TB::QL::DataManagement {

void SaveData::MergeWithDefaultData() {
    if (ProgressLessonID == -1) {
        ProgressLessonID = 0;
        PlayDate = QLDateTime::ToCultureString(TimeFormatHelper::MinDateTime);
        CharactersData = std::make_shared<DataManagement::CharactersData>();
        LessonReports = std::make_shared<DataManagement::LessonReports>();
        MiniGameScoreDictionary = std::make_shared<MiniGameScoreMap>();
    }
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

void SaveData::OnBeforeSerialize() {
    _miniGameTypes.clear();
    _miniGameScores.clear();
    if (!MiniGameScoreDictionary) return;
    for (const auto& [type, score] : *MiniGameScoreDictionary) {
        _miniGameTypes.push_back(type);
        _miniGameScores.push_back(score);
    }
}

void SaveData::OnAfterDeserialize() {
    MiniGameScoreDictionary = std::make_shared<MiniGameScoreMap>();
    // Lists this app never writes (of different lengths, or with a repeated game) keep what pairs
    // up rather than losing the child's other data.
    if (_miniGameTypes.size() != _miniGameScores.size()) {
        QLLogger::Log("SaveData",
                      "the mini-game score lists differ in length (" + std::to_string(_miniGameTypes.size()) + " games, " +
                          std::to_string(_miniGameScores.size()) + " scores); the unpaired entries are left out.",
                      QLLogger::Type::Error);
    }
    const std::size_t count = std::min(_miniGameTypes.size(), _miniGameScores.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!MiniGameScoreDictionary->Add(_miniGameTypes[i], _miniGameScores[i])) {
            QLLogger::Log("SaveData",
                          "the mini-game " + std::to_string(static_cast<int>(_miniGameTypes[i])) +
                              " has more than one score; the first is kept.",
                          QLLogger::Type::Error);
        }
    }
    if (CharacterCache) CharacterCache->RecoverDictionary();
}

}  // namespace TB::QL::DataManagement
