/*
 * Loads texts, prefabs and scenes by catalogue key, from built-in resources or from bundles kept
 * in a cache folder, and counts the references to what is loaded. A load waits for Initialize to
 * build the catalogue, resolves its key to an entry, lets RunDownload fetch a missing bundle, and
 * ends in Acquire, which reads the content or adds a reference. ReleaseKey is the way back and
 * closes a bundle nobody uses any more. The bookkeeping sits in one AddressablesState without a
 * lock; hashing is handed to a worker, which touches none of it. State may change at each
 * co_await, so values needed afterwards are copied or looked up again.
 */
#include "engine/addressables/Addressables.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextAsset.h"
#include "engine/diagnostics/Debug.h"
#include "engine/file/FileReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebRequest.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/ContentLimits.h"
#include "engine/serialization/ObjectTreeReader.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"
#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerPool.h"

namespace engine {

// Shared by the caller's DownloadOperation and the running RunDownload. While the download runs,
// progress is finishedBytes plus the bytes of the current request; status.downloadedBytes is
// filled in at the end.
struct DownloadOperation::State {
    // Its totalBytes stays 0 until the missing bundles are known, and counts those alone, not
    // bundles already cached.
    DownloadStatus status;
    std::int64_t finishedBytes = 0;  // of the bundles fetched whole
    std::shared_ptr<WebRequest> request;  // the bundle being fetched
    std::int64_t requestBytes = 0;  // of the bundle being checked, or cut off, once its request is gone
    // A flag the coroutines look at between waits: RunDownload before a bundle, DownloadBundle
    // once its request has ended.
    bool cancelled = false;
    Task<void> task;
};

namespace {

namespace fs = std::filesystem;

// What a text asset may take in a bundle (JSON records, pictures as SVG).
constexpr std::uint64_t MaxTextBytes = 64u << 20;
// One name for two places: joined to the remote load path for the fetch, and under the cache
// folder for the copy kept from it.
constexpr const char* CatalogFile = "catalog.json";
// Inside the cache folder, so the final move is normally a rename within one filesystem. The
// leading dot keeps CachedBundles from listing it as a bundle.
constexpr const char* StagingFolder = ".staging";

// Present in the map while at least one reference is held; ReleaseKey erases it when the count
// reaches 0.
struct LoadedAsset {
    ContentKind kind = ContentKind::Text;
    // The type is erased here; `kind` records what it was, and LoadAs casts it back.
    std::shared_ptr<const void> asset;
    // Index into the catalogue's bundles; -1 for built-in content, which keeps no bundle open.
    int bundle = -1;
    int references = 0;
};

// A bundle whose index is open, with the prefabs read from it (nested ones are shared).
struct OpenBundle {
    ContentBundle bundle;
    // By path inside the bundle. FindPrefab fills it with nested prefabs; a prefab loaded by its
    // own key is held in `loaded` instead.
    std::map<std::string, std::shared_ptr<const PrefabFile>> prefabs;
};

// What tells a file from its earlier self: a write changes its status time (ctime), which, unlike
// the modification time, no one can set back.
struct FileStamp {
    // Device and inode tell a file renamed into this place from the one that stood here, even when
    // size and times agree.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Why the catalogue in use may lack a key: the server's could not be had this run.
struct CatalogIssue {
    // FailUnknownKey passes this on as the failure's kind, so a key that may exist on the server
    // is not reported as plainly unknown.
    ContentFailure failure = ContentFailure::Network;
    std::string reason;
};

// All the state of the content system. The maps are node based, so a reference to one element,
// such as the OpenBundle that Open returns, survives the insertion of others, but not the erasure
// of its own element.
struct AddressablesState {
    Addressables::Settings settings;
    Addressables::DownloadPolicy policy;
    bool initialized = false;
    // The running or last initialization, kept so that callers arriving meanwhile wait for the
    // same one.
    std::optional<Task<void>> initializing;
    // LoadedAsset::bundle and the keys of `bundles` are positions in this catalogue's bundle list.
    ContentCatalog catalog;
    std::map<std::string, LoadedAsset, std::less<>> loaded;  // by entry key
    // The way back from an asset's address to its key in `loaded`, for Release, which is given
    // only the pointer. Acquire and ReleaseKey keep the two maps in step.
    std::map<const void*, std::string> keyOfAsset;
    std::map<int, std::string> instances;  // GameObject instance id → its prefab's key
    std::map<int, std::string> scenes;     // scene handle → its file's key
    std::map<int, OpenBundle> bundles;     // by catalogue index
    // Bundles being fetched, by staging file: true once the bundle is in the cache.
    std::map<std::string, TaskCompletionSource<bool>> fetching;
    // Set even when the copy kept in the cache stood in for the server's catalogue, as that copy
    // may be out of date.
    std::optional<CatalogIssue> catalogIssue;
    // Cached bundle files whose SHA-256 matched in this run, with their stamp then.
    std::map<std::string, FileStamp> verified;
    // Cached bundle files being hashed, by path.
    std::map<std::string, TaskCompletionSource<void>> verifying;
};

void ResetState();

// Both statics are made on the first call, so the reset is registered once, and only in a process
// that uses this state.
AddressablesState& Content() {
    static AddressablesState state;
    static const StaticStateReset reset("engine::Addressables", [] { ResetState(); });
    return state;
}

// Assigns over the same object: references to the state itself stay valid, while iterators and
// references into its maps do not. Coroutines that were waiting must therefore find their entries
// again.
void ResetState() { Content() = AddressablesState(); }

// Thrown inside a coroutine, the error becomes the failure of its task and comes out again where
// that task is awaited.
[[noreturn]] void Fail(ContentFailure failure, const std::string& message) {
    throw AddressablesError(failure, "Addressables: " + message);
}

// Without a catalogue issue the failure is UnknownKey. With one it takes the issue's kind, Network
// or Catalog, because the missing server catalogue may be why the key is not found.
[[noreturn]] void FailUnknownKey(std::string_view key) {
    const std::string message = "unknown key '" + std::string(key) + "': no entry or label of the content catalogue has it";
    if (const auto& issue = Content().catalogIssue) Fail(issue->failure, message + " (" + issue->reason + ")");
    Fail(ContentFailure::UnknownKey, message);
}

// An already finished task, so callers can await the result without a special case for work that
// is not needed.
Task<void> Completed() {
    TaskCompletionSource<void> done;
    done.TrySetResult();
    return done.GetTask();
}

// Waits for a web request without waiting for a frame, so WaitForCompletion can see it end.
Task<void> Send(std::shared_ptr<WebRequest> request) {
    // A failed request does not throw here; the caller looks at isNetworkError and isHttpError
    // afterwards.
    AsyncOperation operation = request->SendWebRequest();
    // The request may have ended within SendWebRequest, and then there is nothing left to wait
    // for.
    if (operation.isDone()) co_return;
    TaskCompletionSource<void> done;
    operation.completed().Add(Delegate<void(AsyncOperation)>([done](AsyncOperation) mutable { done.TrySetResult(); }));
    Task<void> arrived = done.GetTask();
    co_await arrived;
}

// The SHA-256 of a file, worked out on a worker.
Task<std::string> HashOnWorker(fs::path path) {
    struct Result {
        std::string hash;
        std::string error;
    };
    // Owned by the worker's lambda and this coroutine together, so the worker has somewhere to
    // write whichever of them ends first.
    auto result = std::make_shared<Result>();
    TaskCompletionSource<void> done;
    const bool posted = WorkerPool::Shared().PostAndReply(
        [path, result] { ContentBundle::Sha256OfFile(path, result->hash, result->error); },
        [done]() mutable { done.TrySetResult(); });
    // When the pool does not take the job, the file is hashed right here, which blocks the calling
    // thread for as long as that takes.
    if (!posted) {
        ContentBundle::Sha256OfFile(path, result->hash, result->error);
    } else {
        Task<void> hashed = done.GetTask();
        co_await hashed;
    }
    // An empty hash is the sign of failure, since a SHA-256 in text form is never empty.
    if (result->hash.empty()) Fail(ContentFailure::Other, result->error);
    co_return result->hash;
}

// "packs" and "packs/" both give "packs/a.bundle" for the file "a.bundle"; an empty base leaves
// the file name alone.
std::string JoinUrl(const std::string& base, const std::string& file) {
    if (base.empty()) return file;
    return base.back() == '/' ? base + file : base + "/" + file;
}

// The hash is the file name, so a catalogue with a newer version of a bundle points to a file that
// is not there yet, and the old version is never taken for it.
fs::path BundleFile(const ContentCatalog::Bundle& bundle) {
    return Addressables::CacheFolder() / bundle.name / (bundle.hash + ".bundle");
}

std::optional<FileStamp> StampOf(const fs::path& path) {
    struct stat status {};
    // stat follows links, so a link to a regular file counts. A folder, a device or a missing file
    // has no stamp.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// For cleaning up where the real failure is reported by the caller; a file already gone is no
// error.
void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Forgets what was checked of the files at or below `path`, which are gone.
void ForgetVerified(const fs::path& path) {
    const std::string prefix = path.string();
    std::erase_if(Content().verified, [&prefix](const auto& item) {
        // The slash test keeps "cache/pack" from also forgetting "cache/pack-2/x.bundle". The
        // index is in range, because an equal string was handled by the first comparison.
        return item.first == prefix || (item.first.starts_with(prefix) && item.first[prefix.size()] == '/');
    });
}

// Whether the cached file of a bundle is the one the catalogue names, hashing it when it was not
// checked in this run or changed since; a damaged one is removed. Two checks of one file share
// the hashing; a file that changes while it is hashed is looked at again.
Task<bool> IsIntact(ContentCatalog::Bundle bundle) {
    const fs::path file = BundleFile(bundle);
    const std::string path = file.string();
    // Three looks at most, so a file that keeps changing ends as not intact instead of holding the
    // caller for ever. Waiting for another check uses up a look as well.
    for (int look = 0; look < 3; ++look) {
        const auto stamp = StampOf(file);
        // A wrong size settles it without hashing. The file is left in place; a finished download
        // is later renamed over it.
        if (!stamp || stamp->size != bundle.size) co_return false;
        if (const auto it = Content().verified.find(path); it != Content().verified.end() && it->second == *stamp) co_return true;
        if (const auto running = Content().verifying.find(path); running != Content().verifying.end()) {
            // The awaited task carries no verdict, so the next look takes a fresh stamp and asks
            // `verified` again.
            Task<void> theirs = running->second.GetTask();
            co_await theirs;
            continue;
        }
        // Entered before the wait for the hash, so a second check of this file finds it and waits.
        Content().verifying.emplace(path, TaskCompletionSource<void>());
        std::string hash;
        std::string error;
        try {
            Task<std::string> hashing = HashOnWorker(file);
            hash = co_await hashing;
        } catch (const std::exception& failure) {
            // Kept as text instead of leaving the coroutine, because the entry in `verifying` must
            // still be removed and its waiters woken.
            error = failure.what();
        }
        // Looked up again, since a reset during the wait may have emptied the map.
        if (auto mine = Content().verifying.find(path); mine != Content().verifying.end()) {
            // Moved out and erased before it is completed, so a waiter that resumes and checks
            // anew does not run into the finished entry.
            auto source = std::move(mine->second);
            Content().verifying.erase(mine);
            source.TrySetResult();
        }
        // The stamp from before the hashing must still hold afterwards; otherwise the hash may
        // describe a mixture of old and new contents, and neither verdict would be sound.
        if (StampOf(file) != stamp) continue;
        if (error.empty() && hash == bundle.hash) {
            Content().verified[path] = *stamp;
            co_return true;
        }
        Debug::LogWarning("Addressables: the cached bundle '" + bundle.name + "' is damaged (" +
                          (error.empty() ? "its SHA-256 is " + hash + " where the catalogue says " + bundle.hash : error) +
                          "); it is removed, to be downloaded again");
        ForgetVerified(file);
        // An index opened from this file goes too, so that a later load opens the downloaded
        // replacement instead of reading through the old one.
        std::erase_if(Content().bundles, [&file](const auto& item) { return item.second.bundle.path() == file; });
        RemoveQuietly(file);
        co_return false;
    }
    co_return false;
}

// The entries of the keys, each once; an unknown key fails.
std::vector<const ContentCatalog::Entry*> EntriesOf(const std::vector<std::string>& keys) {
    // The result keeps the order in which entries first turn up. The pointers lead into the
    // catalogue and must not be used after a wait that could replace it.
    std::vector<const ContentCatalog::Entry*> entries;
    for (const auto& key : keys) {
        const auto found = Content().catalog.Resolve(key);
        if (found.empty()) FailUnknownKey(key);
        for (const auto* entry : found) {
            // Two keys may lead to one entry, for instance its own key and a label; comparing
            // addresses is enough within one catalogue.
            if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
        }
    }
    return entries;
}

// The bundles of the entries that the cache lacks, or holds damaged, in catalogue order.
Task<std::vector<int>> MissingBundles(std::vector<const ContentCatalog::Entry*> entries) {
    // The entries are used here and not after the first wait; from then on plain indices are
    // enough.
    const std::vector<int> needed = Content().catalog.BundlesOf(entries);
    std::vector<int> missing;
    for (const int index : needed) {
        // Bundles are checked one after another, and each check gets its own copy of the bundle's
        // record.
        Task<bool> checking = IsIntact(Content().catalog.bundles()[static_cast<std::size_t>(index)]);
        if (!co_await checking) missing.push_back(index);
    }
    co_return missing;
}

// Free bytes where the cache folder is, or would be made.
std::optional<std::int64_t> FreeSpace(fs::path folder) {
    std::error_code code;
    // The cache folder may not exist before the first download, so this climbs to the nearest
    // parent that does.
    while (!folder.empty() && !fs::exists(folder, code)) {
        // The root is its own parent; without this test the loop would never end there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    const fs::space_info space = fs::space(folder, code);
    // No answer means the space is unknown, which CheckFits does not treat as too little.
    if (code) return std::nullopt;
    // The free space is unsigned; limiting it first keeps a huge value from turning negative in
    // the signed type.
    return static_cast<std::int64_t>(std::min<std::uintmax_t>(space.available, std::numeric_limits<std::int64_t>::max()));
}

// Refuses a download of these bundles that cannot be made: one larger than any may be, or more
// than the cache folder's free space.
void CheckFits(const std::vector<int>& bundles) {
    const auto& policy = Content().policy;
    std::int64_t total = 0;
    for (const int index : bundles) {
        const auto& bundle = Content().catalog.bundles()[static_cast<std::size_t>(index)];
        // More than the app lets a pack take of the device: told as the lack of room it is.
        if (bundle.size > policy.maxBundleBytes) {
            Fail(ContentFailure::NoSpace, "the catalogue names the bundle '" + bundle.name + "' of " + std::to_string(bundle.size) +
                                              " bytes, more than the " + std::to_string(policy.maxBundleBytes) +
                                              " bytes a bundle may have; it is not downloaded");
        }
        total += bundle.size;
    }
    // With nothing to fetch, the state of the disk does not matter, and a full device still
    // passes.
    if (total == 0) return;
    const fs::path folder = Addressables::CacheFolder();
    if (const auto free = FreeSpace(folder); free && total > *free) {
        Fail(ContentFailure::NoSpace, "the download needs " + std::to_string(total) + " bytes and the cache folder " + folder.string() +
                                          " has " + std::to_string(*free) + " free");
    }
}

// Makes a folder of the cache. What stands where it belongs and is no folder (nor a link to
// one) goes first: beside the cache folder itself, which may be somebody's file, it is moved
// aside to a free name; inside the cache, which owns all it holds, it is removed.
bool EnsureFolder(const fs::path& folder, bool moveAside, std::string& error) {
    std::error_code code;
    // is_directory follows links, so a link to a folder is accepted as the folder.
    if (fs::is_directory(folder, code)) return true;
    // symlink_status looks at the link itself, so a link leading nowhere is noticed too; plain
    // exists would report nothing there.
    if (fs::exists(fs::symlink_status(folder, code))) {
        if (moveAside) {
            fs::path aside;
            // Tries ".moved-aside", then ".moved-aside-2" up to ".moved-aside-100", and gives up
            // after that.
            for (int n = 1;; ++n) {
                aside = folder;
                aside += n == 1 ? std::string(".moved-aside") : ".moved-aside-" + std::to_string(n);
                // A dangling link counts as a taken name, since the rename below would replace it.
                if (!fs::exists(fs::symlink_status(aside, code))) break;
                if (n == 100) {
                    error = "a file stands where the folder " + folder.string() + " belongs, and no name beside it is free";
                    return false;
                }
            }
            // The rename keeps the contents under the new name, where an error leaves the file
            // standing in its old place.
            fs::rename(folder, aside, code);
            if (code) {
                error = "a file stands where the folder " + folder.string() + " belongs and cannot be moved aside: " + code.message();
                return false;
            }
            Debug::LogWarning("Addressables: a file stood where the content cache folder belongs (" + folder.string() +
                              "); it was moved aside to " + aside.string() + " and the folder made");
        } else if (fs::remove(folder, code); code) {
            error = "a file stands where the folder " + folder.string() + " belongs and cannot be removed: " + code.message();
            return false;
        }
    }
    // The child's data folders are the owner's only, whatever the umask.
    std::string why;
    // Reached when nothing was there or when what stood in the way is gone; missing parent folders
    // are the helper's work as well.
    if (!AtomicFile::CreateFolders(folder, &why)) {
        error = "the folder " + folder.string() + " cannot be made: " + why;
        return false;
    }
    return true;
}

// The cache folder alone is made with moveAside; folders below it pass false, so obstacles there
// are removed.
bool EnsureCacheFolder(std::string& error) { return EnsureFolder(Addressables::CacheFolder(), true, error); }

// What a network error of a bundle's download means for the person waiting for it.
ContentFailure FailureOfDownload(const WebRequest& request) {
    // Network is for a connection that failed, Catalog for an address that does not lead to a
    // usable download, and Damaged for content that is not what was promised.
    switch (request.failure()) {
        case WebRequest::Failure::Connection: return ContentFailure::Network;
        case WebRequest::Failure::Aborted: return ContentFailure::Cancelled;
        // The response limit is the size in the catalogue, so a longer response cannot be the
        // named bundle.
        case WebRequest::Failure::TooLarge: return ContentFailure::Damaged;
        case WebRequest::Failure::Redirect:
        case WebRequest::Failure::NotHttp: return ContentFailure::Catalog;
        case WebRequest::Failure::Local:
        // Left to the return below: a local error, or no failure recorded at all, says nothing
        // about the server.
        case WebRequest::Failure::None: break;
    }
    return ContentFailure::Other;
}

// One bundle into the cache: staged, checked, then moved in.
Task<void> DownloadBundle(std::shared_ptr<DownloadOperation::State> state, ContentCatalog::Bundle bundle) {
    // The order matters throughout: the file gets its final name only after its size, hash and
    // index have passed, so an unfinished or wrong download never stands where IsIntact and Open
    // look. The failure paths that follow a check delete the staged file first.
    const auto& settings = Content().settings;
    if (settings.remoteLoadPath.empty()) {
        Fail(ContentFailure::Network, "the bundle '" + bundle.name + "' is not in the cache and no remote load path is set");
    }
    const std::string url = JoinUrl(settings.remoteLoadPath, bundle.file);
    // Name and hash together, as in RunDownload's fetchKey, so two versions of a bundle do not
    // share a staging file.
    const fs::path staging = Addressables::CacheFolder() / StagingFolder / (bundle.name + "-" + bundle.hash + ".bundle");
    std::string folderError;
    // The cache folder goes first, because an obstacle there must be moved aside, whereas one at
    // the staging folder may be deleted.
    if (!EnsureCacheFolder(folderError) || !EnsureFolder(staging.parent_path(), false, folderError)) {
        Fail(ContentFailure::Other, "the bundle '" + bundle.name + "' cannot be downloaded into the cache: " + folderError);
    }
    auto request = WebRequest::Get(url);
    request->SetDownloadFile(staging);
    // A response longer than the catalogue's size is cut off early instead of filling the disk;
    // the limit is at least 1 even for a size of 0.
    request->SetMaxResponseSize(static_cast<std::uint64_t>(std::max<std::int64_t>(1, bundle.size)));
    request->SetAllowHttpsToHttpRedirect(Content().policy.allowHttpsToHttpRedirects);
    // Published before the wait, so that Cancel can abort the request and status can read its byte
    // count.
    state->request = request;
    co_await Send(request);
    // The count is saved before the request is let go, so progress does not drop back while the
    // file is being hashed.
    state->requestBytes = static_cast<std::int64_t>(request->bytesReceived());
    state->request.reset();
    // Asked before the network error, so a cancelled download is reported as such whatever the
    // aborted request says. A cancel arriving later than this is noticed before the next bundle.
    if (state->cancelled) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Cancelled, "the download of the bundle '" + bundle.name + "' was cancelled");
    }
    if (request->isNetworkError()) {
        RemoveQuietly(staging);
        Fail(FailureOfDownload(*request), "the bundle '" + bundle.name + "' could not be downloaded from " + url + ": " + request->error());
    }
    if (request->isHttpError()) {
        RemoveQuietly(staging);
        // A server that is down may be back soon; one that has no such file never will.
        Fail(request->responseCode() >= 500 ? ContentFailure::Network : ContentFailure::Catalog,
             "the bundle '" + bundle.name + "' was refused by " + url + ": " + request->error());
    }
    std::error_code fsError;
    // The cheap test comes before the hash. It also catches a request that ended without error but
    // left no file.
    const auto arrived = fs::file_size(staging, fsError);
    if (fsError || static_cast<std::int64_t>(arrived) != bundle.size) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Damaged, "the bundle '" + bundle.name + "' is corrupt: " +
                                          (fsError ? std::string("nothing") : std::to_string(arrived) + " bytes") +
                                          " arrived where the catalogue says " + std::to_string(bundle.size));
    }
    Task<std::string> hashing = HashOnWorker(staging);
    const std::string hash = co_await hashing;
    if (hash != bundle.hash) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Damaged,
             "the bundle '" + bundle.name + "' is corrupt: its SHA-256 is " + hash + " where the catalogue says " + bundle.hash);
    }
    std::string openError;
    // The opened bundle is dropped at once; this only proves that its index can be read. The
    // global Open opens it again from its final place when content is needed.
    if (!ContentBundle::Open(staging, openError)) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Damaged, "the bundle '" + bundle.name + "' is corrupt: " + openError);
    }
    const fs::path target = BundleFile(bundle);
    if (!EnsureFolder(target.parent_path(), false, folderError)) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Other, "the bundle '" + bundle.name + "' cannot be kept in the cache: " + folderError);
    }
    // A rename shows either the whole new file or what was there before, never a half-written
    // bundle, and replaces a file already of that name.
    fs::rename(staging, target, fsError);
    if (fsError) {
        RemoveQuietly(staging);
        Fail(ContentFailure::Other,
             "the bundle '" + bundle.name + "' cannot be kept in " + target.parent_path().string() + ": " + fsError.message());
    }
    // Checked as it arrived: trusted for the rest of the run, until it changes.
    if (const auto stamp = StampOf(target)) Content().verified[target.string()] = *stamp;
    // Older versions of the bundle go, unless one is open.
    bool olderOpen = false;
    // Compared by folder, so any open version of this bundle keeps all the older files. They stay
    // until a later download of the bundle finds none open.
    for (const auto& [index, open] : Content().bundles) olderOpen = olderOpen || open.bundle.path().parent_path() == target.parent_path();
    if (!olderOpen) {
        for (const auto& file : fs::directory_iterator(target.parent_path(), fsError)) {
            if (file.path() != target) RemoveQuietly(file.path());
        }
    }
    // Both counts change without a wait between them, so status never sees the bundle counted
    // twice or not at all.
    state->finishedBytes += bundle.size;
    state->requestBytes = 0;
}

