#pragma once

#include <string>

#include "app/downloads/IDownloader.h"

namespace TB::QL::Core::DownloadContents {

// The downloader over the framework's remote-content manager: it turns the app's short content
// addresses into full addressable keys and the framework's handles into awaitable results. The
// handles' own tasks never fail, so a failed operation gives its result type's default; the
// framework's failure hook has shown the error dialog. Main thread only.
class AddressableDownloader : public IDownloader {
public:
    static constexpr const char* pathPrefix = "Assets/QLAssets/ResourcesAddressable/";
    static constexpr const char* pathPostfix = ".prefab";
    static constexpr const char* CCSymbol = "Assets/CC";

    // The full key of an address: under "Assets/CC" as it is; otherwise behind pathPrefix (when it
    // does not start with it), with ".prefab" added when the address has no ".".
    static std::string GetAddressablePath(const std::string& address);

    engine::Task<bool> VerifyContentOnDisk(const std::vector<std::string>& addresses) override;
    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) override;
    // The sound record at the address (a text asset) made into a sound; empty when it cannot be had.
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string& address) override;
    void InstantiateContents(const std::string& address, std::function<void(DownloadResult)> callback) override;
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent) override;
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Vector3 position,
                                                               engine::Quaternion rotation) override;
    // A sound keeps nothing of its record's asset, which was handed back once read.
    void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset) override;
    void ReleaseContent(engine::GameObject* instance) override;
    std::vector<PackageCacheInfo> GetAllCachedBundles() override;
    void DeleteCachedBundle(const std::string& package) override;
    void ClearCache() override;
};

}  // namespace TB::QL::Core::DownloadContents
