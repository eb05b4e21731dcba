#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/remotecontent/AssetLoadingResult.h"
#include "TBFramework/remotecontent/TBAsyncOperationHandle.h"
#include "engine/addressables/AddressablesError.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class PrefabFile;
class SceneFile;
class TextAsset;
class Transform;
}  // namespace engine

namespace TB::Common::RemoteContent {

class ITBRemoteContentUI;

// A load that did not happen because the user declined the download it needed. No error
// message is shown for it: the decline was the user's own answer.
class TBRemoteContentDeclinedError : public std::runtime_error {
public:
    TBRemoteContentDeclinedError();
};

// A download failure that the user was shown, with a retry, and closed: the operation fails with
// it, and nothing more is shown. Its text is the failure's.
class TBRemoteContentShownError : public std::runtime_error {
public:
    TBRemoteContentShownError(const std::string& message, engine::ContentFailure failure)
        : std::runtime_error(message), _failure(failure) {}
    engine::ContentFailure failure() const { return _failure; }

private:
    engine::ContentFailure _failure;
};

// The framework's one entry to downloadable content, over the engine's addressable content
// (engine::Addressables): it initialises it once, tells whether the content of some addresses
// is on disk, measures what is left to download, asks the user through the remote-content UI
// (ITBRemoteContentUI) before downloading, downloads with progress, and loads, instantiates and
// releases content by address.
//
// Every asynchronous operation starts its work at once and returns a handle on which the
// manager has already hooked its failure handling (log the failure, show the UI's error
// message, in words for its kind; closing it disposes the UI). A download that the network
// broke off (engine::ContentFailure::Network) is not failed at once: the UI shows its error with
// a retry, and the download starts again for as long as the user asks for it.
//
// The download is offered only when it can be made: a pack larger than the settings allow, or
// more than the cache's free space, fails before the request is shown. Content that an
// instantiation or scene load finds missing (a cached pack that was damaged and removed) is
// prepared first, through the request, as PrepareContentForLoadAsync does. Operations marked "cancellable" register a cancellation
// source that KillAllTasks cancels; the source of an operation that ended goes with it.
//
// The blocking operations run the engine's initialisation when it has not happened, then block
// the main thread until the engine is done (engine::Addressables::WaitForCompletion); they
// report nothing themselves.
//
// Main thread only: awaited steps resume there, and the 0.025 s polling waits are real-time
// waits of the frame loop.
class TBRemoteContentManager {
public:
    TBRemoteContentManager() = delete;

    // Seconds an initialisation may take before it ends as failed for everyone waiting on it;
    // the engine's catalogue request gives up well before.
    static constexpr float InitializationTimeLimit = 90.0f;
    // How often a running flow looks at a request's answer, the download and cancellation.
    static constexpr float PollInterval = 0.025f;

    static bool Initialized();

    // Initialises the engine's addressable content and the texts once; later calls finish at
    // once, and callers that arrive while it runs share it. The completion runs on success; the
    // returned task fails, and the completion is not called, when the initialisation failed or
    // did not finish within InitializationTimeLimit. A later call then tries again.
    static engine::Task<void> InitializeAsync(std::function<void()> completion = {});

    // Checks the disk, asks before downloading what is missing and downloads it with progress.
    // Declined: succeeds with (false, false). Cancellable.
    static TBAsyncOperationHandle<AssetLoadingResult> PrepareContentForLoadAsync(std::string address);
    static TBAsyncOperationHandle<AssetLoadingResult> PrepareContentForLoadAsync(std::vector<std::string> addresses);
    // True when nothing is left to download; shows the generic loading UI meanwhile.
    static TBAsyncOperationHandle<bool> VerifyContentOnDiskAsync(std::string address);
    static TBAsyncOperationHandle<bool> VerifyContentOnDiskAsync(std::vector<std::string> addresses);
    // Megabytes (1,000,000 bytes) still to download.
    static TBAsyncOperationHandle<float> GetDownloadSizeAsync(std::vector<std::string> addresses);

