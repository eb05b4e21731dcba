#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "engine/core/Event.h"

namespace TB::QL::MainHub {

// Badges mark new content until the child has seen it: playable mini-games and lessons beyond the
// child's progress. A badge's visibility is the preference "BS_" + its id (1 visible, 0 seen; no
// key reads as visible), and only goes from visible to seen. Recomputed each time the hub
// initialises. Main thread only.
class BadgeManager {
public:
    static constexpr const char* KeyPrefix = "BS_";
    static constexpr std::array<const char*, 4> MiniGamesNotInMainHub{"MiniGame-ClickBalloon", "MiniGame-Delivery",
                                                                      "MiniGame-MakingBun", "MiniGame-EatingBun"};

    // Raised after a recomputation and after a view clears its badge.
    static engine::Event<>& OnVisibleChanged();

    // Recomputes every badge from the unlocked mini-games and the lesson progress.
    static void Init();
    static void Init(const std::vector<MiniGameType>& unlockedGames);
    static bool GetBadgeVisible(const std::string& id);
    static void SetBadgeVisible(const std::string& id, bool visible);
    static void UpdateBadgeIcon() { OnVisibleChanged().Invoke(); }
    static bool IsShowMiniGameBudge();
    static bool IsShowGradeReadBudge();
    // Phase index 0, 1 or 2; false for a phase the catalogue does not define.
    static bool IsShowLessonBudge(int phase);
    static bool IsShowGradeBudge(int grade);

    static std::string MiniGameBadgeId(MiniGameType type);
    static std::string LessonBadgeId(int lessonId);
    static const std::vector<std::string>& MiniGameIds();
    static const std::vector<std::string>& LessonIds();
};

}  // namespace TB::QL::MainHub
