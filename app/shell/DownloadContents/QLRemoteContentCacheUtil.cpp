/*
 * Finds one address that stands for a chapter and asks the addressables system about it, either
 * for the size still to download or to clear what is cached. The state query and the deletion both
 * take their key from GetChapterResourcePath, so they speak of the same pack. Nothing is kept
 * between calls: the lesson catalogue is read again each time.
 */
#include "app/shell/DownloadContents/QLRemoteContentCacheUtil.h"

#include "app/core/LessonType.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/shell/ShellLinks.h"
#include "engine/addressables/Addressables.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {

std::string QLRemoteContentCacheUtil::GetChapterResourcePath(int chapter) {
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(chapter, lessons) || !lessons || lessons->empty()) return {};
    const LessonConfigs* chosen = nullptr;
    if (chapter <= 1) {
        chosen = &lessons->back();
    } else {
        // Walks back from the end and stops at the first main lesson; if the last entry is of
        // another kind and the one before it is main, the latter is chosen.
        for (auto it = lessons->rbegin(); it != lessons->rend() && !chosen; ++it)
            if (LessonTypes::IsMainLesson(it->MyLessonInfo.MyLessonType)) chosen = &*it;
    }
    if (!chosen) return {};
    const LessonInfo& info = chosen->MyLessonInfo;
    LessonPhase phase = LessonPhase::Phase1;
    // The call's result is not checked, so the Phase1 set above stands if the call leaves phase
    // alone.
    LessonConfigsContainer::GetLessonPhase(chosen->ID, phase);
    // Phase1 and Phase2 both resolve through the lesson plan: sector 1, or the one Phase2 sector.
    const std::string address = phase == LessonPhase::Phase3
                                    ? LessonAssetsPathUtil::GetLessonConfigPath(info.MyLessonType, info.LessonIndex)
                                    : Common::ShellLinks::LessonSectorPrefabPath(info.MyLessonType, info.LessonIndex, 1);
    return Core::DownloadContents::AddressableDownloader::GetAddressablePath(address);
}

engine::Task<std::map<int, bool>> QLRemoteContentCacheUtil::GetChapterCacheStates() {
    std::map<int, bool> states;
    for (const int chapter : LessonConfigsContainer::GetChapters()) {
        std::vector<std::string> keys{GetChapterResourcePath(chapter)};
        auto size = engine::Addressables::GetDownloadSizeAsync(std::move(keys));
        try {
            // A size of 0 gives true, 1 or more gives false.
            states[chapter] = (co_await size) < 1;
        } catch (...) {
            // Written explicitly so that a failed chapter still has its entry in the map.
            states[chapter] = false;
            engine::Debug::LogError("QLRemoteContentCacheUtil: the size of chapter " + std::to_string(chapter) +
                                    "'s pack could not be had: " + engine::Debug::Describe(std::current_exception()));
        }
    }
    co_return states;
}

engine::Task<void> QLRemoteContentCacheUtil::DeleteChapterCache(int chapter) {
    std::vector<std::string> keys{GetChapterResourcePath(chapter)};
    co_await engine::Addressables::ClearDependencyCacheAsync(std::move(keys));
}

}  // namespace TB::QL::Utils