Task<void> EnsureInitialized() {
    if (Content().initialized) return Completed();
    return Addressables::InitializeAsync();
}

// Fetches what the keys need, one bundle after another. An exception is held back until the status
// is final, so whoever sees the task end also finds isDone, failed and the byte count settled.
Task<void> RunDownload(std::shared_ptr<DownloadOperation::State> state, std::vector<std::string> keys) {
    std::exception_ptr failure;
    try {
        Task<void> ready = EnsureInitialized();
        co_await ready;
        Task<std::vector<int>> checking = MissingBundles(EntriesOf(keys));
        const std::vector<int> missing = co_await checking;
        // Checked for all missing bundles together before the first fetch, so a download too large
        // for the disk does not start.
        CheckFits(missing);
        std::vector<ContentCatalog::Bundle> bundles;
        // Copies, because the indices and records belong to the present catalogue, which a new
        // initialization could replace during the waits below.
        for (const int index : missing) bundles.push_back(Content().catalog.bundles()[static_cast<std::size_t>(index)]);
        for (const auto& bundle : bundles) state->status.totalBytes += bundle.size;
        for (const auto& bundle : bundles) {
            // A bundle another download is fetching is waited for, never fetched beside it into the
            // same staging file; when that fetch does not bring it, this download tries itself.
            const std::string fetchKey = bundle.name + "-" + bundle.hash;
            // After a wait the map is searched again, as yet another download may have taken up
            // the bundle. The cancel flag is seen only between waits, so a cancelled download
            // still sits out the one it is in.
            for (;;) {
                if (state->cancelled) Fail(ContentFailure::Cancelled, "the download of the bundle '" + bundle.name + "' was cancelled");
                const auto other = Content().fetching.find(fetchKey);
                if (other == Content().fetching.end()) break;
                Task<bool> theirs = other->second.GetTask();
                const bool brought = co_await theirs;
                // Being told that the bundle arrived is not taken as proof; IsIntact below still
                // confirms it.
                if (brought) break;
            }
            // Checked again because it may have been cached since the list of missing bundles was
            // made.
            Task<bool> cached = IsIntact(bundle);
            if (co_await cached) {
                // Its size is part of totalBytes, so it counts as finished even though another
                // download fetched it.
                state->finishedBytes += bundle.size;
                continue;
            }
            // Makes later downloads that look for this bundle wait for this fetch.
            Content().fetching.emplace(fetchKey, TaskCompletionSource<bool>());
            bool brought = false;
            std::exception_ptr fetchFailure;
            try {
                Task<void> fetched = DownloadBundle(state, bundle);
                co_await fetched;
                brought = true;
            } catch (...) {
                // Held for a moment, because those waiting for this fetch must first be told that
                // it failed.
                fetchFailure = std::current_exception();
            }
            if (auto mine = Content().fetching.find(fetchKey); mine != Content().fetching.end()) {
                // Taken out of the map before it is completed, so a waiter that resumes finds no
                // fetch under this key and can begin its own.
                auto source = std::move(mine->second);
                Content().fetching.erase(mine);
                source.TrySetResult(brought);
            }
            if (fetchFailure) std::rethrow_exception(fetchFailure);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    state->status.isDone = true;
    state->status.failed = failure != nullptr;
    // A failed download shows what did arrive, the bundle it broke off in included.
    if (state->request) state->requestBytes = static_cast<std::int64_t>(state->request->bytesReceived());
    state->request.reset();
    // With 100 bytes finished and 30 of the next bundle received, a failed download shows 130.
    // After a success requestBytes plays no part, and the finished bundles are the whole.
    state->status.downloadedBytes = state->finishedBytes + (failure ? state->requestBytes : 0);
    if (failure) std::rethrow_exception(failure);
}

// The built-in resources beside a bundle's own files, for the nested prefabs of its prefabs.
class BundleContent final : public ContentSource {
public:
    explicit BundleContent(int bundle) : _bundle(bundle) {}

    std::shared_ptr<const PrefabFile> FindPrefab(const std::string& path, const std::vector<std::string>& loading,
                                                 ContentErrors& errors, std::string& error) override {
        // Read opens the bundle before it uses this source, so `at` finds it.
        auto& open = Content().bundles.at(_bundle);
        const std::string member = path + std::string(PrefabFile::Extension);
        // The bundle's own file comes first, so it hides a built-in prefab of the same path.
        if (!open.bundle.Has(member)) {
            auto builtIn = ContentFiles::LoadPrefab(path, &errors);
            if (!builtIn) error = "neither its bundle nor the built-in resources hold it";
            return builtIn;
        }
        const std::string name = Name(member);
        // `loading` lists the files now being read, outermost first. If A nests B and B nests A,
        // the second A is found here and the message names A, B and A again.
        if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
            error = "a cycle of nested prefabs:";
            for (const auto& file : loading) error += " " + file + " →";
            error += " " + name;
            return nullptr;
        }
        // Looked up after the cycle test. What is found here was read completely, so it can be
        // shared by several parents.
        if (auto it = open.prefabs.find(member); it != open.prefabs.end()) return it->second;
        std::string text;
        if (!open.bundle.Read(member, text, error, ContentLimits::MaxFileBytes)) return nullptr;
        // Each nested read extends its own copy of the chain, so a prefab used twice side by side
        // is not mistaken for a cycle.
        auto chain = loading;
        chain.push_back(name);
        auto file = PrefabFile::Read(text, name, *this, chain, errors);
        if (!file) {
            error = "it cannot be honoured";
            return nullptr;
        }
        // Stored after its nested prefabs have been read. Those reads may add to the same map,
        // which does not move `open`.
        open.prefabs.emplace(member, file);
        return file;
    }
    // Asset references are checked by the built-in content alone; the bundle's own members are not
    // considered.
    bool CheckAsset(const AssetRef& asset, std::string& error) override { return ContentFiles::CheckAsset(asset, error); }

    // How a bundle's file is named in messages: "lesson-pack-02/Lesson/X.prefab.json".
    std::string Name(const std::string& member) const {
        return Content().catalog.bundles()[static_cast<std::size_t>(_bundle)].name + "/" + member;
    }

private:
    int _bundle;
};

// Gives the open index of a bundle, opening its cached file on first use. The file must already be
// in the cache; the reference holds until the bundle is erased from the map.
OpenBundle& Open(int index) {
    auto& bundles = Content().bundles;
    if (auto it = bundles.find(index); it != bundles.end()) return it->second;
    const auto& record = Content().catalog.bundles()[static_cast<std::size_t>(index)];
    std::string error;
    auto bundle = ContentBundle::Open(BundleFile(record), error);
    // A cached file that cannot be opened counts as damaged, but it is not removed here.
    if (!bundle) Fail(ContentFailure::Damaged, "the bundle '" + record.name + "' cannot be opened: " + error);
    return bundles.emplace(index, OpenBundle{std::move(*bundle), {}}).first->second;
}

std::string FileStem(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    // Cuts at the first dot, so "Lesson/X.prefab.json" gives "X", where path::stem would give
    // "X.prefab". Without a dot the whole name is kept.
    return name.substr(0, name.find('.'));
}

// Reads what an entry stands for; its bundles are in the cache.
std::shared_ptr<const void> Read(const ContentCatalog::Entry& entry) {
    ContentErrors errors;
    // Throws on each call, so the breaks after it are never reached; the compiler does not know
    // that.
    const auto cannot = [&](const std::string& why) {
        Fail(ContentFailure::Other, "the content '" + entry.key + "' cannot be loaded: " + why);
    };
    // A negative index marks content that ships with the app; the entry's path is then a resource
    // name, not a file inside a bundle.
    if (entry.bundle < 0) {
        switch (entry.kind) {
            case ContentKind::Prefab:
                if (auto prefab = ContentFiles::LoadPrefab(entry.path, &errors)) return prefab;
                // No recorded errors means the prefab was not found; otherwise it was found but
                // refused, and the errors say why.
                cannot(errors.empty() ? "there is no prefab '" + entry.path + "' among the built-in resources" : "\n" + errors.ToString());
                break;
            case ContentKind::Scene:
                if (auto scene = ContentFiles::LoadScene(entry.path, &errors)) return scene;
                cannot(errors.empty() ? "there is no scene '" + entry.path + "' among the built-in scenes" : "\n" + errors.ToString());
                break;
            case ContentKind::Text: {
                std::string error;
                if (auto text = Resources::LoadText(entry.path, &error)) return text;
                cannot(error.empty() ? "there is no resource '" + entry.path + "'" : error);
                break;
            }
        }
    }
    OpenBundle& open = Open(entry.bundle);
    // Reads nested prefabs through the same open bundle, so they are shared with other content
    // loaded from it.
    BundleContent source(entry.bundle);
    const std::string name = source.Name(entry.path);
    std::string text;
    std::string error;
    // Texts have their own, separate limit, since pictures and records are kept as text.
    if (!open.bundle.Read(entry.path, text, error, entry.kind == ContentKind::Text ? MaxTextBytes : ContentLimits::MaxFileBytes)) {
        cannot(error);
    }
    switch (entry.kind) {
        case ContentKind::Prefab:
            // The chain begins with the file's own name, so a prefab that nests itself directly is
            // caught as a cycle.
            if (auto prefab = PrefabFile::Read(text, name, source, {name}, errors)) return prefab;
            break;
        case ContentKind::Scene:
            if (auto scene = SceneFile::Read(text, name, source, {name}, errors)) return scene;
            break;
        case ContentKind::Text:
            return std::make_shared<const TextAsset>(FileStem(entry.path), std::move(text));
    }
    // Reached when a prefab or scene reader returned null; what it recorded explains the failure.
    cannot("\n" + errors.ToString());
    return nullptr;
}

// The entry a key stands for and its kind's check; the first of a label's.
ContentCatalog::Entry EntryOf(const std::string& key, ContentKind kind) {
    // The entry is returned by value, so the caller can keep it across waits.
    const auto entries = Content().catalog.Resolve(key);
    if (entries.empty()) FailUnknownKey(key);
    const ContentCatalog::Entry& entry = *entries.front();
    // This test is what makes the cast in LoadAs valid, since the loaded asset is kept as a
    // pointer to void.
    if (entry.kind != kind) {
        Fail(ContentFailure::Other, "the key '" + key + "' is a " + std::string(EnumNames::Name(entry.kind)) + ", not a " +
                                        std::string(EnumNames::Name(kind)));
    }
    return entry;
}

// One more reference to what an entry stands for, read when it is not loaded.
std::shared_ptr<const void> Acquire(const ContentCatalog::Entry& entry) {
    // There is no wait between the lookup and the insertion, so two loads of one entry cannot both
    // read it. The first sets the count to 1, the second raises it to 2 and gets the same object.
    auto& loaded = Content().loaded;
    if (auto it = loaded.find(entry.key); it != loaded.end()) {
        ++it->second.references;
        return it->second.asset;
    }
    // Throws when the content cannot be read, before a count or map has changed.
    auto asset = Read(entry);
    loaded.emplace(entry.key, LoadedAsset{entry.kind, asset, entry.bundle, 1});
    Content().keyOfAsset[asset.get()] = entry.key;
    return asset;
}

Task<std::shared_ptr<const void>> LoadEntry(std::string key, ContentKind kind) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    const ContentCatalog::Entry entry = EntryOf(key, kind);
    // Content already in memory needs no look at the cache, so it can be had again even if the
    // cached file is gone.
    if (!Content().loaded.count(entry.key)) {
        Task<std::vector<int>> checking = MissingBundles({&entry});
        if (!(co_await checking).empty()) {
            // A private state: this download has no handle for progress or cancelling. RunDownload
            // checks the bundles again, which is cheap for files whose stamp is already verified.
            auto state = std::make_shared<DownloadOperation::State>();
            Task<void> fetched = RunDownload(state, {entry.key});
            co_await fetched;
        }
    }
    // Acquire searches `loaded` once more, because another load of the same entry may have
    // finished during the waits.
    co_return Acquire(entry);
}

