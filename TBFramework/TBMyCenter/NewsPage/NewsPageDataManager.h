#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBMyCenter/TBMyCenterData.h"

namespace TB::MyCenter::NewsPage {

// Which of the backend's news entries this run shows: one per start, in rotation, the next
// position kept in the preference "NewsPageOrderIndexKey" (the shown index plus one, back to 0
// once it is not below the number of entries). Main thread only.
class NewsPageDataManager {
public:
    static constexpr const char* NewsPageOrderIndexKey = "NewsPageOrderIndexKey";

    // Stores the entries (dropping those whose every listed app is installed), chooses the
    // current entry and advances the preference.
    void ApplyBackendData(const TBMyCenterNewsPageData& data, const std::vector<std::string>& installedApps = {});

    int NewsPageOrderIndex() const { return _newsPageOrderIndex; }
    const std::vector<TBMyCenterNewsPageSingleData>& Entries() const { return _newsPageData.newsPageList; }
    // The current entry's fields; empty or false without entries.
    std::string GetNewsPageWebsiteUrl() const;
    bool GetNewsPageParentsLockOnEnter() const;
    bool NewsPageShouldHideAfterVisit() const;
    // The entry shown in this run; null without entries.
    const TBMyCenterNewsPageSingleData* CurrentEntry() const { return Current(); }

private:
    const TBMyCenterNewsPageSingleData* Current() const;

    TBMyCenterNewsPageData _newsPageData;
    int _newsPageOrderIndex = 0;
};

}  // namespace TB::MyCenter::NewsPage
