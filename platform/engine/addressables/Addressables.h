#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressables/AddressablesError.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ContentCatalog;
class GameObject;
class PrefabFile;
class SceneFile;
class TextAsset;
class Transform;

// How far a download of content has come.
struct DownloadStatus {
    std::int64_t totalBytes = 0;
    // The bytes that arrived, those of a bundle still arriving (or cut off by the failure) included.
    std::int64_t downloadedBytes = 0;
    bool isDone = false;
    bool failed = false;
    // 0..1; 1 once done well, also when there was nothing to fetch; a failed download keeps the
    // share that arrived.
    float Percent() const;
};

// A running download of the bundles some keys need (Addressables::DownloadDependenciesAsync):
// its status while it runs, a task that completes when it ends (faulted with the reason when it
// failed or was cancelled), and a way to stop it. Copies share the one download. Main thread only.
class DownloadOperation {
public:
    struct State;
    DownloadOperation() = default;
    explicit DownloadOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    DownloadStatus status() const;
    float percentComplete() const { return status().Percent(); }
    bool isDone() const { return status().isDone; }
    const Task<void>& task() const;
    // Ends the download at once: the bundle being fetched is thrown away (the bundles fetched
    // before it stay in the cache), and the task fails as cancelled.
    void Cancel();

private:
    std::shared_ptr<State> _state;
};

// Addressable content: assets, prefabs and scenes reached by key through the content catalogue,
// served from bundles that are downloaded over HTTP into a cache folder (so later runs find them
// on disk) or built into the app's own content. See ContentCatalog for the catalogue and
// ContentBundle for the bundle files.
//
// Initialisation reads the built-in catalogue (the resource "ContentCatalog", when there is one)
// and the remote one (remoteLoadPath + "/catalog.json"), keeping the last remote catalogue that
// arrived in the cache folder for the times the server cannot be reached. Every operation
// initialises first when that has not happened yet. A bundle is downloaded into a staging file
// with the web layer's atomic download, checked against its size and SHA-256, and only then
// moved into the cache folder, so a download that is cut, refused or corrupt leaves the cache as
// it was and fails its task with the reason. A download that stalls (moves too little in the web
// layer's stall time, the request time-out) fails as the network's failure. Redirects stay on http
// and https, and leave https for http only where the download policy allows it.
//
// A cached bundle is trusted only once its SHA-256 has been checked in this run, and again after
// its file changed (any write changes the file's status time, which no one can set back, so a
// byte changed with its size and modification time kept is seen too): the first size query,
// cache check or load that needs it hashes it on a worker, and a damaged one is removed, so it
// counts as not downloaded and is fetched again.
//
// A file where the cache folder belongs is moved aside (to "ContentCache.moved-aside", numbered
// when that is taken) and the folder made, with a warning, rather than failing every download.
//
// Threads: main thread only. Results are tasks resumed on the main thread; bundles are hashed on
// a worker. Failures are AddressablesErrors, whose texts start "Addressables: " and whose kind
// (ContentFailure) says what went wrong; a key that neither an entry nor a label has fails as
// "Addressables: unknown key 'KEY': no entry or label of the content catalogue has it", of the
// kind UnknownKey when the catalogue is the server's own, else of the kind that kept the
// server's catalogue away (Network, Catalog), with the reason after it.
//
// Loaded assets are counted: every load of a key adds a reference and every Release removes one;
// the asset is freed when the last goes. An instance made by InstantiateAsync holds a reference
// to its prefab until ReleaseInstance; a scene loaded by key holds one to its file until
// UnloadSceneAsync.
class Addressables {
public:
    Addressables() = delete;

    struct Settings {
        // Where the catalogue and the bundles are served: "http://127.0.0.1:8080/content".
        std::string remoteLoadPath;
        // The downloaded bundles' folder; empty: "ContentCache" in the persistent data folder.
        std::filesystem::path cacheFolder;
    };
    // Takes effect from the next initialisation. Without a remote path, only the built-in
    // catalogue and the last remote one kept in the cache are known.
    static void Configure(Settings settings);
    static const Settings& settings();

    // What downloads may do, set by whoever owns the settings (the framework's remote content).
    struct DownloadPolicy {
        // No bundle may be larger: a catalogue that names one is refused (ContentFailure::Catalog).
        std::int64_t maxBundleBytes = std::int64_t{2} << 30;
        // Whether a download from https may be redirected to http.
        bool allowHttpsToHttpRedirects = false;
    };
    static void SetDownloadPolicy(DownloadPolicy policy);
    static const DownloadPolicy& downloadPolicy();

    // Reads the catalogues; completes without error when the remote one cannot be fetched (the
    // reason is logged), and fails only on a broken built-in catalogue. Callers that arrive while
    // it runs share it; later calls complete at once.
    static Task<void> InitializeAsync();
    static bool IsInitialized();
    // The catalogue in use (empty before initialisation).
    static const ContentCatalog& Catalog();