// Drops one reference. The key must be an entry's own key, not a label; false means that nothing
// is loaded under it.
bool ReleaseKey(const std::string& key) {
    auto& state = Content();
    const auto it = state.loaded.find(key);
    if (it == state.loaded.end()) return false;
    if (--it->second.references > 0) return true;
    const int bundle = it->second.bundle;
    // Erased first, while the asset's address can still be read from the entry about to go.
    state.keyOfAsset.erase(it->second.asset.get());
    state.loaded.erase(it);
    // When two loaded assets come from bundle 3, releasing the first keeps its index open and
    // releasing the second closes it, along with the nested prefabs cached there. Built-in
    // content, with -1, closes nothing.
    if (bundle >= 0 && std::none_of(state.loaded.begin(), state.loaded.end(), [&](const auto& item) { return item.second.bundle == bundle; })) {
        state.bundles.erase(bundle);
    }
    return true;
}

bool ReleaseAsset(const void* asset) {
    const auto it = Content().keyOfAsset.find(asset);
    if (it == Content().keyOfAsset.end()) {
        Debug::LogWarning("Addressables: Release of an asset that holds no reference (not loaded here, or released already)");
        return false;
    }
    // The key is copied because ReleaseKey may erase the map node it lies in.
    return ReleaseKey(std::string(it->second));
}

