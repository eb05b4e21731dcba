#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL {

// The outcome of preparing content: everything asked for is on the device, or the user sent the
// download to the background (the content will come, but not now).
struct AssetLoadingResult {
    bool Succeedded = false;
    bool DoneInBackground = false;
};

// Where downloadable content comes from: the addressable content packs once the remote-content
// subsystem provides them. Loads are tasks that resume on the main thread; a load that cannot
// be served fails its task.
class IRemoteContentSource {
public:
    virtual ~IRemoteContentSource() = default;
    virtual engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string& address) = 0;
    virtual engine::Task<engine::GameObject*> Instantiate(const std::string& address, engine::Transform* parent) = 0;
    virtual void Release(const std::shared_ptr<TBCommon::SoundInfo>& asset) = 0;
    virtual void Release(engine::GameObject* instance) = 0;
    // Downloads what of `addresses` is missing, with the download dialogs, and answers. A source
    // whose content is all on the device answers success at once.
    virtual engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses,
                                                             const std::string& accessPoint) {
        (void)addresses;
        (void)accessPoint;
        return engine::Task<AssetLoadingResult>::FromResult(AssetLoadingResult{true, false});
    }
    virtual bool IsDownloading() const { return false; }
};

// Loading, instantiating and releasing downloadable content by address. Without a content
// source (no packs in this build) every load fails, and callers take their fallbacks.
// Main thread only.
class RemoteContentsManager {
public:
    // Replaces the content source; none restores "nothing available".
    static void SetContentSource(std::unique_ptr<IRemoteContentSource> source);

    static engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadContents(const std::string& address);
    static engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent);
    static void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset);
    static void ReleaseContent(engine::GameObject* instance);
    // Makes sure the addresses are on the device before a screen uses them. Without a content
    // source nothing is remote, so there is nothing to fetch and the answer is success.
    static engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses,
                                                            const std::string& accessPoint);
    static bool IsDownloading();
};

// The download screens of remote content. For now only whether one is on screen; the screens
// report it when they come.
class RemoteContentCustomUIManager {
public:
    static bool IsInScreen();
    static void SetInScreen(bool inScreen);
};

}  // namespace TB::QL
