/*
 * Loads the lesson catalogue on first use, derives its lookup tables and answers queries from
 * both. The static queries go through Instance(), which reads the content record into a new object
 * and lets Build() fill the tables; after a static-state reset the next query loads again. Lookups
 * by id use the position in lessonConfigs, lookups by type, character or main lesson number scan
 * it in order and take the first match, and chapter, task and mini-game lookups use the derived
 * tables. One check also reads the current character records.
 */
#include "app/data/LessonConfigsContainer.h"
#include "app/core/LessonType.h"

#include <algorithm>

#include "app/data/MiniGameUnlockConfigs.h"
#include "app/data/RuntimeDataManager.h"
#include "app/utils/ContentRecord.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {
namespace {

std::unique_ptr<LessonConfigsContainer>& Loaded() {
    static std::unique_ptr<LessonConfigsContainer> catchedConfigsContainer;
    static const engine::StaticStateReset reset("TB::QL::LessonConfigsContainer",
                                                [] { catchedConfigsContainer.reset(); });
    return catchedConfigsContainer;
}

bool IsMainOrComprehensive(LessonType type) { return LessonTypes::IsMainLesson(type) || LessonTypes::IsAnyComprehensiveLesson(type); }

}  // namespace

const char* ToString(LessonPhase phase) {
    switch (phase) {
        case LessonPhase::Phase1: return "Phase1";
        case LessonPhase::Phase2: return "Phase2";
        case LessonPhase::Phase3: return "Phase3";
    }
    return "Unknown";
}

const LessonConfigsContainer& LessonConfigsContainer::Instance() {
    auto& loaded = Loaded();
    if (!loaded) {
        // Stored before the content is read, so a lookup made from inside Build() would see a
        // half-filled catalogue instead of starting a second load.
        loaded = std::make_unique<LessonConfigsContainer>();
        LoadContentRecord("LessonConfigsContainer", AssetPath, *loaded);
        loaded->Build();
    }
    return *loaded;
}

// Must run once per object, after the load: the lists are appended to, so a second run would
// double their entries.
void LessonConfigsContainer::Build() {
    for (std::size_t i = 0; i < lessonConfigs.size(); ++i) {
        // A wrong id is only reported, and the catalogue stays in use. Lookups by id go by
        // position: a lesson with id 7 in fifth place is found under 5, not 7.
        if (lessonConfigs[i].ID != static_cast<int>(i) + 1) {
            engine::Debug::LogError("LessonConfigsContainer: the lesson at position " + std::to_string(i + 1) +
                                    " has the id " + std::to_string(lessonConfigs[i].ID));
        }
    }
    for (const auto& lesson : lessonConfigs) {
        for (const auto& action : lesson.SpecialActions) {
            if (action.Action != LessonConfigsAction::ActionType::UnlockMiniGame) continue;
            // emplace leaves an existing entry alone, so the first lesson in catalogue order that
            // unlocks a game decides.
            if (!miniGameLockDayDic.emplace(action.Param, lesson.ID).second) {
                engine::Debug::LogError("LessonConfigsContainer: the mini-game " + action.Param +
                                        " is unlocked by more than one lesson; lesson " + std::to_string(lesson.ID) +
                                        " is ignored");
            }
        }
    }
    MiniGameUnlockConfigs unlocks;
    LoadContentRecord("LessonConfigsContainer", MiniGameUnlockConfigs::AssetPath, unlocks);
    for (const auto& data : unlocks.Datas) {
        _miniGameUnlockCharacterDictionary.emplace(static_cast<int>(data.GameType), data.MinUnlockCharacters);
    }
    for (const auto& lesson : lessonConfigs) {
        // The map sorts chapters by number while _chapterOrder keeps the order of first
        // appearance: lessons of chapters 2, 1, 2 give the order 2, 1 and two lessons under
        // chapter 2.
        auto [it, added] = chapterLessonDictionary.try_emplace(lesson.Chapter);
        if (added) _chapterOrder.push_back(lesson.Chapter);
        it->second.push_back(lesson);
    }
    for (const auto& lesson : lessonConfigs) {
        for (const auto& task : lesson.LessonTasks) {
            // A lesson is added once per task, so its id appears twice in a list when its chain
            // holds two tasks of that type.
            switch (task.Type) {
                case LessonConfigsTask::TaskType::Challenge: _challengeTaskLessonList.push_back(lesson.ID); break;
                case LessonConfigsTask::TaskType::MainLesson: _mainTaskLessonList.push_back(lesson.ID); break;
                case LessonConfigsTask::TaskType::GradeReading: _gradeReadTaskLessonList.push_back(lesson.ID); break;
                case LessonConfigsTask::TaskType::Practice: _practiceLessonList.push_back(lesson.ID); break;
                case LessonConfigsTask::TaskType::Review: _reviewTaskLessonList.push_back(lesson.ID); break;
            }
        }
    }
}

