#pragma once

#include <memory>
#include <string>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL {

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
};

}  // namespace TB::QL
