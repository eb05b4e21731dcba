/*
 * Stores bytes as files in one folder per key and keeps a registry in step with the disk. A write
 * goes to disk first and to the registry only when it succeeded, while a read needs both to agree
 * before it starts. Worker jobs touch just the file and their shared job object; logging, registry
 * updates and callbacks are left to the reply or the calling thread. Instance() initialises the
 * component before handing it out, because the other methods use _registry unchecked.
 */
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "TBFramework/TBBase/Caching/TBBaseCacherLogHelper.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/threading/WorkerPool.h"
#include "engine/text/UriEscape.h"

namespace TB::Base {
namespace {

namespace fs = std::filesystem;
using Log = TBBaseCacherLogHelper;
using KeyedNames = TBBaseCacherRegistry::KeyedNames;

TBBaseCacher* instance = nullptr;
const engine::StaticStateReset reset("TB::Base::TBBaseCacher", [] { instance = nullptr; });

std::string Entry(const std::string& key, const std::string& name) {
    return "\n Cache key: " + key + "\n File name: " + name;
}

// Looks at the entry itself without following links, so a link to a regular file is refused. A
// missing path or a failed query also gives false, since its type is then not regular.
bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

const std::vector<std::string>* NamesOf(const KeyedNames& keyed, const std::string& key) {
    auto it = std::find_if(keyed.begin(), keyed.end(), [&](const auto& entry) { return entry.first == key; });
    return it == keyed.end() ? nullptr : &it->second;
}

}  // namespace

TBBaseCacher* TBBaseCacher::Instance() {
    if (!instance) {
        auto* go = engine::GameObject::Create(CacherName);
        engine::DontDestroyOnLoad(go);
        // Set before Initialize runs, so a call to Instance() from within initialisation would get
        // this object instead of creating a second one.
        instance = go->AddComponent<TBBaseCacher>();
        instance->Initialize();
    }
    return instance;
}

void TBBaseCacher::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string TBBaseCacher::UnescapeFileName(std::string_view fileName) {
    std::string text(fileName);
    // Plus signs go first, so that a plus encoded as %2B survives the decoding: "a+b%2Bc" becomes
    // "a b+c".
    std::replace(text.begin(), text.end(), '+', ' ');
    return engine::UriEscape::UnescapeDataString(text);
}

bool TBBaseCacher::IsSafePathPart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    // The explicit length of 3 keeps the NUL in the search set; built from the literal alone, the
    // view would stop before it. Dots inside a longer name are fine: "a..b" passes.
    return part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string TBBaseCacher::GetCacheRootPath() { return (fs::path(engine::Application::persistentDataPath()) / CacherName).string(); }

std::string TBBaseCacher::GetCachePath(const std::string& cacheKey) {
    if (!IsSafePathPart(cacheKey)) return {};
    return (fs::path(GetCacheRootPath()) / cacheKey).string();
}

std::string TBBaseCacher::GetCacheFilePath(const std::string& cacheKey, const std::string& fileName) {
    const std::string name = UnescapeFileName(fileName);
    // Checked after decoding, because "..%2Fx" holds no separator until it becomes "../x". The key
    // is not decoded and is checked as given. Key "k" with "my+song.mp3" ends in k/my
    // song.mp3.tbc.
    if (!IsSafePathPart(cacheKey) || !IsSafePathPart(name)) return {};
    return (fs::path(GetCacheRootPath()) / cacheKey / (name + CacheFileExtension)).string();
}

void TBBaseCacher::Initialize() {
    Log::Log("Initializing");
    _registry = &TBBaseCacherRegistry::Instance();
    std::string unreadable;
    if (_registry->LoadRegistry(&unreadable)) {
        Log::Log("Cleaning up and sanity check");
        // Outdated entries go before the scan, so their files are already deleted when
        // ReadCacheContent lists the disk; otherwise RegisterMissingCacheContent would bring them
        // back as new entries.
        ClearOutdatedCacheContent();
        const auto found = ReadCacheContent();
        ClearRegistryDirtyEntries(found);
        RegisterMissingCacheContent(found);
        return;
    }
    if (!unreadable.empty()) SetRegistryAside(unreadable);
    Log::Log("Rebuilding registry");
    for (const auto& [key, names] : ReadCacheContent()) _registry->UpdateEntry(key, names);
}

void TBBaseCacher::SetRegistryAside(const std::string& text) {
    // Kept for whoever wants to see what went wrong, never over an earlier one; never read back.
    fs::path aside;
    std::string error;
    if (engine::AtomicFile::WriteAside(fs::path(engine::Application::persistentDataPath()) / CorruptRegistryFileName, "",
                                       text, &aside, &error)) {
        Log::Log("The unreadable registry was set aside in " + aside.string());
    } else {
        Log::LogError("Unable to set the unreadable registry aside: " + error);
    }
}

void TBBaseCacher::ClearOutdatedCacheContent() {
    Log::Log("Removing outdated files");
    // The registry returns the entries it dropped, and their files are deleted from that list. A
    // file that cannot be deleted is found by the scan that follows and registered again.
    for (const auto& [key, names] : _registry->ClearOutdatedEntries()) {
        for (const auto& name : names) RemoveFileFromCache(key, name);
    }
}

KeyedNames TBBaseCacher::ReadCacheContent() {
    Log::Log("Reading cache content");
    KeyedNames found;
    const fs::path root = GetCacheRootPath();
    std::error_code error;
    if (!fs::is_directory(root, error)) return found;
    // Collected first, so that empty folders are removed below without changing a directory that
    // is still being iterated.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root, error)) {
        // A link could lead anywhere; only real folders are the cache's.
        if (entry.symlink_status(error).type() == fs::file_type::directory) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder, error)) {
            // Files with another extension and links are passed over. stem() strips just the last
            // extension, so "song.mp3.tbc" gives back "song.mp3".
            if (file.path().extension() != CacheFileExtension || !IsPlainFile(file.path())) continue;
            const std::string name = UnescapeFileName(file.path().stem().string());
            if (IsSafePathPart(name)) names.push_back(name);
        }
        const std::string key = folder.filename().string();
        if (names.empty()) {
            std::error_code removeError;
            // fs::remove deletes a directory only when it is empty, so a folder that still holds
            // files passed over above stays, with a log line.
            if (!fs::remove(folder, removeError) || removeError) {
                Log::Log("Unable to remove an empty directory from the cache content. Directory name: " + key);
            }
            continue;
        }
        std::sort(names.begin(), names.end());
        found.emplace_back(key, std::move(names));
    }
    if (TBLogger::IsEnabled()) TBLogger::Log(Log::CacherLogName, Log::Dump("Following cache content was found", found));
    return found;
}

