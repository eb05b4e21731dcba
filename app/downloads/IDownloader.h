#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "app/downloads/AssetLoadingResult.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Core::DownloadContents {

// The answer of a callback-style instantiation. Message is never set.
struct DownloadResult {
    bool Success = false;
    std::string Message;
    engine::GameObject* Prefab = nullptr;
};

// One cached bundle folder.
struct PackageCacheInfo {
    std::string Name;
    std::string Path;
    int64_t Size = 0;
};

// How the app's door reaches downloadable content: short content addresses in, awaitable
// results out. A failed operation answers its result type's default (false, (false, false),
// empty); the failure has already been reported to the user by the framework. Main thread only.
class IDownloader {
public:
    virtual ~IDownloader() = default;
    // True when nothing of the addresses is left to download; the caller's list is not changed.
    virtual engine::Task<bool> VerifyContentOnDisk(const std::vector<std::string>& addresses) = 0;
    // Disk check, size, request dialog and download of what is missing.
    virtual engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) = 0;
    virtual engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string& address) = 0;
    virtual void InstantiateContents(const std::string& address, std::function<void(DownloadResult)> callback) = 0;
    virtual engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address,
                                                                       engine::Transform* parent) = 0;
    virtual engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Vector3 position,
                                                                       engine::Quaternion rotation) = 0;
    virtual void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset) = 0;
    virtual void ReleaseContent(engine::GameObject* instance) = 0;
    virtual std::vector<PackageCacheInfo> GetAllCachedBundles() = 0;
    // `package` is a cache folder path.
    virtual void DeleteCachedBundle(const std::string& package) = 0;
    virtual void ClearCache() = 0;
};

}  // namespace TB::QL::Core::DownloadContents
