/*
 * Filters the backend's news entries and picks one by an index that moves on through a stored
 * preference. ApplyBackendData does both, and the getters then answer from the entry Current
 * finds.
 */
#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataManager.h"

#include <algorithm>

#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::MyCenter::NewsPage {

void NewsPageDataManager::ApplyBackendData(const TBMyCenterNewsPageData& data, const std::vector<std::string>& installedApps) {
    _newsPageData = data;
    std::string found = "Found installed apps : \n";
    for (const auto& app : installedApps) found += app + "\n ";
    TBMyCenterLogger::Log("NewsPageDataManager", found);
    auto& list = _newsPageData.newsPageList;
    // Walking from the end keeps the positions still to be visited valid after an erase.
    for (auto i = list.size(); i-- > 0;) {
        const auto& excluded = list[i].excludeBasedOnInstalledApps;
        // The emptiness test is needed because all_of is true for an empty list, which would drop
        // entries that name no apps.
        const bool allInstalled = !excluded.empty() && std::all_of(excluded.begin(), excluded.end(), [&](const std::string& app) {
            return std::find(installedApps.begin(), installedApps.end(), app) != installedApps.end();
        });
        if (allInstalled) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (engine::PlayerPrefs::HasKey(NewsPageOrderIndexKey)) {
        _newsPageOrderIndex = engine::PlayerPrefs::GetInt(NewsPageOrderIndexKey);
        // With three entries, a stored 2 shows the last one and saves 3; the next start reads 3,
        // falls back to 0 and saves 1.
        if (_newsPageOrderIndex >= static_cast<int>(list.size()) || _newsPageOrderIndex < 0) _newsPageOrderIndex = 0;
    }
    TBMyCenterLogger::Log("NewsPageDataManager", "NewsPage index to show : " + std::to_string(_newsPageOrderIndex));
    // Each call advances the preference, so a second call in the same run moves on to another
    // entry.
    engine::PlayerPrefs::SetInt(NewsPageOrderIndexKey, _newsPageOrderIndex + 1);
}

const TBMyCenterNewsPageSingleData* NewsPageDataManager::Current() const {
    const auto& list = _newsPageData.newsPageList;
    // An empty list gives null even at index 0, since 0 is not below its size.
    if (_newsPageOrderIndex < 0 || _newsPageOrderIndex >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(_newsPageOrderIndex)];
}

std::string NewsPageDataManager::GetNewsPageWebsiteUrl() const { return Current() ? Current()->websiteUrl : std::string(); }
bool NewsPageDataManager::GetNewsPageParentsLockOnEnter() const { return Current() && Current()->parentsLockOnEnter; }
bool NewsPageDataManager::NewsPageShouldHideAfterVisit() const { return Current() && Current()->hideAfterVisit; }

}  // namespace TB::MyCenter::NewsPage