int LessonConfigsContainer::GetAllLessonCount() { return static_cast<int>(Instance().lessonConfigs.size()); }

bool LessonConfigsContainer::GetLessonConfigs(int id, LessonConfigs& configs) {
    const auto& lessons = Instance().lessonConfigs;
    // Checked before the subtraction is cast: id 0 would otherwise become a huge index.
    if (id < 1 || id > static_cast<int>(lessons.size())) {
        configs = LessonConfigs{};
        return false;
    }
    configs = lessons[static_cast<std::size_t>(id - 1)];
    return true;
}

bool LessonConfigsContainer::GetLessonConfigs(LessonType type, int index, LessonConfigs& configs) {
    for (const auto& lesson : Instance().lessonConfigs) {
        if (lesson.MyLessonInfo.MyLessonType == type && lesson.MyLessonInfo.LessonIndex == index) {
            configs = lesson;
            return true;
        }
    }
    configs = LessonConfigs{};
    return false;
}

bool LessonConfigsContainer::GetLessonInfo(int id, LessonInfo& info) {
    LessonConfigs configs;
    const bool found = GetLessonConfigs(id, configs);
    info = std::move(configs.MyLessonInfo);
    return found;
}

bool LessonConfigsContainer::GetLessonInfo(LessonType type, int index, LessonInfo& info) {
    LessonConfigs configs;
    const bool found = GetLessonConfigs(type, index, configs);
    info = std::move(configs.MyLessonInfo);
    return found;
}

LessonType LessonConfigsContainer::GetLessonTypeById(int lessonId) {
    const auto& lessons = Instance().lessonConfigs;
    // An unknown id gets the same answer as a lesson of type Lesson, so callers that must tell
    // them apart need GetLessonInfo.
    if (lessonId < 1 || lessonId > static_cast<int>(lessons.size())) return LessonType::Lesson;
    return lessons[static_cast<std::size_t>(lessonId - 1)].MyLessonInfo.MyLessonType;
}

bool LessonConfigsContainer::GetPhaseConfigs(LessonPhase phase, LessonPhaseConfigs& configs) {
    for (const auto& record : Instance().phaseConfigs) {
        if (record.Phase == phase) {
            configs = record;
            return true;
        }
    }
    configs = LessonPhaseConfigs{};
    return false;
}

bool LessonConfigsContainer::GetLessonPhase(int lessonId, LessonPhase& phase) {
    phase = LessonPhase::Phase1;
    if (lessonId <= 0) return false;
    for (const auto& record : Instance().phaseConfigs) {
        // Only the upper end is tested, so the phases must be stored in ascending order. With
        // phases starting at 1 and 11, ten lessons each, lesson 10 is below 11 and falls in the
        // first, 11 in the second, and 21 in none.
        if (lessonId < record.StartID + record.LessonCount) {
            phase = record.Phase;
            return true;
        }
    }
    return false;
}

void LessonConfigsContainer::GetChaptersByLessonPhase(LessonPhase phase, int& startChapter, int& endChapter) {
    startChapter = endChapter = 0;
    LessonPhaseConfigs record;
    if (!GetPhaseConfigs(phase, record)) return;
    LessonConfigs lesson;
    if (GetLessonConfigs(record.StartID, lesson)) startChapter = lesson.Chapter;
    // The last lesson of a phase starting at 11 with 10 lessons is 11 + 10 - 1 = 20. Either end
    // stays 0 when its lesson is missing from the catalogue.
    if (GetLessonConfigs(record.StartID + record.LessonCount - 1, lesson)) endChapter = lesson.Chapter;
}

bool LessonConfigsContainer::GetConfigsByCharacterId(int characterId, LessonConfigs& lessonConfig) {
    for (const auto& lesson : Instance().lessonConfigs) {
        if (!IsMainOrComprehensive(lesson.MyLessonInfo.MyLessonType)) continue;
        const auto& ids = lesson.MyLessonInfo.CharacterIDArray;
        if (std::find(ids.begin(), ids.end(), characterId) != ids.end()) {
            lessonConfig = lesson;
            return true;
        }
    }
    lessonConfig = LessonConfigs{};
    return false;
}

