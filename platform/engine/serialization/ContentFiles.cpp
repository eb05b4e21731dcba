/*
 * Loads prefab and scene files on first request and keeps the outcome, failures and missing files
 * included, in one static State. A prefab request goes through LoadPrefabEntry to
 * PrefabFile::Read; nested prefabs come back through ResourceContent::FindPrefab into the same
 * cache, carrying the chain of files being read so that a cycle is noticed. Install hooks
 * PrefabSource and SceneSource into Resources and SceneManager, which turn loaded files into
 * builders. Clear and the static state reset drop the whole State, the address check too, so
 * SetAddressCheck has to be called again after either.
 */
#include "engine/serialization/ContentFiles.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/AssetRef.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/ObjectTreeReader.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"

namespace engine {
namespace {

// What one load came to. An entry without a file is kept as well, so a missing or failed file is
// not tried again until the State is dropped.
template <class File>
struct Entry {
    std::shared_ptr<const File> file;  // none: missing, or failed
    ContentErrors errors;
    // Tells a file that is there but failed (true, no `file`) from a missing one (false);
    // FindPrefab words its error by it.
    bool exists = false;
    bool logged = false;
};

// PrefabSource hands out pointers into `builders`, and loaders return references to entries;
// std::map keeps both valid while other entries are added.
struct State {
    std::map<std::string, Entry<PrefabFile>> prefabs;
    std::map<std::string, Entry<SceneFile>> scenes;
    // The Prefab records Resources::LoadPrefab hands out, by resource path.
    std::map<std::string, Prefab> builders;
    ContentFiles::AddressCheck addressCheck = nullptr;
};

// The reset replaces the contents in place: a reference to the State survives it, a reference to
// an entry does not.
State& Files() {
    static State state;
    static const StaticStateReset reset("engine::ContentFiles", [] { Files() = State(); });
    return state;
}

// Empty without a current Runtime; paths built on it are then relative to the working directory.
std::filesystem::path ContentRoot() {
    auto* runtime = Runtime::Current();
    return runtime ? runtime->options().contentPath : std::filesystem::path();
}

// How a file is named in messages: its path in the content folder.
std::string DisplayName(const std::filesystem::path& file) {
    // The error_code overload keeps a failure from throwing; the full path then serves as the
    // name.
    std::error_code error;
    auto relative = std::filesystem::relative(file, ContentRoot(), error);
    return error || relative.empty() ? file.string() : relative.generic_string();
}

std::filesystem::path PrefabPath(const std::string& resourcePath) {
    return Resources::Root() / (resourcePath + std::string(PrefabFile::Extension));
}

// A path that cannot be examined counts as no file instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A missing file has no errors of its own, so it is never logged here, and a cached failure is
// logged at its first direct request only.
void LogOnce(auto& entry) {
    if (entry.logged || entry.errors.empty()) return;
    entry.logged = true;
    Debug::LogError("ContentFiles: " + std::to_string(entry.errors.count()) + " error(s); nothing of it is built:\n" +
                    entry.errors.ToString());
}

// The built-in resources as the source of nested prefabs and assets.
class ResourceContent final : public ContentSource {
public:
    std::shared_ptr<const PrefabFile> FindPrefab(const std::string& path, const std::vector<std::string>& loading,
                                                 ContentErrors& errors, std::string& error) override;
    bool CheckAsset(const AssetRef& asset, std::string& error) override { return ContentFiles::CheckAsset(asset, error); }
};

// `loading` names the files whose reading is under way, outermost first; it is empty for a direct
// request.
Entry<PrefabFile>& LoadPrefabEntry(const std::string& resourcePath, const std::vector<std::string>& loading) {
    auto& prefabs = Files().prefabs;
    if (auto it = prefabs.find(resourcePath); it != prefabs.end()) return it->second;
    Entry<PrefabFile> entry;
    const auto path = PrefabPath(resourcePath);
    // An unsafe path ends up cached just like a missing file: `exists` false and no errors.
    if (Resources::IsSafePath(resourcePath) && IsFile(path)) {
        entry.exists = true;
        const std::string name = DisplayName(path);
        std::string text;
        if (ObjectTreeReader::ReadText(path, name, text, entry.errors)) {
            // The file adds itself to the chain before it is read, so a prefab that nests itself
            // is caught as well.
            auto chain = loading;
            chain.push_back(name);
            ResourceContent source;
            entry.file = PrefabFile::Read(text, name, source, chain, entry.errors);
        }
    }
    // Inserted only after the read, which may have come back here and added entries for nested
    // prefabs. Until then the file has no entry, so the cache alone cannot stop a cycle.
    return prefabs.insert_or_assign(resourcePath, std::move(entry)).first->second;
}

std::shared_ptr<const PrefabFile> ResourceContent::FindPrefab(const std::string& path, const std::vector<std::string>& loading,
                                                              ContentErrors& errors, std::string& error) {
    if (!Resources::IsSafePath(path)) {
        error = "not a resource path";
        return nullptr;
    }
    const std::string name = DisplayName(PrefabPath(path));
    // Must come before LoadPrefabEntry, which would read a file still in progress again without
    // end. If a nests b and b nests a, `loading` is [a, b] and the message ends in "a → b → a".
    if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
        error = "a cycle of nested prefabs:";
        for (const auto& file : loading) error += " " + file + " →";
        error += " " + name;
        return nullptr;
    }
    auto& entry = LoadPrefabEntry(path, loading);
    if (!entry.exists) {
        error = "there is no file " + name;
    } else if (!entry.file) {
        // The nested file's own errors go along, so the outer file's report shows the cause.
        error = "it cannot be honoured";
        errors.Append(entry.errors);
    }
    return entry.file;
}

// A failure is not kept in `builders`, but LoadPrefab has it cached, so asking again does not read
// the file again.
const Prefab* PrefabSource(const std::string& path) {
    auto& files = Files();
    if (auto it = files.builders.find(path); it != files.builders.end()) return &it->second;
    auto file = ContentFiles::LoadPrefab(path);
    if (!file) return nullptr;
    // The lambda shares ownership of the file, so a copy of the builder works even after the cache
    // is cleared.
    auto made = files.builders.emplace(path, Prefab(path, [file](Transform* parent) { return file->Build(parent); }));
    return &made.first->second;
}

SceneManager::Builder SceneSource(const std::string& name) {
    auto scene = ContentFiles::LoadScene(name);
    // An empty builder stands for no such scene, or one that failed.
    if (!scene) return {};
    return [scene](Scene) { scene->Build(); };
}

}  // namespace

