#pragma once

#include <string>

namespace TB::Base {

// The two regional configuration addresses and the region remembered from the first successful
// answer, kept in the preference store so that later starts ask only that region. Main thread only.
class TBBaseDataFetcherUrlManager {
public:
    static constexpr const char* ClassName = "TBBaseDataFetcherUrlManager";
    static constexpr const char* CachedFirstSucceedRequestUrlRegionKeyName = "TBBaseCachedFirstSucceedRequestUrlRegion";
    static constexpr const char* CNRegionCode = "CN";
    static constexpr const char* USRegionCode = "US";

    // The remembered region's address: "CN" selects the China address, any other stored text the
    // global one; empty when nothing is remembered.
    static std::string GetCachedFirstSucceedRequestUrl();
    static std::string GetCachedRegionCode();
    // Stores the region only when none is stored yet.
    static void CacheFirstSucceedRequestUrl(const std::string& regionCode);
    // Deletes the remembered region when there is one.
    static void ClearCachedFirstSucceedRequestUrl();

    static std::string GetCNUrl();
    static std::string GetUSUrl();
};

}  // namespace TB::Base