bool LessonConfigsContainer::GetConfigsByCharacterId(int characterId, LessonConfigs& lessonConfig,
                                                     LessonPhaseConfigs& phaseConfig) {
    phaseConfig = LessonPhaseConfigs{};
    if (!GetConfigsByCharacterId(characterId, lessonConfig)) return false;
    LessonPhase phase;
    // On this failure lessonConfig keeps the lesson found while phaseConfig stays zeroed.
    if (!GetLessonPhase(lessonConfig.ID, phase)) return false;
    return GetPhaseConfigs(phase, phaseConfig);
}

std::vector<int> LessonConfigsContainer::GetChapters() { return Instance()._chapterOrder; }

bool LessonConfigsContainer::GetConfigsByChapter(int chapter, const std::vector<LessonConfigs>*& lessons) {
    const auto& chapters = Instance().chapterLessonDictionary;
    const auto it = chapters.find(chapter);
    // Points into the catalogue itself, so it must not be kept across a static-state reset.
    lessons = it == chapters.end() ? nullptr : &it->second;
    return lessons != nullptr;
}

bool LessonConfigsContainer::GetIndexInChapterByLessonId(int lessonId, int& chapter, int& indexInChapter,
                                                         int& lessonCount) {
    LessonConfigs lesson;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!GetLessonConfigs(lessonId, lesson) || !GetConfigsByChapter(lesson.Chapter, lessons)) {
        chapter = 1;
        indexInChapter = 1;
        lessonCount = 7;
        return false;
    }
    chapter = lesson.Chapter;
    lessonCount = static_cast<int>(lessons->size());
    indexInChapter = 1;
    // The index is the place within the chapter, counted from 1: in a chapter of lessons 8, 9 and
    // 10, lesson 9 is 2 of 3.
    for (std::size_t i = 0; i < lessons->size(); ++i) {
        if ((*lessons)[i].ID == lessonId) indexInChapter = static_cast<int>(i) + 1;
    }
    return true;
}

int LessonConfigsContainer::GetMainLessonIdByIndex(int lessonIndex) {
    for (const auto& lesson : Instance().lessonConfigs) {
        if (LessonTypes::IsMainLesson(lesson.MyLessonInfo.MyLessonType) && lesson.MyLessonInfo.LessonIndex == lessonIndex) {
            return lesson.ID;
        }
    }
    // Lesson ids start at 1, so 0 can only mean that no main lesson has this number.
    return 0;
}

std::vector<int> LessonConfigsContainer::GetMainLessonIds() {
    std::vector<int> ids;
    for (const auto& lesson : Instance().lessonConfigs) {
        const auto type = lesson.MyLessonInfo.MyLessonType;
        // Unlike the character lookup, this tests for the one type LessonType::Comprehensive
        // besides the main lessons.
        if (LessonTypes::IsMainLesson(type) || type == LessonType::Comprehensive) ids.push_back(lesson.ID);
    }
    return ids;
}

bool LessonConfigsContainer::HasCharacterFinishInOldVersion(int lessonId) {
    LessonInfo info;
    if (!GetLessonInfo(lessonId, info)) return false;
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    // Without character records the answer is no; with them, one character of the lesson with an
    // old record is enough.
    if (records == nullptr) return false;
    for (int id : info.CharacterIDArray) {
        if (records->IsOldDataVersion(id)) return true;
    }
    return false;
}

const std::vector<int>& LessonConfigsContainer::GetTaskLessonIdList(LessonConfigsTask::TaskType taskType) {
    const auto& catalogue = Instance();
    switch (taskType) {
        case LessonConfigsTask::TaskType::Challenge: return catalogue._challengeTaskLessonList;
        case LessonConfigsTask::TaskType::GradeReading: return catalogue._gradeReadTaskLessonList;
        case LessonConfigsTask::TaskType::Practice: return catalogue._practiceLessonList;
        case LessonConfigsTask::TaskType::Review: return catalogue._reviewTaskLessonList;
        // MainLesson has no case of its own and is answered here, as is a value outside the enum.
        default: return catalogue._mainTaskLessonList;
    }
}

int LessonConfigsContainer::GetMiniGameUnlockDay(const std::string& miniGameName) {
    const auto& days = Instance().miniGameLockDayDic;
    const auto it = days.find(miniGameName);
    // The value is the id of the unlocking lesson; 0, which is no lesson's id, stands for a game
    // that no lesson unlocks.
    return it == days.end() ? 0 : it->second;
}

int LessonConfigsContainer::GetMiniGameUnlockCharacterCount(MiniGameType miniGameType) {
    const auto& counts = Instance()._miniGameUnlockCharacterDictionary;
    const auto it = counts.find(static_cast<int>(miniGameType));
    return it == counts.end() ? 5 : it->second;
}

}  // namespace TB::QL
