#include "app/downloads/RemoteContentsManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

std::unique_ptr<IRemoteContentSource>& Source() {
    static std::unique_ptr<IRemoteContentSource> source;
    static const engine::StaticStateReset reset("TB::QL::RemoteContentsManager", [] { source.reset(); });
    return source;
}

bool& DownloadScreenShowing() {
    static bool showing = false;
    static const engine::StaticStateReset reset("TB::QL::RemoteContentCustomUIManager", [] { showing = false; });
    return showing;
}

template <class T>
engine::Task<T> Unavailable(const std::string& address) {
    engine::TaskCompletionSource<T> failed;
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("no content is available at " + address)));
    return failed.GetTask();
}

}  // namespace

void RemoteContentsManager::SetContentSource(std::unique_ptr<IRemoteContentSource> source) {
    Source() = std::move(source);
}

engine::Task<std::shared_ptr<TBCommon::SoundInfo>> RemoteContentsManager::LoadContents(const std::string& address) {
    if (auto& source = Source()) return source->LoadSoundInfo(address);
    return Unavailable<std::shared_ptr<TBCommon::SoundInfo>>(address);
}

engine::Task<engine::GameObject*> RemoteContentsManager::InstantiateContentsAsync(const std::string& address,
                                                                                  engine::Transform* parent) {
    if (auto& source = Source()) return source->Instantiate(address, parent);
    return Unavailable<engine::GameObject*>(address);
}

void RemoteContentsManager::ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset) {
    if (auto& source = Source()) source->Release(asset);
}

void RemoteContentsManager::ReleaseContent(engine::GameObject* instance) {
    if (auto& source = Source()) {
        source->Release(instance);
    } else if (instance) {
        engine::Destroy(instance);
    }
}

engine::Task<AssetLoadingResult> RemoteContentsManager::PrepareContents(const std::vector<std::string>& addresses,
                                                                       const std::string& accessPoint) {
    if (auto& source = Source()) return source->PrepareContents(addresses, accessPoint);
    return engine::Task<AssetLoadingResult>::FromResult(AssetLoadingResult{true, false});
}

bool RemoteContentsManager::IsDownloading() {
    auto& source = Source();
    return source && source->IsDownloading();
}

bool RemoteContentCustomUIManager::IsInScreen() { return DownloadScreenShowing(); }
void RemoteContentCustomUIManager::SetInScreen(bool inScreen) { DownloadScreenShowing() = inScreen; }

}  // namespace TB::QL
