#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/downloads/RemoteContentsManager.h"
#include "engine/core/Task.h"

namespace TB::QL::Common {

// The navigation service through which screens send the child somewhere else: into lessons, to
// the selection scenes and the hub's menus, to the study center, the referral page and the
// gift-center page. Scene changes go through LoaderHelper, popups through the popup stack.
// Stateless apart from the runtime data it writes. Main thread only.
class GameJumpHelper {
public:
    static constexpr const char* ClassName = "GameJumpHelper";

    // What the gift-center page is told besides its own address.
    struct WelfareCenterQuery {
        std::string token;
        // Only when the WeChat module is in this build.
        std::optional<bool> weChatInstalled;
        bool oversea = false;
        std::string referralGroup;
        // Every A/B key and its group.
        std::vector<std::pair<std::string, std::string>> abGroups;
    };

    // Into a lesson: prepares its content packs (a practice or challenge lesson also those of the
    // lesson after it), offers to resume an unfinished one, then loads "Lesson" with the lesson
    // id held to 1 .. the progress lesson. `assetCheck` hears true at the start and false once the
    // popup shows, the load starts or the jump is abandoned.
    static engine::Task<void> JumpToLesson(int lessonId, int characterId, std::function<void(bool)> assetCheck,
                                           std::function<void()> readyToLoad);
    // A one-character review lesson: prepares its packs, answers whether it went in.
    static engine::Task<bool> JumpToReviewCharacterSector(int characterId, std::function<void(bool)> callback);
    // The same without preparing content.
    static void JumpToReviewCharacterSector(int characterId);
    // Sets up the runtime data for a review of the character; answers the lesson that teaches it.
    static void PrepareDataForReviewCharacterLesson(int characterId, int& lessonId);
    static void JumpToImportantCharacterPractice();
    // False, and nothing loads, while framework UI is on screen.
    static bool JumpToLessonSelectScene(float delayBeforeFadeIn, float delayBeforeCleanScene);
    static void JumpToPinyinSelectScene(float delayBeforeFadeIn);
    static void JumpToPoemSelectScene(float delayBeforeFadeIn);
    // A grade or book below 0 keeps the selected book. False when the live hub switched instead.
    static bool JumpToBookSelect(const std::string& accessPoint, float delay, int grade, int book,
                                 std::function<void()> exitCallback);
    static void JumpToMiniGameSelect(const std::string& accessPoint, float delay, std::function<void()> failCallback);
    // The study center's report page, behind the parental gate unless the window is open.
    static void JumpToNativeLearningReport(const std::string& accessPoint, std::function<void(bool)> callback);
    static void JumpToChooseChapter();
    static engine::Task<AssetLoadingResult> PrepareLessonPackage(int lessonId);
    static engine::Task<AssetLoadingResult> PrepareLessonPackage(const std::vector<int>& lessonIds);
    // The remote-content answer, with success withdrawn when something else took the screen
    // meanwhile (the overlay queue, a framework module or a framework popup).
    static engine::Task<AssetLoadingResult> PrepareRemoteContents(std::vector<std::string> contents,
                                                                  std::string accessPoint);
    static bool ShouldGoToReview(int lessonId);

    // The invite-a-friend page through the referral manager.
    static void OpenReferral(const std::string& accessPoint, std::function<void()> callback);
    // The gift-center page of the server's custom game data, in the web view; `onClose` runs when
    // it has closed. Offline: a notice instead. Without a gift-center address: nothing.
    static void OpenWelfareCenter(bool pauseGame, std::function<void()> onClose);

    // The gift-center address: `jumpUrl` with "tbtoken" (only for a trusted page: https, or
    // http on loopback, from a host of `trustedHosts`), "isWeChatInstalled", "isOversea",
    // "ReferralPopup" and the A/B groups, every key and value URL-escaped.
    static std::string BuildWelfareCenterUrl(const std::string& jumpUrl, const WelfareCenterQuery& query,
                                             const std::vector<std::string>& trustedHosts);
};

}  // namespace TB::QL::Common