    // The asset at the address: engine::TextAsset, engine::PrefabFile or engine::SceneFile; empty
    // when the address holds another kind. With verifyContentOnDisk the prepare flow runs first,
    // and a declined download ends the load failed with TBRemoteContentDeclinedError (no
    // download, no error message). Cancellable.
    template <class T>
    static TBAsyncOperationHandle<std::shared_ptr<const T>> LoadContentAsync(std::string address, bool verifyContentOnDisk);

    // A new instance of the prefab at the address: a root of the active scene, under a parent,
    // or at a world pose; the engine tracks it until Release. Cancellable.
    static TBAsyncOperationHandle<engine::GameObject*> InstantiateAsync(std::string address);
    static TBAsyncOperationHandle<engine::GameObject*> InstantiateAsync(std::string address, engine::Transform* parent);
    static TBAsyncOperationHandle<engine::GameObject*> InstantiateAsync(std::string address, engine::Vector3 position,
                                                                        engine::Quaternion rotation);
    // Loads the scene file at the address, alone or beside the loaded scenes. Cancellable.
    static TBAsyncOperationHandle<engine::Scene> LoadSceneAsync(std::string address,
                                                                engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

    // Blocking forms; nullptr, an empty list or an invalid scene when the engine failed (its
    // failure is logged as the engine logs a failure nobody awaited). The scene is loaded within
    // the call (engine::SceneManager::LoadSceneNow): with Single the other scenes go at once, so
    // it is not for code that lives in them.
    static engine::GameObject* Instantiate(std::string address);
    static engine::Scene LoadScene(std::string address, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    template <class T>
    static std::shared_ptr<const T> LoadContent(std::string address);
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadContent(std::vector<std::string> addresses,
                                                             std::function<void(const std::shared_ptr<const T>&)> callback);

    // Hands a loaded asset or an instance made here back to the engine.
    static void Release(const std::shared_ptr<const engine::TextAsset>& asset);
    static void Release(const std::shared_ptr<const engine::PrefabFile>& asset);
    static void Release(const std::shared_ptr<const engine::SceneFile>& asset);
    static void Release(engine::GameObject* instance);

    // Starts clearing the cached bundles the keys depend on, without waiting.
    static void DeleteCache(std::string key);
    static void DeleteCache(std::vector<std::string> keys);

    // Cancels every running cancellable operation and disposes the UI (the app quits).
    static void KillAllTasks();

    // What kind of failure an operation ended with, for the words the UI shows.
    static engine::ContentFailure FailureKind(const std::exception_ptr& failure);

    // The UI in use; chosen on first need. For the app's dialogs and tests.
    static ITBRemoteContentUI& UserInterface();
    // How many cancellable operations are registered (running), for tests and diagnostics.
    static int ActiveTaskCount();
};

extern template TBAsyncOperationHandle<std::shared_ptr<const engine::TextAsset>>
TBRemoteContentManager::LoadContentAsync<engine::TextAsset>(std::string, bool);
extern template TBAsyncOperationHandle<std::shared_ptr<const engine::PrefabFile>>
TBRemoteContentManager::LoadContentAsync<engine::PrefabFile>(std::string, bool);
extern template TBAsyncOperationHandle<std::shared_ptr<const engine::SceneFile>>
TBRemoteContentManager::LoadContentAsync<engine::SceneFile>(std::string, bool);
extern template std::shared_ptr<const engine::TextAsset> TBRemoteContentManager::LoadContent<engine::TextAsset>(std::string);
extern template std::shared_ptr<const engine::PrefabFile> TBRemoteContentManager::LoadContent<engine::PrefabFile>(std::string);
extern template std::shared_ptr<const engine::SceneFile> TBRemoteContentManager::LoadContent<engine::SceneFile>(std::string);
extern template std::vector<std::shared_ptr<const engine::TextAsset>> TBRemoteContentManager::LoadContent<engine::TextAsset>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::TextAsset>&)>);
extern template std::vector<std::shared_ptr<const engine::PrefabFile>> TBRemoteContentManager::LoadContent<engine::PrefabFile>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::PrefabFile>&)>);

}  // namespace TB::Common::RemoteContent