// The cast shares ownership with the untyped pointer, so the caller's copy keeps the asset alive
// even after Release has dropped it from the maps.
template <class T>
Task<std::shared_ptr<const T>> LoadAs(std::string key, ContentKind kind) {
    Task<std::shared_ptr<const void>> loading = LoadEntry(std::move(key), kind);
    auto asset = co_await loading;
    co_return std::static_pointer_cast<const T>(asset);
}

template <class T>
Task<std::vector<std::shared_ptr<const T>>> LoadAllAs(std::vector<std::string> keys, ContentKind kind,
                                                      std::function<void(const std::shared_ptr<const T>&)> each) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    // Keys are copied out because the entry pointers could go stale during the waits below.
    std::vector<std::string> entryKeys;
    for (const auto* entry : EntriesOf(keys)) entryKeys.push_back(entry->key);
    std::vector<std::shared_ptr<const T>> assets;
    // Loaded one after another in the order of the entries, with `each` called as soon as its
    // asset is there. An entry of another kind under a label makes the whole call fail.
    for (auto& key : entryKeys) {
        Task<std::shared_ptr<const T>> loading = LoadAs<T>(key, kind);
        auto asset = co_await loading;
        if (each) each(asset);
        assets.push_back(std::move(asset));
    }
    co_return assets;
}

