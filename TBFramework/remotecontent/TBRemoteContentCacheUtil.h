#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace TB::Common::RemoteContent {

// One folder of the downloaded-bundle cache.
class TBRemoteContentCachedBundleData {
public:
    TBRemoteContentCachedBundleData(std::string name, std::int64_t size, std::filesystem::path path)
        : _name(std::move(name)), _size(size), _path(std::move(path)) {}

    const std::string& Name() const { return _name; }
    // Bytes of the folder and everything below it.
    std::int64_t Size() const { return _size; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::string _name;
    std::int64_t _size;
    std::filesystem::path _path;
};

// The downloaded-bundle cache as folders, for the parents' downloads page and the QA tools.
// Main thread only.
class TBRemoteContentCacheUtil {
public:
    TBRemoteContentCacheUtil() = delete;

    // Folders that hold more than 50 bytes; none when the cache folder does not exist.
    static std::vector<TBRemoteContentCachedBundleData> GetCachedBundles();
    // Deletes the folder with everything in it. Only a folder inside the cache root is deleted:
    // another path (the root itself, a path that climbs out of it, a folder elsewhere) is refused
    // with an error line, as is a bundle in use. False when nothing was deleted.
    static bool DeleteCachedBundle(const std::filesystem::path& folderPath);
    // Clears every cached bundle not in use.
    static bool DeleteAllCache();
};

}  // namespace TB::Common::RemoteContent
