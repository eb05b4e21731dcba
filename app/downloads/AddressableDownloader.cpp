/*
 * Translates calls on short content addresses into calls on the framework's static content
 * manager. Addresses for checking, preparing, loading and instantiating pass through
 * GetAddressablePath first, so callers may give either a short address or a full key. Awaitable
 * calls wrap the framework's handle with ResultOf, while the callback form attaches a completion
 * handler. Loading a sound takes an extra step: its text asset is parsed, released and turned into
 * a sound object.
 */
#include "app/downloads/AddressableDownloader.h"

#include "TBFramework/remotecontent/TBRemoteContentCacheUtil.h"
#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core::DownloadContents {
namespace {

using TB::Common::RemoteContent::TBAsyncOperationHandle;
using TB::Common::RemoteContent::TBAsyncOperationStatus;
using TB::Common::RemoteContent::TBRemoteContentManager;

// Builds a new list in the same order, duplicates included, and leaves the caller's list as it
// was.
std::vector<std::string> Normalised(const std::vector<std::string>& addresses) {
    std::vector<std::string> keys;
    keys.reserve(addresses.size());
    for (const auto& address : addresses) keys.push_back(AddressableDownloader::GetAddressablePath(address));
    return keys;
}

// The handle's result once it is done; its task never fails.
template <class T>
engine::Task<T> ResultOf(TBAsyncOperationHandle<T> handle) {
    // The handle is a by-value parameter, so the coroutine owns one for as long as it waits, even
    // when the caller passed a temporary.
    co_await handle.Task();
    co_return handle.Result();
}

}  // namespace

std::string AddressableDownloader::GetAddressablePath(const std::string& address) {
    // Tested first, so these keys get neither the prefix nor the extension.
    if (address.starts_with(CCSymbol)) return address;
    // "Lesson/LessonSectors/Challenge/General/Challenge" gets the prefix here and ".prefab" below;
    // an address that already starts with the prefix and ends in ".asset" comes back unchanged.
    std::string key = address.starts_with(pathPrefix) ? address : pathPrefix + address;
    // Looks for a dot anywhere in the address, not just in its last part, so a dotted folder name
    // also keeps ".prefab" from being added.
    if (address.find('.') == std::string::npos) key += pathPostfix;
    return key;
}

engine::Task<bool> AddressableDownloader::VerifyContentOnDisk(const std::vector<std::string>& addresses) {
    return ResultOf(TBRemoteContentManager::VerifyContentOnDiskAsync(Normalised(addresses)));
}

engine::Task<AssetLoadingResult> AddressableDownloader::PrepareContents(const std::vector<std::string>& addresses) {
    return ResultOf(TBRemoteContentManager::PrepareContentForLoadAsync(Normalised(addresses)));
}

// The address is a reference that the error message reads after the wait, so the caller's string
// must live until the task is done. LoadVoice in Word.cpp meets this by holding it in its own
// coroutine frame.
engine::Task<std::shared_ptr<TBCommon::SoundInfo>> AddressableDownloader::LoadSoundInfo(const std::string& address) {
    auto handle = TBRemoteContentManager::LoadContentAsync<engine::TextAsset>(GetAddressablePath(address), true);
    co_await handle.Task();
    const auto asset = handle.Result();
    // Without an asset there is nothing to parse or release.
    if (!asset) co_return nullptr;
    TBCommon::SoundInfoData record;
    std::string error;
    const bool read = engine::Json::FromJson(asset->text(), record, &error);
    // The name is copied out now because the asset is not to be touched after the release on the
    // next line.
    const std::string name = asset->name();
    // Comes before the check of the parse result, so an unreadable record gives its asset back
    // too.
    TBRemoteContentManager::Release(asset);
    if (!read) {
        engine::Debug::LogError("AddressableDownloader: the sound record " + address + " is unreadable: " + error);
        co_return nullptr;
    }
    co_return TBCommon::SoundInfo::Create(name, record);
}

// The callback gets the object only when the status is Succeeded; otherwise Success is false and
// Prefab is null.
void AddressableDownloader::InstantiateContents(const std::string& address, std::function<void(DownloadResult)> callback) {
    auto handle = TBRemoteContentManager::InstantiateAsync(GetAddressablePath(address));
    TBAsyncOperationHandle<engine::GameObject*>::Callbacks complete;
    complete.Add(TBAsyncOperationHandle<engine::GameObject*>::Callbacks::Handler(
        [callback = std::move(callback)](TBAsyncOperationHandle<engine::GameObject*> done) {
            const bool succeeded = done.Status() == TBAsyncOperationStatus::Succeeded;
            // An empty std::function throws when called, so a caller may pass none.
            if (callback) callback(DownloadResult{succeeded, {}, succeeded ? done.Result() : nullptr});
        }));
    handle.SetOnComplete(std::move(complete));
}

engine::Task<engine::GameObject*> AddressableDownloader::InstantiateContentsAsync(const std::string& address,
                                                                                  engine::Transform* parent) {
    // A null parent selects the overload without a parent instead of being passed on.
    return ResultOf(parent ? TBRemoteContentManager::InstantiateAsync(GetAddressablePath(address), parent)
                           : TBRemoteContentManager::InstantiateAsync(GetAddressablePath(address)));
}

engine::Task<engine::GameObject*> AddressableDownloader::InstantiateContentsAsync(const std::string& address,
                                                                                  engine::Vector3 position,
                                                                                  engine::Quaternion rotation) {
    return ResultOf(TBRemoteContentManager::InstantiateAsync(GetAddressablePath(address), position, rotation));
}

void AddressableDownloader::ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>&) {}

void AddressableDownloader::ReleaseContent(engine::GameObject* instance) { TBRemoteContentManager::Release(instance); }

// Copies each entry into the app's own record, so the list is a snapshot that later deletions do
// not change. The Path of an entry, not its Name, is what DeleteCachedBundle expects.
std::vector<PackageCacheInfo> AddressableDownloader::GetAllCachedBundles() {
    std::vector<PackageCacheInfo> bundles;
    for (const auto& bundle : TB::Common::RemoteContent::TBRemoteContentCacheUtil::GetCachedBundles())
        bundles.push_back({bundle.Name(), bundle.Path().string(), bundle.Size()});
    return bundles;
}

void AddressableDownloader::DeleteCachedBundle(const std::string& package) {
    TB::Common::RemoteContent::TBRemoteContentCacheUtil::DeleteCachedBundle(package);
}

void AddressableDownloader::ClearCache() { TB::Common::RemoteContent::TBRemoteContentCacheUtil::DeleteAllCache(); }

}  // namespace TB::QL::Core::DownloadContents
