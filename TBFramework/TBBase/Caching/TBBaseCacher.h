#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/Caching/TBBaseCacherRegistry.h"
#include "engine/core/GameObject.h"

namespace TB::Base {

// Downloaded files kept on disk between runs: one folder per cache key under
// persistentDataPath/TBBaseCacher, one ".tbc" file per (URL-unescaped) file name, with the
// registry of when each was last used. At creation the registry is loaded and reconciled with
// the disk: entries unused for 14 days go with their files, entries whose file is gone go, and
// files the registry lacks are registered. The registry is saved when the app pauses or quits.
//
// Keys and file names come from download addresses, so the cache never reaches outside its own
// folder: a key or (unescaped) name that is empty, "." or "..", or holds a path separator or a
// NUL byte has no path, and every operation on it fails with a log line. A registry text that
// cannot be read is set aside in persistentDataPath/CorruptRegistryFileName (".1", ".2" … after
// that, never over an earlier one) and rebuilt from the disk. Cache files are written atomically (temporary file, then rename), so a crash never
// leaves half a file under a registered name. Main thread only; asynchronous reads run on a
// worker and answer on the main thread.
class TBBaseCacher : public engine::Behaviour {
public:
    static constexpr const char* CacherName = "TBBaseCacher";
    static constexpr const char* CacheFileExtension = ".tbc";
    static constexpr const char* CorruptRegistryFileName = "TBBaseCacherRegistry.corrupt";
    using ReadCallback = std::function<void(std::optional<std::string> bytes)>;

    // The cacher, created (a hidden object kept across scene loads) and initialised on first use.
    static TBBaseCacher* Instance();

    bool WriteToCache(const std::string& cacheKey, const std::string& fileName, std::string_view bytes);
    // As WriteToCache, but the file is written on a worker, so no frame waits for the disk; the
    // entry counts as cached once it is written, from a later frame on. `written` (if any) learns
    // the outcome on the main thread.
    void WriteToCacheInBackground(const std::string& cacheKey, const std::string& fileName, std::string bytes,
                                  std::function<void(bool written)> written = {});
    // Reads on a worker; the callback runs in a later frame with the bytes, or with nothing when
    // the read failed. False (and no callback) when the entry is not cached.
    bool ReadFromCache(const std::string& cacheKey, const std::string& fileName, ReadCallback callback);
    bool ReadFromCacheNonAsync(const std::string& cacheKey, const std::string& fileName, std::string& bytes);
    bool IsCached(const std::string& cacheKey, const std::string& fileName);
    void ClearCache(const std::string& cacheKey);
    bool RemoveFileFromCache(const std::string& cacheKey, const std::string& fileName);
    // Maintenance: only in the editor outside play; elsewhere an error and nothing else.
    void DeleteCacheForKey(const std::string& cacheKey);
    void DeleteAllCache();

    static std::string GetCacheRootPath();
    // Empty when the key is empty or unsafe.
    static std::string GetCachePath(const std::string& cacheKey);
    // Empty when the key or the unescaped name is empty or unsafe.
    static std::string GetCacheFilePath(const std::string& cacheKey, const std::string& fileName);

    // A file name as the cache uses it: percent sequences decoded and "+" read as a blank.
    static std::string UnescapeFileName(std::string_view fileName);
    // True for a key or a file name that stays one entry inside its folder.
    static bool IsSafePathPart(std::string_view part);

    TBBaseCacherRegistry& Registry() { return *_registry; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Initialize();
    void SetRegistryAside(const std::string& text);
    void ClearOutdatedCacheContent();
    TBBaseCacherRegistry::KeyedNames ReadCacheContent();
    void ClearRegistryDirtyEntries(const TBBaseCacherRegistry::KeyedNames& found);
    void RegisterMissingCacheContent(const TBBaseCacherRegistry::KeyedNames& found);
    bool WriteFileToCache(const std::string& cacheKey, const std::string& fileName, std::string_view bytes);
    void SaveRegistryIfChanged();

    TBBaseCacherRegistry* _registry = nullptr;
};

}  // namespace TB::Base