    // Bytes still to download for these keys (0 when every bundle they need is in the cache).
    static Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Fails, before anything is fetched, when the download these keys need cannot be made: a
    // bundle larger than the policy allows (ContentFailure::Catalog), or more bytes than the
    // cache folder has free (ContentFailure::NoSpace). A download checks the same first.
    static Task<void> CheckDownloadAsync(std::vector<std::string> keys);
    // Fetches every bundle these keys need that the cache lacks.
    static DownloadOperation DownloadDependenciesAsync(std::vector<std::string> keys);

    // One asset by key (downloading its bundles first when they are missing): a text asset (a
    // JSON or SVG file, ...), a prefab or a scene file. Fails when the key is unknown or of
    // another kind, or its content cannot be had.
    static Task<std::shared_ptr<const TextAsset>> LoadTextAsync(std::string key);
    static Task<std::shared_ptr<const PrefabFile>> LoadPrefabAsync(std::string key);
    static Task<std::shared_ptr<const SceneFile>> LoadSceneFileAsync(std::string key);
    // Every text asset the keys stand for (labels name many), in order, each once; `each` is
    // called for every asset as it loads.
    static Task<std::vector<std::shared_ptr<const TextAsset>>> LoadTextsAsync(
        std::vector<std::string> keys, std::function<void(const std::shared_ptr<const TextAsset>&)> each = {});
    static Task<std::vector<std::shared_ptr<const PrefabFile>>> LoadPrefabsAsync(
        std::vector<std::string> keys, std::function<void(const std::shared_ptr<const PrefabFile>&)> each = {});

    // A new instance of the prefab a key stands for: under `parent` (none: a root of the active
    // scene) at its own local pose, or at a world position and rotation.
    static Task<GameObject*> InstantiateAsync(std::string key, Transform* parent = nullptr);
    static Task<GameObject*> InstantiateAsync(std::string key, Vector3 position, Quaternion rotation,
                                              Transform* parent = nullptr);
    // Loads the scene file a key stands for as a scene named after the file, alone (Single) or
    // beside the loaded ones (Additive); completes with the loaded scene.
    static Task<Scene> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Single);
    // The blocking form: the file is fetched and read as WaitForCompletion waits (at most
    // `timeoutSeconds`), then the scene is loaded within the call (SceneManager::LoadSceneNow, whose
    // rules hold); an invalid scene, with the failure logged, when it cannot be had.
    static Scene LoadScene(std::string key, LoadSceneMode mode = LoadSceneMode::Single, double timeoutSeconds = 60.0);
    // Unloads a scene that LoadSceneAsync or LoadScene loaded and releases its file.
    static Task<void> UnloadSceneAsync(Scene scene);

    // One reference less; false (with a warning) for an asset that holds none.
    static bool Release(const std::shared_ptr<const TextAsset>& asset);
    static bool Release(const std::shared_ptr<const PrefabFile>& asset);
    static bool Release(const std::shared_ptr<const SceneFile>& asset);
    // Destroys an instance InstantiateAsync made and releases its prefab; false (with a warning)
    // for any other object.
    static bool ReleaseInstance(GameObject* instance);
    // Loaded assets, and the references one key holds (for tests and diagnostics).
    static int LoadedAssetCount();
    static int ReferenceCount(const std::string& key);

    // The downloaded bundles' folder, each bundle in a folder of its name.
    static std::filesystem::path CacheFolder();
    struct CachedBundle {
        std::string name;
        std::int64_t size = 0;  // bytes of its folder, and below
        std::filesystem::path path;
    };
    static std::vector<CachedBundle> CachedBundles();
    // Whether every bundle these keys need is in the cache.
    static Task<bool> IsCachedAsync(std::vector<std::string> keys);
    // Removes the cached bundles of these keys; a bundle an asset in use comes from stays, and
    // the answer is then false.
    static Task<bool> ClearDependencyCacheAsync(std::vector<std::string> keys);
    // Removes every cached bundle not in use; false when one had to stay or could not go.
    static bool ClearCache();
    // Removes one folder inside the cache folder with everything in it; false when there is no
    // such folder. Refused (false, with the reason in `error`) for any path that is not inside
    // the cache folder: the folder itself, a path that climbs out of it or leads out through a
    // link, a folder elsewhere; and for a folder that holds a bundle an asset in use comes from.
    static bool RemoveCachedFolder(const std::filesystem::path& folder, std::string* error = nullptr);

    // Blocks the main thread until the task completes, running the main thread's posted work
    // (web answers, worker replies) meanwhile; false when `timeoutSeconds` pass first. Work that
    // waits for frames (LoadSceneAsync) cannot complete this way: LoadScene is the blocking form.
    template <class T>
    static bool WaitForCompletion(const Task<T>& task, double timeoutSeconds = 60.0) {
        return WaitUntilCompleted([&task] { return task.IsCompleted(); }, timeoutSeconds);
    }

    // Forgets the catalogue, the loaded assets and the settings (a fresh world).
    static void Reset();

private:
    static bool WaitUntilCompleted(const std::function<bool()>& completed, double timeoutSeconds);
};

}  // namespace engine
