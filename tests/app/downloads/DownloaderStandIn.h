/*
 * Implements IDownloader with tasks that are already complete when they are returned, so code
 * waiting on them goes on without a frame passing. A test derives from it and overrides just the
 * operations it wants to control.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/downloads/IDownloader.h"
#include "engine/core/GameObject.h"

namespace TB::QL::testing {

// A downloader for tests of the layers above it: everything is on disk and every load finds
// nothing, unless a test overrides the operation it scripts.
class DownloaderStandIn : public Core::DownloadContents::IDownloader {
public:
    using DownloadResult = Core::DownloadContents::DownloadResult;
    using PackageCacheInfo = Core::DownloadContents::PackageCacheInfo;

    engine::Task<bool> VerifyContentOnDisk(const std::vector<std::string>&) override {
        return engine::Task<bool>::FromResult(true);
    }
    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>&) override {
        // The first flag means the contents are ready, the second that they were downloaded in the
        // background.
        return engine::Task<AssetLoadingResult>::FromResult(AssetLoadingResult{true, false});
    }
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string&) override {
        return engine::Task<std::shared_ptr<TBCommon::SoundInfo>>::FromResult(nullptr);
    }
    void InstantiateContents(const std::string&, std::function<void(DownloadResult)> callback) override {
        // Answers before this method returns, so a caller must be ready for its callback during
        // the call. Calling an empty std::function would throw, hence the check.
        if (callback) callback(DownloadResult{});
    }
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string&, engine::Transform*) override {
        return engine::Task<engine::GameObject*>::FromResult(nullptr);
    }
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string&, engine::Vector3, engine::Quaternion) override {
        return engine::Task<engine::GameObject*>::FromResult(nullptr);
    }
    void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>&) override {}
    void ReleaseContent(engine::GameObject* instance) override {
        // Releasing ends the instance's life. Null is accepted because the instantiations above
        // hand out null.
        if (instance) engine::Destroy(instance);
    }
    std::vector<PackageCacheInfo> GetAllCachedBundles() override { return {}; }
    void DeleteCachedBundle(const std::string&) override {}
    void ClearCache() override {}
};

}  // namespace TB::QL::testing
