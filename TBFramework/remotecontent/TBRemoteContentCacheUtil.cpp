#include "TBFramework/remotecontent/TBRemoteContentCacheUtil.h"

namespace TB::Common::RemoteContent {
std::vector<TBRemoteContentCachedBundleData> TBRemoteContentCacheUtil::GetCachedBundles() { return {}; }
bool TBRemoteContentCacheUtil::DeleteCachedBundle(const std::filesystem::path&) { return false; }
bool TBRemoteContentCacheUtil::DeleteAllCache() { return false; }
}  // namespace TB::Common::RemoteContent