// Asks for loaded assets, not for an open index: a bundle may be open and yet unused, and may then
// be cleared.
bool InUse(int bundle) {
    const auto& loaded = Content().loaded;
    return std::any_of(loaded.begin(), loaded.end(), [&](const auto& item) { return item.second.bundle == bundle; });
}

// Handed to ContentFiles by Initialize, so addresses written in content files are checked against
// the catalogue. Labels count as addresses too.
bool CheckAddress(const std::string& key, std::string& error) {
    if (!Content().catalog.Resolve(key).empty()) return true;
    error = "no entry or label of the content catalogue has the address '" + key + "'";
    return false;
}

std::optional<ContentCatalog> ReadCatalog(std::string_view text, const std::string& file) {
    ContentErrors errors;
    auto catalog = ContentCatalog::Parse(text, file, errors);
    // Logged, not thrown, so Initialize can go on with the copy kept in the cache.
    if (!catalog) Debug::LogError("Addressables: the catalogue cannot be used:\n" + errors.ToString());
    return catalog;
}

// Builds the catalogue from the built-in one and, merged into it, the server's or the last one
// kept. An unusable built-in catalogue fails the initialization; trouble with the server only
// leaves an issue behind.
Task<void> Initialize() {
    auto& state = Content();
    ContentCatalog catalog;
    std::string error;
    if (auto builtIn = Resources::LoadText("ContentCatalog", &error)) {
        ContentErrors errors;
        auto parsed = ContentCatalog::Parse(builtIn->text(), "Resources/ContentCatalog.json", errors);
        if (!parsed) Fail(ContentFailure::Catalog, "the built-in content catalogue cannot be used:\n" + errors.ToString());
        catalog = std::move(*parsed);
    } else if (!error.empty()) {
        Fail(ContentFailure::Catalog, error);
    }
    std::optional<ContentCatalog> remote;
    std::optional<CatalogIssue> issue;
    const fs::path kept = Addressables::CacheFolder() / CatalogFile;
    const std::string remotePath = state.settings.remoteLoadPath;
    if (remotePath.empty()) {
        issue = CatalogIssue{ContentFailure::Network, "no content server is set"};
    } else {
        const std::string url = JoinUrl(remotePath, CatalogFile);
        auto request = WebRequest::Get(url);
        request->SetAllowHttpsToHttpRedirect(state.policy.allowHttpsToHttpRedirects);
        co_await Send(request);
        if (request->isNetworkError() || request->isHttpError()) {
            Debug::LogWarning("Addressables: the content catalogue could not be fetched from " + url + " (" + request->error() +
                              "); the last one kept in the cache is used, when there is one");
            // No connection, or a status such as 503, may pass and is reported as Network. A 404
            // is an answer about the file itself and becomes Catalog.
            const bool unreachable = (request->isNetworkError() && request->failure() == WebRequest::Failure::Connection) ||
                                     (request->isHttpError() && request->responseCode() >= 500);
            issue = CatalogIssue{unreachable ? ContentFailure::Network : ContentFailure::Catalog,
                                 "the content catalogue could not be fetched from " + url + ": " + request->error()};
        } else if ((remote = ReadCatalog(request->text(), url))) {
            // The text is kept only after it was parsed, so a broken response never replaces the
            // last usable copy. Failing to keep it costs a warning, not the initialization.
            std::string writeError;
            if (!EnsureCacheFolder(writeError) || !AtomicFile::Write(kept, request->text(), &writeError)) {
                Debug::LogWarning("Addressables: the content catalogue cannot be kept in the cache: " + writeError);
            }
        } else {
            issue = CatalogIssue{ContentFailure::Catalog, "the content catalogue from " + url + " cannot be used"};
        }
    }
    // Also taken when no content server is set, so bundles cached earlier can still be found by
    // key. The issue stays recorded all the same.
    if (!remote) {
        std::string text;
        std::error_code code;
        if (fs::is_regular_file(kept, code) && FileReader::Read(kept, text)) remote = ReadCatalog(text, kept.string());
    }
    if (remote) catalog.Merge(*remote);
    // The state changes only here, after the last wait. An initialization that fails on the way
    // leaves the former catalogue in place and `initialized` false.
    state.catalog = std::move(catalog);
    state.catalogIssue = std::move(issue);
    state.initialized = true;
    ContentFiles::SetAddressCheck(&CheckAddress);
}

}  // namespace

