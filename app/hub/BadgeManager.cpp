/*
 * Decides which badges show and stores that decision in the preferences. Init rebuilds the id
 * lists, settles the stored value of the badges it covers, saves once and then raises the change
 * event, so handlers query finished data. The mini-game answer walks the list Init fills and is
 * false before the first Init, while the lesson answer takes its ids from the catalogue's phase
 * range. Visibility is read from the preferences at each query, so SetBadgeVisible takes effect
 * without another Init.
 */
#include "app/hub/BadgeManager.h"

#include <algorithm>

#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/minigames/MiniGameManager.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL::MainHub {
namespace {

struct Badges {
    std::vector<std::string> miniGameIds;
    std::vector<std::string> gradeReadIds;
    std::vector<std::string> lessonIds;
    engine::Event<> visibleChanged;
};

// The reset empties the members in place instead of replacing the object, so the references handed
// out by MiniGameIds, LessonIds and OnVisibleChanged stay valid across it.
Badges& State() {
    static Badges badges;
    static const engine::StaticStateReset reset("TB::QL::MainHub::BadgeManager", [] {
        State().miniGameIds.clear();
        State().gradeReadIds.clear();
        State().lessonIds.clear();
        State().visibleChanged.Clear();
    });
    return badges;
}

bool AnyVisible(const std::vector<std::string>& ids) {
    return std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return BadgeManager::GetBadgeVisible(id); });
}

// A recomputation writes only what changed and saves the preferences once at its end, rather than
// once per badge.
bool Store(const std::string& id, bool visible) {
    const std::string key = BadgeManager::KeyPrefix + id;
    const int value = visible ? 1 : 0;
    // HasKey is needed because a missing key reads as 1: without it a new visible badge would look
    // already stored and its key would never be written.
    if (engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 1) == value) return false;
    engine::PlayerPrefs::SetInt(key, value);
    return true;
}


}  // namespace

engine::Event<>& BadgeManager::OnVisibleChanged() { return State().visibleChanged; }

std::string BadgeManager::MiniGameBadgeId(MiniGameType type) { return std::string("MiniGame-") + ToString(type); }
std::string BadgeManager::LessonBadgeId(int lessonId) { return "Lesson-" + std::to_string(lessonId); }
const std::vector<std::string>& BadgeManager::MiniGameIds() { return State().miniGameIds; }
const std::vector<std::string>& BadgeManager::LessonIds() { return State().lessonIds; }

bool BadgeManager::GetBadgeVisible(const std::string& id) { return QLPlayerPrefsHelper::GetInt(KeyPrefix + id, 1) != 0; }

// Raises no event by itself; a caller that wants the icons to follow calls UpdateBadgeIcon
// afterwards, as BadgeView does.
void BadgeManager::SetBadgeVisible(const std::string& id, bool visible) { QLPlayerPrefsHelper::SetInt(KeyPrefix + id, visible ? 1 : 0); }

void BadgeManager::Init() { Init(MiniGameManager::GetUnlockedList()); }

void BadgeManager::Init(const std::vector<MiniGameType>& unlockedGames) {
    auto& state = State();
    state.miniGameIds.clear();
    state.gradeReadIds.clear();
    state.lessonIds.clear();
    bool changed = false;
    for (const MiniGameType type : MiniGameManager::GameTypes) {
        const std::string id = MiniGameBadgeId(type);
        // The id is a std::string, so std::find compares text here and not the pointers in the
        // array.
        if (std::find(MiniGamesNotInMainHub.begin(), MiniGamesNotInMainHub.end(), id) != MiniGamesNotInMainHub.end()) continue;
        // A game still locked keeps its stored state rather than being marked seen, so it gets its
        // badge once it unlocks; until then it is not part of the group.
        if (std::find(unlockedGames.begin(), unlockedGames.end(), type) == unlockedGames.end()) continue;
        // Writes back the value just read: a first-time game gets an explicit 1 and a seen one
        // keeps its 0. With |= Store runs each time, which a short-circuiting || would prevent.
        changed |= Store(id, GetBadgeVisible(id));
        state.miniGameIds.push_back(id);
    }
    const int progress = DataManagement::RuntimeDataManager::ProgressLessonID();
    const int lessonCount = LessonConfigsContainer::GetAllLessonCount();
    for (int lessonId = 1; lessonId <= lessonCount; ++lessonId) {
        const std::string id = LessonBadgeId(lessonId);
        // With progress 5, lessons 1 to 5 become seen and lesson 6 stays visible unless its stored
        // value is already 0; progress moving back does not bring a badge back.
        changed |= Store(id, GetBadgeVisible(id) && lessonId > progress);
        state.lessonIds.push_back(id);
    }
    if (changed) engine::PlayerPrefs::Save();
    // Raised even when no value changed, since the id lists were rebuilt and a newly listed game
    // can alter the group's answer.
    OnVisibleChanged().Invoke();
}

bool BadgeManager::IsShowMiniGameBudge() { return AnyVisible(State().miniGameIds); }
bool BadgeManager::IsShowGradeReadBudge() { return AnyVisible(State().gradeReadIds); }

bool BadgeManager::IsShowLessonBudge(int phase) {
    if (phase < 0 || phase > 2) return false;
    LessonPhaseConfigs configs;
    if (!LessonConfigsContainer::GetPhaseConfigs(static_cast<LessonPhase>(phase), configs)) return false;
    // The end is exclusive: a StartID of 31 with 30 lessons checks ids 31 to 60.
    for (int lessonId = configs.StartID; lessonId < configs.StartID + configs.LessonCount; ++lessonId)
        if (GetBadgeVisible(LessonBadgeId(lessonId))) return true;
    return false;
}

bool BadgeManager::IsShowGradeBudge(int grade) {
    const std::string needle = "Book-" + std::to_string(grade);
    for (const auto& id : State().gradeReadIds)
        if (id.find(needle) != std::string::npos && GetBadgeVisible(id)) return true;
    return false;
}

}  // namespace TB::QL::MainHub
