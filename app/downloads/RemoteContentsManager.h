#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/core/AreaLink.h"
#include "app/core/LessonType.h"
#include "app/downloads/IDownloader.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core::DownloadContents {

// A lesson's chapter, and whether its assets ship in the app.
struct LessonPackInfo {
    int chapter = 0;
    bool shipped = false;
};

// What the door asks of the areas above it (see AreaLink): the download attempt records of the
// product analytics, and which pack a catalogue lesson's assets are in.
struct DownloadsLinks {
    static inline AreaLink<std::optional<LessonPackInfo>(LessonType type, int lessonIndex)> LessonPack{
        "shell", [](LessonType, int) { return std::optional<LessonPackInfo>(); }};
    static inline AreaLink<void(const std::string& accessPoint, int tryCount)> LogAddressableDownloadBegin{
        "analytics", [](const std::string&, int) {}};
    static inline AreaLink<void(const std::string& accessPoint, int tryCount, float timeSpent, bool success)>
        LogAddressableDownloadEnd{"analytics", [](const std::string&, int, float, bool) {}};
};

// The app's one door to downloadable content. Over the downloader it keeps
// - the downloaded list: addresses known to be on the device, stored under
//   RemoteContentsPlayerPrefsMark (each followed by ";") and checked against the disk at every
//   launch, so later requests for them skip the size check and the dialogs;
// - the downloading list: addresses a running PrepareContents is fetching, so two requests never
//   fetch one address at once;
// - an attempt counter per access point ("Addressable_" + access point + "_TryCount").
// Addresses are kept exactly as callers pass them (before normalisation), compared exactly.
// Main thread only.
class RemoteContentsManager {
public:
    static constexpr const char* RemoteContentsPlayerPrefsMark = "RemoteContentsPlayerPrefsMark";
    using DownloadContentsHandler = engine::Event<>;

    // Raised after a download attempt that succeeded.
    static DownloadContentsHandler& OnDownloadContentsUpdate();

    // The downloader in use (an AddressableDownloader unless replaced); none leaves nothing
    // remote: every prepare succeeds and every load fails.
    static void SetDownloader(std::unique_ptr<IDownloader> downloader);
    static IDownloader* Downloader();

    // Starts the framework's initialisation and, once done, the launch check of the stored list.
    static void Initialize();
    // Reads the stored list into memory, checks each entry against the disk (dropping the missing
    // ones as their answers come) and stores the list again at once.
    static void VerifyAllPlayerPrefs();

    // Makes sure the addresses are on the device. `addresses` is edited in place: on return it
    // holds only what this call tried to download. An address another request is downloading is
    // not fetched twice: this call waits for that download and counts its outcome. The list is
    // not read after the call returns, so it may be a local of the caller.
    static engine::Task<AssetLoadingResult> PrepareContents(std::vector<std::string>& addresses, std::string accessPoint);
    static bool IsContentOnDisk(const std::string& address);
    static bool IsDownloading();
    static bool IsDownloading(const std::string& address);
    static engine::Task<void> VerifyContentsOnDisk(std::string address, std::function<void(bool)> callback);
    static void AddContentsToPlayerPrefs(const std::vector<std::string>& addresses);
    static void RemoveContentsToPlayerPrefs(const std::vector<std::string>& addresses);
    // Deletes the stored key; the list in memory stays.
    static void ClearRemoteContentsPlayerPrefs();
    // The downloaded list in memory, in insertion order.
    static const std::vector<std::string>& ContentsOnDisk();

    // The stored form of a list, and its reading: split at ";", empty pieces dropped. An address
    // holding ";" cannot be stored (it would come back as two): it is left out of the text.
    static std::string ToStoredText(const std::vector<std::string>& addresses);
    static std::vector<std::string> FromStoredText(const std::string& text);

    static engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadContents(const std::string& address);
    // The new object, or its component T (empty when it has none, or the instantiation failed).
    template <class T = engine::GameObject>
    static void InstantiateContents(const std::string& address, std::function<void(T*)> callback) {
        IDownloader* downloader = Downloader();
        if (!downloader) {
            if (callback) callback(nullptr);
            return;
        }
        downloader->InstantiateContents(address, [callback = std::move(callback)](DownloadResult result) {
            if (callback) callback(Convert<T>(result.Prefab));
        });
    }
    template <class T = engine::GameObject>
    static engine::Task<T*> InstantiateContentsAsync(std::string address, engine::Transform* parent = nullptr) {
        auto instantiating = InstantiateGameObject(address, parent);
        co_return Convert<T>(co_await instantiating);
    }
    template <class T = engine::GameObject>
    static engine::Task<T*> InstantiateContentsAsync(std::string address, engine::Vector3 position, engine::Quaternion rotation) {
        auto instantiating = InstantiateGameObject(address, position, rotation);
        co_return Convert<T>(co_await instantiating);
    }
    static void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& asset);
    static void ReleaseContent(engine::GameObject* instance);
    // Deletes every cached bundle; the downloaded list stays (the next launch check drops it).
    static void ClearCache();

private:
    template <class T>
    static T* Convert(engine::GameObject* instance) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return instance;
        } else {
            return instance ? instance->GetComponent<T>() : nullptr;
        }
    }
    static engine::Task<engine::GameObject*> InstantiateGameObject(const std::string& address, engine::Transform* parent);
    static engine::Task<engine::GameObject*> InstantiateGameObject(const std::string& address, engine::Vector3 position,
                                                                   engine::Quaternion rotation);
    static void SavePlayerPrefsContents();
};

}  // namespace TB::QL::Core::DownloadContents

namespace TB::QL {
using Core::DownloadContents::RemoteContentsManager;
}  // namespace TB::QL