std::shared_ptr<const PrefabFile> ContentFiles::LoadPrefab(const std::string& resourcePath, ContentErrors* errors) {
    auto& entry = LoadPrefabEntry(resourcePath, {});
    // Logging happens here and not in LoadPrefabEntry, so a failed nested prefab is first reported
    // within the file that nests it.
    LogOnce(entry);
    // Done on cached results too: each caller gets the errors, though the log shows them once.
    if (errors) errors->Append(entry.errors);
    return entry.file;
}

std::shared_ptr<const SceneFile> ContentFiles::LoadScene(const std::string& name, ContentErrors* errors) {
    auto& scenes = Files().scenes;
    auto it = scenes.find(name);
    if (it == scenes.end()) {
        Entry<SceneFile> entry;
        const auto path = ScenesRoot() / (name + std::string(SceneFile::Extension));
        if (Resources::IsSafePath(name) && IsFile(path)) {
            entry.exists = true;
            const std::string file = DisplayName(path);
            std::string text;
            if (ObjectTreeReader::ReadText(path, file, text, entry.errors)) {
                ResourceContent source;
                // The chain starts with the scene file itself; its nested prefabs are added behind
                // it.
                entry.file = SceneFile::Read(text, file, source, {file}, entry.errors);
            }
        }
        it = scenes.insert_or_assign(name, std::move(entry)).first;
    }
    LogOnce(it->second);
    if (errors) errors->Append(it->second.errors);
    return it->second.file;
}

bool ContentFiles::HasPrefab(const std::string& resourcePath) {
    return Resources::IsSafePath(resourcePath) && IsFile(PrefabPath(resourcePath));
}

bool ContentFiles::HasScene(const std::string& name) {
    return Resources::IsSafePath(name) && IsFile(ScenesRoot() / (name + std::string(SceneFile::Extension)));
}

std::filesystem::path ContentFiles::ScenesRoot() { return ContentRoot() / "Scenes"; }

bool ContentFiles::CheckAsset(const AssetRef& asset, std::string& error) {
    switch (asset.source) {
        case AssetRef::Source::None:
            // A field that names no asset is valid.
            return true;
        case AssetRef::Source::Resource:
            if (!Resources::IsSafePath(asset.path)) {
                error = "the resource path '" + asset.path + "' climbs out of the resource folder";
                return false;
            }
            // Any one of three will do: a prefab file, a prefab registered in code, or another
            // file of the resource folder.
            if (HasPrefab(asset.path) || Resources::IsPrefabRegistered(asset.path) || !Resources::FindFile(asset.path).empty()) {
                return true;
            }
            error = "there is no resource '" + asset.path + "'";
            return false;
        case AssetRef::Source::Address:
            if (!Files().addressCheck) {
                error = "the address '" + asset.path + "' cannot be judged: no content catalogue is loaded";
                return false;
            }
            return Files().addressCheck(asset.path, error);
    }
    return false;
}

void ContentFiles::SetAddressCheck(AddressCheck check) { Files().addressCheck = check; }

void ContentFiles::Install() {
    Resources::SetPrefabSource(&PrefabSource);
    SceneManager::SetSceneSource(&SceneSource);
}

// Destroys the Prefab records PrefabSource returned pointers to, so such a pointer must not be
// used after this call.
void ContentFiles::Clear() { Files() = State(); }

}  // namespace engine