// Collects the registered names that the scan did not find and removes them in one call. With k
// holding a and b in the registry and just b on disk, a is dropped; a key without a folder loses
// all its names.
void TBBaseCacher::ClearRegistryDirtyEntries(const KeyedNames& found) {
    Log::Log("Removing dirty registry entries");
    KeyedNames dirty;
    for (const auto& key : _registry->GetRegisteredCacheKeys()) {
        const auto* present = NamesOf(found, key);
        std::vector<std::string> missing;
        for (const auto& name : _registry->GetRegisteredFileNames(key)) {
            if (!present || std::find(present->begin(), present->end(), name) == present->end()) missing.push_back(name);
        }
        if (!missing.empty()) dirty.emplace_back(key, std::move(missing));
    }
    if (dirty.empty()) return;
    if (TBLogger::IsEnabled()) TBLogger::Log(Log::CacherLogName, Log::Dump("Registry dirty entries", dirty));
    _registry->RemoveEntry(dirty);
}

void TBBaseCacher::RegisterMissingCacheContent(const KeyedNames& found) {
    KeyedNames missing;
    if (_registry->IsEntryRegistered(found, missing)) return;
    if (TBLogger::IsEnabled()) TBLogger::Log(Log::CacherLogName, Log::Dump("Registering missing entries", missing));
    _registry->UpdateEntry(missing);
}

bool TBBaseCacher::WriteToCache(const std::string& cacheKey, const std::string& fileName, std::string_view bytes) {
    Log::Log("Writing to cache." + Entry(cacheKey, fileName) + "\n Bytes: " + std::to_string(bytes.size()));
    if (!WriteFileToCache(cacheKey, fileName, bytes)) return false;
    // Registered only after the file is in place, and under the unescaped name, which is the form
    // IsCached looks up and the scan reports.
    _registry->UpdateEntry(cacheKey, UnescapeFileName(fileName));
    return true;
}

