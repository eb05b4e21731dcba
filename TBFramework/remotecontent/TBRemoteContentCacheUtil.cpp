/*
 * Passes cache requests on to the engine's Addressables and holds no state of its own. Listing
 * filters out near-empty folders, and deleting turns the engine's error text into a log line.
 */
#include "TBFramework/remotecontent/TBRemoteContentCacheUtil.h"

#include "TBFramework/remotecontent/TBRemoteContentLogger.h"
#include "engine/addressables/Addressables.h"

namespace TB::Common::RemoteContent {
namespace {

// Folders this small hold no bundle, only leftovers.
constexpr std::int64_t EmptyFolderBytes = 50;

}  // namespace

std::vector<TBRemoteContentCachedBundleData> TBRemoteContentCacheUtil::GetCachedBundles() {
    std::vector<TBRemoteContentCachedBundleData> bundles;
    for (const auto& bundle : engine::Addressables::CachedBundles()) {
        // The limit is exclusive: a folder of exactly 50 bytes is left out, one of 51 is listed.
        if (bundle.size > EmptyFolderBytes) bundles.emplace_back(bundle.name, bundle.size, bundle.path);
    }
    return bundles;
}

bool TBRemoteContentCacheUtil::DeleteCachedBundle(const std::filesystem::path& folderPath) {
    std::string error;
    const bool removed = engine::Addressables::RemoveCachedFolder(folderPath, &error);
    // Logging depends on the error text alone, not on the returned bool.
    if (!error.empty()) TBRemoteContentLogger::LogError(error);
    return removed;
}

bool TBRemoteContentCacheUtil::DeleteAllCache() { return engine::Addressables::ClearCache(); }

}  // namespace TB::Common::RemoteContent