// A fraction from 0 to 1, not a number up to 100: 50 of 200 bytes give 0.25.
float DownloadStatus::Percent() const {
    // A download that had nothing to fetch has a total of 0 and still counts as complete.
    if (isDone && !failed) return 1.0f;
    if (totalBytes <= 0) return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes)), 0.0f, 1.0f);
}

DownloadStatus DownloadOperation::status() const {
    if (!_state) return {};
    DownloadStatus status = _state->status;
    // While it runs, the count is worked out afresh from the live request; once done, the final
    // figure stored by RunDownload stands.
    if (!status.isDone) {
        status.downloadedBytes = _state->finishedBytes + (_state->request ? static_cast<std::int64_t>(_state->request->bytesReceived())
                                                                          : _state->requestBytes);
    }
    return status;
}

const Task<void>& DownloadOperation::task() const {
    // A handle without a state has no task of its own, and a returned reference needs an object
    // that outlives the call.
    static const Task<void> none;
    return _state ? _state->task : none;
}

void DownloadOperation::Cancel() {
    if (!_state || _state->status.isDone) return;
    // The flag is set before the abort, because the coroutine may resume from within it and reads
    // the flag first. With no request under way, the flag alone stops the next bundle.
    _state->cancelled = true;
    if (_state->request) _state->request->Abort();
}

void Addressables::Configure(Settings settings) {
    auto& state = Content();
    state.settings = std::move(settings);
    // The next call that needs the catalogue initializes again with the new settings. Until that
    // has finished, the former catalogue stays in use and loaded assets keep their references.
    state.initialized = false;
    state.initializing.reset();
}

const Addressables::Settings& Addressables::settings() { return Content().settings; }

// Needs no new initialization: the policy is read when a request is made and when sizes are
// checked.
void Addressables::SetDownloadPolicy(DownloadPolicy policy) { Content().policy = policy; }

const Addressables::DownloadPolicy& Addressables::downloadPolicy() { return Content().policy; }

