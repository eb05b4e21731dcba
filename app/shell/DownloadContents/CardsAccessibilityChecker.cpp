/*
 * Works out which content packs a card activity needs, has them prepared and reports success
 * through a callback. The check methods differ only in the address list they build; all of them
 * end in Prepare, a coroutine that waits for the download door. The same full list serves both
 * CheckAllAssets and CheckIsAllAssetsDownloaded, so what is fetched and what is looked for on disk
 * stay in step. The camera permission request stands apart and shares no state with the packs.
 */
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"

#include <memory>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL::Cards {
namespace {

using Common::RemotePackageHelper;

constexpr const char* CameraPermission = "CAMERA";

// Prepares a new list through the door and calls back with its success; the call runs on its
// own and its errors do not reach the callback.
engine::Task<void> Prepare(std::vector<std::string> addresses, std::function<void(bool)> callback) {
    // The list and the callback are taken by value, so they live in the coroutine's frame;
    // references to the caller's temporaries would dangle after the first suspension.
    auto preparing = RemoteContentsManager::PrepareContents(addresses, CardsAccessibilityChecker::AccessPoint);
    const AssetLoadingResult result = co_await preparing;
    if (callback) callback(result.Succeedded);
}

}  // namespace

void CardsAccessibilityChecker::Check(CheckType type, std::function<void(bool)> callback, std::optional<int> characterId) const {
    // The mini-game check needs no character, so characterId is ignored here.
    if (type == CheckType::MiniGame) {
        CheckMiniGameAssets(std::move(callback));
    } else {
        CheckCharacterAssets(characterId, std::move(callback));
    }
}

void CardsAccessibilityChecker::CheckMiniGameAssets(std::function<void(bool)> callback) const {
    Prepare({RemotePackageHelper::AnimalPackage(), RemotePackageHelper::GetMiniGamePackage(MiniGameType::ShootEgg)},
            std::move(callback));
}

void CardsAccessibilityChecker::CheckCharacterAssets(std::optional<int> characterId, std::function<void(bool)> callback) const {
    // No character means the whole set, not an empty one.
    if (!characterId) {
        CheckAllAssets(std::move(callback));
        return;
    }
    Prepare(GetPrepareAssetsPathByCharacterId(*characterId), std::move(callback));
}

void CardsAccessibilityChecker::CheckAllAssets(std::function<void(bool)> callback) const {
    Prepare(AllGetPrepareAssetsPath(), std::move(callback));
}

bool CardsAccessibilityChecker::CheckIsAllAssetsDownloaded() const {
    // Stops at the first pack that is not on disk and starts no download.
    for (const auto& address : AllGetPrepareAssetsPath())
        if (!RemoteContentsManager::IsContentOnDisk(address)) return false;
    return true;
}

std::vector<std::string> CardsAccessibilityChecker::AllGetPrepareAssetsPath() const {
    // General packs come first, then the chapter packs of both phases. Addresses are appended as
    // they come, without a check for repeats.
    std::vector<std::string> addresses = RemotePackageHelper::GetGeneralRequiredPackage();
    for (const LessonPhase phase : {LessonPhase::Phase1, LessonPhase::Phase2}) {
        int first = 0;
        int last = 0;
        LessonConfigsContainer::GetChaptersByLessonPhase(phase, first, last);
        // A phase whose first chapter is not positive adds nothing; without this test, bounds left
        // at 0 and 0 would ask for the packs of chapter 0.
        if (first <= 0) continue;
        // Both bounds are included: 4 and 6 add chapters 4, 5 and 6.
        for (int chapter = first; chapter <= last; ++chapter) {
            const auto review = RemotePackageHelper::GetChapterRequiredPackages(chapter);
            addresses.insert(addresses.end(), review.begin(), review.end());
        }
    }
    return addresses;
}

std::vector<std::string> CardsAccessibilityChecker::GetPrepareAssetsPathByCharacterId(int characterId) const {
    return RemotePackageHelper::GetChapterRequiredPackages(Common::ShellLinks::ChapterByCharacterId(characterId));
}

std::vector<std::string> CardsAccessibilityChecker::GetPrepareAssetsPathByLessonId(int lessonId) const {
    // A lesson's own chapter when the catalogue knows it: lessons placed after the chapters (the
    // modularized ones) belong to an earlier chapter than their id's block of seven.
    LessonConfigs record;
    // A record without a positive chapter is treated like an unknown lesson and falls through to
    // the formula.
    if (LessonConfigsContainer::GetLessonConfigs(lessonId, record) && record.Chapter > 0)
        return RemotePackageHelper::GetChapterRequiredPackages(record.Chapter);
    // Lesson ids count from 1, hence the shift by one: lesson 7 gives 6 / 7 + 1 = 1, and lesson 8
    // gives 7 / 7 + 1 = 2.
    return RemotePackageHelper::GetChapterRequiredPackages((lessonId - 1) / LessonsPerChapter + 1);
}

// Shows the message without looking at the disk, so callers decide beforehand whether it is true.
void CardsAccessibilityChecker::ShowAllAssetsDownloadedPopup(std::function<void()> callback) const {
    Base::GenericPopup::TBGenericPopupConfiguration configuration("您已下载完成1~591号文字全部讲解内容，快去学习吧！", "确定",
                                                                  Base::GenericPopup::HeaderIcons::Tobrik_Smile, "", false, true);
    configuration.EnableMaxCameraDepth();
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(configuration, std::move(callback));
}

// Ends in one of three ways: granted already, sent to the settings popup, or asked by the system.
// The first calls back before this method returns and logs nothing.
void CardsAccessibilityChecker::CheckCameraPermission(std::function<void(bool)> callback) const {
    using Permissions::TBPermissionHandler;
    if (TBPermissionHandler::HasPermission(CameraPermission)) {
        if (callback) callback(true);
        return;
    }
    const bool canRequest = TBPermissionHandler::CanRequestPermission(CameraPermission);
    Common::ShellLinks::LogCameraPromotionShow(canRequest);
    if (!canRequest) {
        // The popup's own result is dropped and the callback gets false. A caller that wants to
        // know about a change made in the settings has to check again.
        TBPermissionHandler::ShowSettingsPopup(CameraPermission, [callback](bool) {
            if (callback) callback(false);
        });
        return;
    }
    // The lambda copies the callback, because the answer can come after this method has returned.
    TBPermissionHandler::RequestPermission(CameraPermission, [callback](bool granted) {
        if (granted) Common::ShellLinks::LogCameraPromotionAllowed();
        if (callback) callback(granted);
    });
}

}  // namespace TB::QL::Cards
