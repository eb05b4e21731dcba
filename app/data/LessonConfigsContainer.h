#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL {

// The lesson catalogue: which lessons exist, in which order, of which type, which characters each
// teaches, its chapter and phase, the actions its completion triggers and its task chain. The
// content asset "Lesson/LessonConfigs" is loaded on first use and never changes afterwards.
// Lookups of what the catalogue lacks give false with a zeroed record (or the stated defaults).
// Records are returned by value; the lists handed out by reference are the catalogue's own and
// must not be changed. Main thread only.
class LessonConfigsContainer {
public:
    static constexpr const char* AssetPath = "Lesson/LessonConfigs";

    // The content, in lesson id order (lesson n at position n - 1) and phase order.
    std::vector<LessonConfigs> lessonConfigs;
    std::vector<LessonPhaseConfigs> phaseConfigs;

    static const LessonConfigsContainer& Instance();

    static int GetAllLessonCount();
    static bool GetLessonConfigs(int id, LessonConfigs& configs);
    static bool GetLessonConfigs(LessonType type, int index, LessonConfigs& configs);
    static bool GetLessonInfo(int id, LessonInfo& info);
    static bool GetLessonInfo(LessonType type, int index, LessonInfo& info);
    static LessonType GetLessonTypeById(int lessonId);
    static bool GetPhaseConfigs(LessonPhase phase, LessonPhaseConfigs& configs);
    static bool GetLessonPhase(int lessonId, LessonPhase& phase);
    static void GetChaptersByLessonPhase(LessonPhase phase, int& startChapter, int& endChapter);
    // The first main or comprehensive lesson, in catalogue order, that teaches the character.
    static bool GetConfigsByCharacterId(int characterId, LessonConfigs& lessonConfig);
    static bool GetConfigsByCharacterId(int characterId, LessonConfigs& lessonConfig, LessonPhaseConfigs& phaseConfig);
    static std::vector<int> GetChapters();
    static bool GetConfigsByChapter(int chapter, const std::vector<LessonConfigs>*& lessons);
    // False with chapter 1, index 1 and count 7 for a lesson the catalogue lacks.
    static bool GetIndexInChapterByLessonId(int lessonId, int& chapter, int& indexInChapter, int& lessonCount);
    static int GetMainLessonIdByIndex(int lessonIndex);
    static std::vector<int> GetMainLessonIds();
    static bool HasCharacterFinishInOldVersion(int lessonId);
    static const std::vector<int>& GetTaskLessonIdList(LessonConfigsTask::TaskType taskType);
    static int GetMiniGameUnlockDay(const std::string& miniGameName);
    // 5 when the type is not configured.
    static int GetMiniGameUnlockCharacterCount(MiniGameType miniGameType);

private:
    void Build();

    std::unordered_map<std::string, int> miniGameLockDayDic;
    std::unordered_map<int, int> _miniGameUnlockCharacterDictionary;
    std::map<int, std::vector<LessonConfigs>> chapterLessonDictionary;
    std::vector<int> _chapterOrder;
    std::vector<int> _reviewTaskLessonList;
    std::vector<int> _challengeTaskLessonList;
    std::vector<int> _mainTaskLessonList;
    std::vector<int> _gradeReadTaskLessonList;
    std::vector<int> _practiceLessonList;
};
ENGINE_JSON_RECORD(LessonConfigsContainer, lessonConfigs, phaseConfigs)

}  // namespace TB::QL