Task<void> Addressables::InitializeAsync() {
    auto& state = Content();
    if (state.initialized) return Completed();
    // Callers share an initialization that is still running. One that ended in failure is not
    // returned again, so the next call makes a new attempt.
    if (state.initializing && !state.initializing->IsCompleted()) return *state.initializing;
    state.initializing = Initialize();
    return *state.initializing;
}

bool Addressables::IsInitialized() { return Content().initialized; }

const ContentCatalog& Addressables::Catalog() { return Content().catalog; }

Task<std::int64_t> Addressables::GetDownloadSizeAsync(std::vector<std::string> keys) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    // Bundles already cached and intact add nothing. The check may hash cached files and removes
    // damaged ones, whose sizes are then counted.
    Task<std::vector<int>> checking = MissingBundles(EntriesOf(keys));
    std::int64_t bytes = 0;
    for (const int bundle : co_await checking) bytes += Content().catalog.bundles()[static_cast<std::size_t>(bundle)].size;
    co_return bytes;
}

Task<void> Addressables::CheckDownloadAsync(std::vector<std::string> keys) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    Task<std::vector<int>> checking = MissingBundles(EntriesOf(keys));
    // Makes the test RunDownload makes before its first fetch, without downloading. The answer
    // holds for the present moment, as the free space can change.
    CheckFits(co_await checking);
}

DownloadOperation Addressables::DownloadDependenciesAsync(std::vector<std::string> keys) {
    auto state = std::make_shared<DownloadOperation::State>();
    // The state exists before the coroutine, which writes its progress there. The task is kept in
    // it too, so copies of the handle lead to the same download.
    state->task = RunDownload(state, std::move(keys));
    return DownloadOperation(state);
}

// Each successful load adds one reference, to be given back with one Release, even when the same
// asset is returned.
Task<std::shared_ptr<const TextAsset>> Addressables::LoadTextAsync(std::string key) {
    return LoadAs<TextAsset>(std::move(key), ContentKind::Text);
}

Task<std::shared_ptr<const PrefabFile>> Addressables::LoadPrefabAsync(std::string key) {
    return LoadAs<PrefabFile>(std::move(key), ContentKind::Prefab);
}

Task<std::shared_ptr<const SceneFile>> Addressables::LoadSceneFileAsync(std::string key) {
    return LoadAs<SceneFile>(std::move(key), ContentKind::Scene);
}

Task<std::vector<std::shared_ptr<const TextAsset>>> Addressables::LoadTextsAsync(
    std::vector<std::string> keys, std::function<void(const std::shared_ptr<const TextAsset>&)> each) {
    return LoadAllAs<TextAsset>(std::move(keys), ContentKind::Text, std::move(each));
}

Task<std::vector<std::shared_ptr<const PrefabFile>>> Addressables::LoadPrefabsAsync(
    std::vector<std::string> keys, std::function<void(const std::shared_ptr<const PrefabFile>&)> each) {
    return LoadAllAs<PrefabFile>(std::move(keys), ContentKind::Prefab, std::move(each));
}

namespace {

// The reference taken by the load belongs to the instance from here on, and ReleaseInstance gives
// it back.
Task<GameObject*> Instantiate(std::string key, std::optional<ObjectTree::WorldPose> pose, Transform* parent) {
    Task<std::shared_ptr<const PrefabFile>> loading = Addressables::LoadPrefabAsync(key);
    auto prefab = co_await loading;
    GameObject* instance = pose ? prefab->Instantiate(pose->position, pose->rotation, parent) : prefab->Instantiate(parent);
    // Looked up from the asset, because `key` may be a label, while `loaded` and the release work
    // with the entry's own key.
    const std::string entryKey = Content().keyOfAsset.at(prefab.get());
    if (!instance) {
        // Nobody will hold an instance to release later, so the reference goes back now.
        ReleaseKey(entryKey);
        Fail(ContentFailure::Other, "the prefab '" + key + "' built nothing");
    }
    Content().instances[instance->GetInstanceID()] = entryKey;
    co_return instance;
}

}  // namespace

Task<GameObject*> Addressables::InstantiateAsync(std::string key, Transform* parent) {
    return Instantiate(std::move(key), std::nullopt, parent);
}

Task<GameObject*> Addressables::InstantiateAsync(std::string key, Vector3 position, Quaternion rotation, Transform* parent) {
    return Instantiate(std::move(key), ObjectTree::WorldPose{position, rotation}, parent);
}

Task<Scene> Addressables::LoadSceneAsync(std::string key, LoadSceneMode mode) {
    Task<std::shared_ptr<const SceneFile>> loading = LoadSceneFileAsync(key);
    auto file = co_await loading;
    const std::string entryKey = Content().keyOfAsset.at(file.get());
    // The scene takes its name from the file, so "Scenes/Map.scene.json" becomes "Map".
    const std::string name = FileStem(Content().catalog.Find(entryKey)->path);
    // The lambda holds the file, so it is still there when the scene manager calls for its
    // contents.
    AsyncOperation operation = SceneManager::LoadSceneAsync(name, [file](Scene) { file->Build(); }, mode);
    if (!operation.IsValid()) {
        ReleaseKey(entryKey);
        Fail(ContentFailure::Other, "the scene '" + key + "' cannot be loaded");
    }
    co_await operation;
    Scene loaded;
    // Searched from the end, so of several scenes with this name the one last in the manager's
    // list is taken.
    for (int i = SceneManager::sceneCount() - 1; i >= 0; --i) {
        if (SceneManager::GetSceneAt(i).name() == name) {
            loaded = SceneManager::GetSceneAt(i);
            break;
        }
    }
    // Keeps the key by scene handle; UnloadSceneAsync needs it to give the reference back.
    Content().scenes[loaded.handle()] = entryKey;
    co_return loaded;
}

Scene Addressables::LoadScene(std::string key, LoadSceneMode mode, double timeoutSeconds) {
    Task<std::shared_ptr<const SceneFile>> loading = LoadSceneFileAsync(key);
    // The blocking counterpart of LoadSceneAsync: it runs waiting main-thread work until the file
    // is there. A timeout or a failed load gives an empty Scene instead of an exception.
    if (!WaitForCompletion(loading, timeoutSeconds)) {
        Debug::LogError("Addressables: the scene '" + key + "' was not loaded within " + std::to_string(timeoutSeconds) + " s");
        return {};
    }
    if (!loading.IsCompletedSuccessfully()) return {};  // the task's failure is logged as unawaited
    const auto file = loading.Result();
    const std::string entryKey = Content().keyOfAsset.at(file.get());
    const std::string name = FileStem(Content().catalog.Find(entryKey)->path);
    const Scene loaded = SceneManager::LoadSceneNow(name, [file](Scene) { file->Build(); }, mode);
    if (!loaded.IsValid()) {
        ReleaseKey(entryKey);
        return {};
    }
    Content().scenes[loaded.handle()] = entryKey;
    return loaded;
}

Task<void> Addressables::UnloadSceneAsync(Scene scene) {
    const auto it = Content().scenes.find(scene.handle());
    if (it == Content().scenes.end()) Fail(ContentFailure::Other, "the scene '" + scene.name() + "' was not loaded by key");
    const std::string key = it->second;
    // Erased before the wait, so a second unload of the same scene fails here instead of releasing
    // the key twice.
    Content().scenes.erase(it);
    AsyncOperation operation = SceneManager::UnloadSceneAsync(scene);
    co_await operation;
    // Released after the scene is gone, so its file and bundle stay loaded while it is being taken
    // down.
    ReleaseKey(key);
}