namespace {

// What writing one cache file did; nothing here logs, so a worker can do it.
struct CacheFileWrite {
    bool replaced = false;
    bool written = false;
    std::string reason;
};

CacheFileWrite WriteCacheFile(const fs::path& path, std::string_view bytes) {
    CacheFileWrite result;
    std::error_code error;
    // symlink_status sees a link as itself, so a link at this path, even a dangling one, is
    // removed instead of its target.
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found) {
        result.replaced = true;
        fs::remove(path, error);
    }
    result.written = engine::AtomicFile::Write(path, bytes, &result.reason);
    return result;
}

// Logs what a cache file's write did, as the main thread's writes always have.
bool Reported(const std::string& cacheKey, const std::string& fileName, std::size_t size, const CacheFileWrite& write) {
    const std::string count = std::to_string(size);
    if (write.replaced) Log::Log("Deleting previously cached file." + Entry(cacheKey, fileName) + "\n Bytes: " + count);
    if (!write.written) {
        Log::LogError("Unable to write a file to cache." + Entry(cacheKey, fileName) + "\n Bytes: " + count + "\n " + write.reason);
    }
    return write.written;
}

}  // namespace

bool TBBaseCacher::WriteFileToCache(const std::string& cacheKey, const std::string& fileName, std::string_view bytes) {
    const fs::path path = GetCacheFilePath(cacheKey, fileName);
    if (path.empty()) {
        Log::LogError("Refused a cache key or file name that leaves the cache folder." + Entry(cacheKey, fileName));
        return false;
    }
    return Reported(cacheKey, fileName, bytes.size(), WriteCacheFile(path, bytes));
}

void TBBaseCacher::WriteToCacheInBackground(const std::string& cacheKey, const std::string& fileName, std::string bytes,
                                            std::function<void(bool written)> written) {
    Log::Log("Writing to cache." + Entry(cacheKey, fileName) + "\n Bytes: " + std::to_string(bytes.size()));
    const fs::path path = GetCacheFilePath(cacheKey, fileName);
    if (path.empty()) {
        Log::LogError("Refused a cache key or file name that leaves the cache folder." + Entry(cacheKey, fileName));
        if (written) written(false);
        return;
    }
    struct Job {
        std::string bytes;
        // Kept apart from bytes, which the worker empties before the reply logs the size.
        std::size_t size = 0;
        CacheFileWrite result;
    };
    // Shared by both lambdas and this function: the worker fills result, the reply reads it
    // afterwards, and the bytes can still be reached here if nothing was posted.
    auto job = std::make_shared<Job>();
    job->size = bytes.size();
    job->bytes = std::move(bytes);
    auto work = [job, path] {
        job->result = WriteCacheFile(path, job->bytes);
        job->bytes = {};
    };
    // The registry, not this object: the cacher may be gone by the time the write has ended.
    auto reply = [job, cacheKey, fileName, written] {
        const bool ok = Reported(cacheKey, fileName, job->size, job->result);
        if (ok) TBBaseCacherRegistry::Instance().UpdateEntry(cacheKey, UnescapeFileName(fileName));
        if (written) written(ok);
    };
    // A false answer is taken to mean that neither lambda ran, so job still holds the bytes. The
    // outcome is then reported before this method returns.
    if (!engine::WorkerPool::Shared().PostAndReply(std::move(work), std::move(reply))) {
        // No frame loop to answer on: written here, as WriteToCache does.
        const bool ok = Reported(cacheKey, fileName, job->size, WriteCacheFile(path, job->bytes));
        if (ok) _registry->UpdateEntry(cacheKey, UnescapeFileName(fileName));
        if (written) written(ok);
    }
}

bool TBBaseCacher::IsCached(const std::string& cacheKey, const std::string& fileName) {
    const std::string name = UnescapeFileName(fileName);
    const std::string path = GetCacheFilePath(cacheKey, fileName);
    // Both sides must agree: a file whose background write has not been registered yet is not
    // cached, and neither is an entry whose file has since vanished.
    return !path.empty() && _registry->IsEntryRegistered(cacheKey, name) && IsPlainFile(path);
}

