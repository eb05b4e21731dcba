/*
 * Remembers across runs which region answered first with success. Only the region code is stored;
 * the address is rebuilt on each call, so a changed version, language or module set is picked up.
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl_CN.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl_US.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base {

// Empty means that no region is stored, which makes the fetcher race both. Any stored code other
// than the China one selects the global address.
std::string TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl() {
    if (!engine::PlayerPrefs::HasKey(CachedFirstSucceedRequestUrlRegionKeyName)) return {};
    return GetCachedRegionCode() == CNRegionCode ? GetCNUrl() : GetUSUrl();
}

std::string TBBaseDataFetcherUrlManager::GetCachedRegionCode() {
    return engine::PlayerPrefs::GetString(CachedFirstSucceedRequestUrlRegionKeyName);
}

void TBBaseDataFetcherUrlManager::CacheFirstSucceedRequestUrl(const std::string& regionCode) {
    // The first stored region wins; it can change only after ClearCachedFirstSucceedRequestUrl has
    // removed the key.
    if (engine::PlayerPrefs::HasKey(CachedFirstSucceedRequestUrlRegionKeyName)) return;
    TBLogger::Log(ClassName, "First succeed request url location is " + regionCode);
    engine::PlayerPrefs::SetString(CachedFirstSucceedRequestUrlRegionKeyName, regionCode);
    engine::PlayerPrefs::Save();
}

void TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl() {
    if (!engine::PlayerPrefs::HasKey(CachedFirstSucceedRequestUrlRegionKeyName)) return;
    TBLogger::Log(ClassName, "Clear cached first succeed request url");
    engine::PlayerPrefs::DeleteKey(CachedFirstSucceedRequestUrlRegionKeyName);
    // Written out at once, so the removal does not depend on a later save.
    engine::PlayerPrefs::Save();
}

std::string TBBaseDataFetcherUrlManager::GetCNUrl() { return TBBaseDataFetcherUrl_CN::GetUrl(); }

std::string TBBaseDataFetcherUrlManager::GetUSUrl() { return TBBaseDataFetcherUrl_US::GetUrl(); }

}  // namespace TB::Base
