/*
 * Fills the links of the data, analytics and download areas with answers from the shell, so those
 * areas reach the time limits, lesson tasks, scene loader and package rules through the links.
 * Most entries are small lambdas that look up managers and settings when the link is called, so
 * they see the state of that moment and not of registration.
 */
#include "app/shell/ShellRegistry.h"

#include "app/analytics/AnalyticsLinks.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/DataLinks.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Limits/FreezeTimeConfigs.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Limits/TimeLimitManager.h"

namespace TB::QL::Common {

void ShellRegistry::FillLinks() {
    using DataManagement::DataLinks;
    // The configs are refreshed before the freeze manager reloads them; the learning-time limit is
    // set last.
    DataLinks::ApplyLimitSettings.Fill([] {
        Core::FreezeTimeConfigs::Instance().RefreshAll();
        Core::FreezeTimeManager::ReloadConfigs();
        // The child's stored limit holds from the start; the day's count goes on from where it was.
        const auto* settings = DataManagement::RuntimeDataManager::StorageData
                                   ? DataManagement::RuntimeDataManager::StorageData->GameSettings.get()
                                   : nullptr;
        // Type value 1 applies both when no settings are loaded and as the default passed to
        // GetItem. The stored number is cast straight to the enum, so renumbering Type would
        // change what saved settings mean.
        Core::TimeLimitManager::SetState(static_cast<Core::TimeLimitManager::Type>(
            settings ? settings->GetItem(DataManagement::QLGameSettings::LearningTimeLimitKey, 1) : 1));
    });
    DataLinks::IsAllTaskDone.Fill(&LearningTask::LessonTask::IsAllTaskDone);
    AnalyticsLinks::LessonFlowUserType.Fill([] { return std::string(LearningTask::LearningTaskManager::GetUserType()); });
    DataLinks::LoaderTarget.Fill([] { return Core::Loader::LastLoadedScene(); });
    // The callback is taken by value and moved on, so the loader gets its own copy to run later.
    DataLinks::LoadStartScene.Fill(
        [](std::function<void()> covered) { return LoaderHelper::LoadScene(SceneName::StartScene, std::move(covered)); });
    // The door's attempt records are built and dropped: no event carries them.
    using Core::DownloadContents::DownloadsLinks;
    DownloadsLinks::LogAddressableDownloadBegin.Fill(
        [](const std::string& accessPoint, int tryCount) { QLAnalytics::RemoteContent.LogAddressableDownloadBegin(accessPoint, tryCount); });
    DownloadsLinks::LessonPack.Fill([](LessonType type, int lessonIndex) -> std::optional<Core::DownloadContents::LessonPackInfo> {
        LessonConfigs record;
        // A lesson with no config answers nullopt, and the record is read only after a successful
        // lookup. The package check uses the record's ID, not the lesson index.
        if (!LessonConfigsContainer::GetLessonConfigs(type, lessonIndex, record)) return std::nullopt;
        return Core::DownloadContents::LessonPackInfo{record.Chapter, RemotePackageHelper::IsLessonAssetsInIpa(record.ID)};
    });
    DownloadsLinks::LogAddressableDownloadEnd.Fill([](const std::string& accessPoint, int tryCount, float timeSpent, bool success) {
        QLAnalytics::RemoteContent.LogAddressableDownloadEnd(accessPoint, tryCount, timeSpent, success);
    });
}

}  // namespace TB::QL::Common