bool TBBaseCacher::ReadFromCache(const std::string& cacheKey, const std::string& fileName, ReadCallback callback) {
    Log::Log("Reading from cache." + Entry(cacheKey, fileName));
    if (!IsCached(cacheKey, fileName)) return false;
    const std::string address = "file://" + GetCacheFilePath(cacheKey, fileName);
    _registry->UpdateEntry(cacheKey, UnescapeFileName(fileName));
    struct Read {
        std::string path;
        bool ok = false;
        std::string bytes;
        std::string error;
    };
    auto read = std::make_shared<Read>();
    read->path = GetCacheFilePath(cacheKey, fileName);
    // Runs as the reply when the work was posted and directly below when it was not, so the caller
    // hears back on both paths. That second use is why it is handed over as a copy.
    auto answer = [read, address, callback = std::move(callback)] {
        if (read->ok) {
            Log::Log("Returning a cached file.\n Bytes: " + std::to_string(read->bytes.size()) + "\n File path: " + address);
            if (callback) callback(std::move(read->bytes));
        } else {
            Log::LogError("Error occurred while reading a cached file.\n File path: " + address + "\n Error returned: " +
                          read->error);
            if (callback) callback(std::nullopt);
        }
    };
    auto work = [read] { read->ok = engine::AtomicFile::Read(read->path, read->bytes, &read->error); };
    if (!engine::WorkerPool::Shared().PostAndReply(std::move(work), answer)) {
        // ok is still false here, so answer() logs this text and gives the callback nullopt before
        // the method returns true.
        read->error = "no frame loop to answer on";
        answer();
    }
    return true;
}

bool TBBaseCacher::ReadFromCacheNonAsync(const std::string& cacheKey, const std::string& fileName, std::string& bytes) {
    Log::Log("Reading from cache." + Entry(cacheKey, fileName));
    bytes.clear();
    if (!IsCached(cacheKey, fileName)) return false;
    std::string read;
    if (!engine::AtomicFile::Read(GetCacheFilePath(cacheKey, fileName), read)) return false;
    bytes = std::move(read);
    return true;
}

// The names come from the registry, so the files must go before the key is erased. The key is
// erased even if a file could not be deleted; the scan of a later initialisation registers such a
// file again.
void TBBaseCacher::ClearCache(const std::string& cacheKey) {
    for (const auto& name : _registry->GetRegisteredFileNames(cacheKey)) RemoveFileFromCache(cacheKey, name);
    _registry->EraseRegistryKey(cacheKey);
}

// Touches the disk only. After a direct call the entry stays registered, but IsCached already
// answers false because the file is gone.
bool TBBaseCacher::RemoveFileFromCache(const std::string& cacheKey, const std::string& fileName) {
    Log::Log("Removing a cached file." + Entry(cacheKey, fileName));
    const std::string path = GetCacheFilePath(cacheKey, fileName);
    std::error_code error;
    if (!path.empty()) fs::remove(path, error);  // a missing file counts as removed
    if (path.empty() || error) {
        Log::LogError("Unable to remove a cached file." + Entry(cacheKey, fileName));
        return false;
    }
    return true;
}

void TBBaseCacher::DeleteCacheForKey(const std::string& cacheKey) {
    const std::string path = GetCachePath(cacheKey);
    // An unsafe key yields an empty path and is turned away with the same message, so remove_all
    // never gets an empty path.
    if (!engine::Application::isEditor() || engine::Application::isPlaying() || path.empty()) {
        Log::LogError("DeleteCacheForKey is for the editor outside play mode only." + Entry(cacheKey, ""));
        return;
    }
    std::error_code error;
    fs::remove_all(path, error);
}

void TBBaseCacher::DeleteAllCache() {
    if (!engine::Application::isEditor() || engine::Application::isPlaying()) {
        Log::LogError("DeleteAllCache is for the editor outside play mode only.");
        return;
    }
    std::error_code error;
    fs::remove_all(GetCacheRootPath(), error);
}

void TBBaseCacher::SaveRegistryIfChanged() {
    if (!_registry->IsRegistrySaved()) _registry->SaveRegistry();
}

void TBBaseCacher::OnApplicationPause(bool paused) {
    // Saves on the way into a pause; coming back needs nothing. A mobile system may end a paused
    // app without a quit, so this can be the last chance to save.
    if (!paused) return;
    Log::Log("Application pause, trying to save registry.");
    SaveRegistryIfChanged();
}

void TBBaseCacher::OnApplicationQuit() {
    // Not only at a pause: a run that ends without one would lose its registry changes.
    Log::Log("Application quit, trying to save registry.");
    SaveRegistryIfChanged();
}

}  // namespace TB::Base