// Goes by the address alone. A null pointer, or an asset without a reference here, gives a warning
// and false.
bool Addressables::Release(const std::shared_ptr<const TextAsset>& asset) { return ReleaseAsset(asset.get()); }
bool Addressables::Release(const std::shared_ptr<const PrefabFile>& asset) { return ReleaseAsset(asset.get()); }
bool Addressables::Release(const std::shared_ptr<const SceneFile>& asset) { return ReleaseAsset(asset.get()); }

bool Addressables::ReleaseInstance(GameObject* instance) {
    auto& instances = Content().instances;
    // A null instance takes the same path as an unknown one and is never dereferenced.
    const auto it = instance ? instances.find(instance->GetInstanceID()) : instances.end();
    if (it == instances.end()) {
        Debug::LogWarning("Addressables: ReleaseInstance of an object that InstantiateAsync did not make");
        return false;
    }
    // Copied, since erasing the map entry destroys the string.
    const std::string key = it->second;
    instances.erase(it);
    Destroy(instance);
    return ReleaseKey(key);
}

int Addressables::LoadedAssetCount() { return static_cast<int>(Content().loaded.size()); }

// Takes an entry's own key; a label that is not also such a key gives 0 even when its entries are
// loaded.
int Addressables::ReferenceCount(const std::string& key) {
    const auto it = Content().loaded.find(key);
    return it == Content().loaded.end() ? 0 : it->second.references;
}

fs::path Addressables::CacheFolder() {
    const auto& folder = Content().settings.cacheFolder;
    return folder.empty() ? fs::path(Application::persistentDataPath()) / "ContentCache" : folder;
}

std::vector<Addressables::CachedBundle> Addressables::CachedBundles() {
    std::vector<CachedBundle> bundles;
    std::error_code error;
    for (const auto& folder : fs::directory_iterator(CacheFolder(), error)) {
        // Names starting with a dot are passed over, which leaves out the staging folder.
        if (!folder.is_directory(error) || folder.path().filename().string().starts_with('.')) continue;
        CachedBundle bundle{folder.path().filename().string(), 0, folder.path()};
        // Adds up all the files below the folder, so older versions still lying there count
        // towards the size.
        for (const auto& file : fs::recursive_directory_iterator(folder.path(), error)) {
            if (file.is_regular_file(error)) bundle.size += static_cast<std::int64_t>(file.file_size(error));
        }
        bundles.push_back(std::move(bundle));
    }
    // Directory order is unspecified, so sorting gives callers a stable list.
    std::sort(bundles.begin(), bundles.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return bundles;
}

Task<bool> Addressables::IsCachedAsync(std::vector<std::string> keys) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    Task<std::vector<int>> checking = MissingBundles(EntriesOf(keys));
    // An empty list means that nothing needs fetching. Like the size query, this may hash files
    // and remove a damaged one.
    co_return (co_await checking).empty();
}

Task<bool> Addressables::ClearDependencyCacheAsync(std::vector<std::string> keys) {
    Task<void> ready = EnsureInitialized();
    co_await ready;
    bool cleared = true;
    for (const int index : Content().catalog.BundlesOf(EntriesOf(keys))) {
        // A bundle that loaded content comes from is kept, and the result is then false although
        // the others are cleared.
        if (InUse(index)) {
            cleared = false;
            continue;
        }
        // The index is closed before its file is deleted, and a later load opens the bundle anew.
        Content().bundles.erase(index);
        std::error_code error;
        // The whole folder of the bundle goes, older versions included. One that is not there is
        // no error, so it counts as cleared.
        const fs::path folder = CacheFolder() / Content().catalog.bundles()[static_cast<std::size_t>(index)].name;
        fs::remove_all(folder, error);
        ForgetVerified(folder);
        cleared = cleared && !error;
    }
    co_return cleared;
}

bool Addressables::ClearCache() {
    // Gathered by name, because CachedBundles lists folders, among them those of bundles the
    // catalogue no longer has.
    std::set<std::string> inUse;
    for (const auto& [key, asset] : Content().loaded) {
        if (asset.bundle >= 0) inUse.insert(Content().catalog.bundles()[static_cast<std::size_t>(asset.bundle)].name);
    }
    bool cleared = true;
    for (const auto& bundle : CachedBundles()) {
        if (inUse.count(bundle.name)) {
            cleared = false;
            continue;
        }
        std::error_code error;
        fs::remove_all(bundle.path, error);
        ForgetVerified(bundle.path);
        cleared = cleared && !error;
    }
    for (auto it = Content().bundles.begin(); it != Content().bundles.end();) {
        // Indexes nobody uses are closed even when their folder could not be deleted; erase
        // returns the next position, which keeps the loop valid.
        it = InUse(it->first) ? std::next(it) : Content().bundles.erase(it);
    }
    return cleared;
}

bool Addressables::RemoveCachedFolder(const fs::path& folder, std::string* error) {
    const auto refuse = [&](const std::string& why) {
        if (error) *error = "Addressables: the folder " + folder.string() + " is not removed: " + why;
        return false;
    };
    std::error_code code;
    // A path that does not exist gives false without a message, unlike a refusal. A dangling link
    // still counts as existing.
    if (!fs::exists(fs::symlink_status(folder, code))) return false;
    // Links resolved, so neither ".." nor a link can lead the removal out of the cache.
    const fs::path root = fs::weakly_canonical(CacheFolder(), code);
    const fs::path target = fs::weakly_canonical(folder, code);
    if (code) return refuse(code.message());
    // With the cache at "/c", the folder "/c/pack" gives "pack" and goes on, "/d" gives "../d" and
    // is refused, and so is "/c" itself, which gives ".".
    const fs::path inside = target.lexically_relative(root);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return refuse("it is not inside the cache folder " + root.string());
    for (const auto& [key, asset] : Content().loaded) {
        if (asset.bundle < 0) continue;
        const fs::path bundleFolder = fs::weakly_canonical(BundleFile(Content().catalog.bundles()[static_cast<std::size_t>(asset.bundle)]).parent_path(), code);
        // Not beginning with ".." means that the bundle's folder is the target or lies below it,
        // so removing the target would take a file in use.
        const fs::path relative = bundleFolder.lexically_relative(target);
        if (!relative.empty() && *relative.begin() != "..") return refuse("the content '" + key + "' in use comes from it");
    }
    for (auto it = Content().bundles.begin(); it != Content().bundles.end();) {
        const fs::path relative = fs::weakly_canonical(it->second.bundle.path(), code).lexically_relative(target);
        // Open indexes below the target are closed before their files go; only unused ones can be
        // left after the test above.
        it = !relative.empty() && *relative.begin() != ".." ? Content().bundles.erase(it) : std::next(it);
    }
    fs::remove_all(target, code);
    // Forgotten under both spellings, since `verified` holds paths as the cache folder is written,
    // which may differ from the path with links resolved.
    ForgetVerified(folder);
    ForgetVerified(target);
    if (code) return refuse(code.message());
    return true;
}

bool Addressables::WaitUntilCompleted(const std::function<bool()>& completed, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // Completion is asked before the deadline, so work already finished gives true even with a
    // timeout of 0.
    while (!completed()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Running the pending main-thread work here lets tasks that depend on it finish although
        // the caller blocks. After progress the condition is asked again at once; otherwise a
        // short sleep avoids spinning.
        if (auto runner = MainThreadRunner::Current(); runner && runner->RunPending() > 0) continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Addressables::Reset() { ResetState(); }

}  // namespace engine
