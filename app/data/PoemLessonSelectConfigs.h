#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL {

// One poem story of the poem-select scene. Cover names the story's cover picture asset.
struct PoemLessonConfig {
    int32_t StoryGlobalId = 0;
    std::string StoryId;
    int32_t StoryIndex = 0;
    int32_t Level = 0;
    std::string StoryName;
    std::string AuthorName;
    std::string Cover;
    int32_t NuboFood = 0;

    int GetStoryIndex() const { return StoryIndex; }
    int GetLevel() const { return Level; }
};
ENGINE_JSON_RECORD(PoemLessonConfig, StoryGlobalId, StoryId, StoryIndex, Level, StoryName, AuthorName, Cover, NuboFood)

// The poem stories' configuration, the content asset "Poem/PoemLessonSelectConfigs", loaded on
// first use and reset through the app's static-field reset. Main thread only.
class PoemLessonSelectConfigs {
public:
    static constexpr const char* AssetPath = "Poem/PoemLessonSelectConfigs";

    std::vector<PoemLessonConfig> AllPoemLessonSelectConfigs;

    static PoemLessonSelectConfigs& Instance();
    static void DisposeStaticField();

    // Fills the two id tables.
    static void Initialize();
    // Every "《" and "》" in each story name becomes a blank.
    void DeleteSignal();

    static std::vector<PoemLessonConfig> GetPoemLessonConfigByLevel(int level);
    static int GetLevelByGlobalId(int globalId);
    static int GetFirstGlobalIdByLevel(int level);
    static int GetLastGlobalIdByLevel(int level);
    static int GetNuboFoodIndex(int globalId);

    static const std::map<int, std::string>& StoryIdDictionary();
    static const std::map<int, std::string>& StoryNameDictionary();
};
ENGINE_JSON_RECORD(PoemLessonSelectConfigs, AllPoemLessonSelectConfigs)

}  // namespace TB::QL
