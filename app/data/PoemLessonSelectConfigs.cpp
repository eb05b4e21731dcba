/*
 * Loads the poem stories once on demand and answers lookups by level or global id. The record and
 * two id tables share one process-wide state. Instance fills the record and registers its
 * disposal, and DisposeStaticField undoes both, so the next use loads again. The tables are
 * separate copies that stay empty until Initialize runs.
 */
#include "app/data/PoemLessonSelectConfigs.h"

#include "app/utils/StaticFieldManager.h"
#include "app/utils/ContentRecord.h"
#include "engine/core/StaticState.h"
#include "engine/text/Replace.h"

namespace TB::QL {
namespace {

struct PoemState {
    std::unique_ptr<PoemLessonSelectConfigs> instance;
    std::map<int, std::string> storyIds;
    std::map<int, std::string> storyNames;
};

PoemState& State() {
    static PoemState state;
    // Registered once, on the first call to State. This reset empties the record and both tables,
    // whereas DisposeStaticField drops just the record.
    static const engine::StaticStateReset reset("TB::QL::PoemLessonSelectConfigs", [] { State() = PoemState{}; });
    return state;
}

// One callable kept for the process: registering and unregistering compare it by identity.
const engine::Delegate<void()>& DisposeMethod() {
    static const engine::Delegate<void()> method(&PoemLessonSelectConfigs::DisposeStaticField);
    return method;
}

}  // namespace

PoemLessonSelectConfigs& PoemLessonSelectConfigs::Instance() {
    auto& state = State();
    if (!state.instance) {
        state.instance = std::make_unique<PoemLessonSelectConfigs>();
        LoadContentRecord("PoemLessonSelectConfigs", AssetPath, *state.instance);
        // Runs once per load and is paired with the unregistering in DisposeStaticField.
        // References from Instance end with that disposal and must not be kept beyond it.
        Utils::StaticFieldManager::RegisterDisposeMethod(DisposeMethod());
    }
    return *state.instance;
}

void PoemLessonSelectConfigs::DisposeStaticField() {
    Utils::StaticFieldManager::UnregisterDisposeMethod(DisposeMethod());
    State().instance.reset();
}

void PoemLessonSelectConfigs::Initialize() {
    auto& state = State();
    state.storyIds.clear();
    state.storyNames.clear();
    for (const auto& poem : Instance().AllPoemLessonSelectConfigs) {
        // emplace keeps the first entry for a repeated global id, which agrees with the lookups
        // below that return the first match.
        state.storyIds.emplace(poem.StoryGlobalId, poem.StoryId);
        state.storyNames.emplace(poem.StoryGlobalId, poem.StoryName);
    }
}

// Changes the loaded record in memory, so a reload brings the marks back. Names already copied by
// Initialize stay as they were; to get blanked names into the table, this has to run before
// Initialize.
void PoemLessonSelectConfigs::DeleteSignal() {
    for (auto& poem : AllPoemLessonSelectConfigs) {
        poem.StoryName = engine::ReplaceAll(engine::ReplaceAll(poem.StoryName, "《", " "), "》", " ");
    }
}

std::vector<PoemLessonConfig> PoemLessonSelectConfigs::GetPoemLessonConfigByLevel(int level) {
    std::vector<PoemLessonConfig> poems;
    for (const auto& poem : Instance().AllPoemLessonSelectConfigs) {
        if (poem.Level == level) poems.push_back(poem);
    }
    return poems;
}

int PoemLessonSelectConfigs::GetLevelByGlobalId(int globalId) {
    for (const auto& poem : Instance().AllPoemLessonSelectConfigs) {
        if (poem.StoryGlobalId == globalId) return poem.Level;
    }
    // 0 stands for an unknown id and is also the default level of a record.
    return 0;
}

int PoemLessonSelectConfigs::GetFirstGlobalIdByLevel(int level) {
    const auto poems = GetPoemLessonConfigByLevel(level);
    return poems.empty() ? 0 : poems.front().StoryGlobalId;
}

int PoemLessonSelectConfigs::GetLastGlobalIdByLevel(int level) {
    const auto poems = GetPoemLessonConfigByLevel(level);
    // Last means last in the configured list, not the highest id or story index. A level without
    // poems gives 0.
    return poems.empty() ? 0 : poems.back().StoryGlobalId;
}

int PoemLessonSelectConfigs::GetNuboFoodIndex(int globalId) {
    for (const auto& poem : Instance().AllPoemLessonSelectConfigs) {
        if (poem.StoryGlobalId == globalId) return poem.NuboFood;
    }
    return 0;
}

const std::map<int, std::string>& PoemLessonSelectConfigs::StoryIdDictionary() { return State().storyIds; }
const std::map<int, std::string>& PoemLessonSelectConfigs::StoryNameDictionary() { return State().storyNames; }

}  // namespace TB::QL
