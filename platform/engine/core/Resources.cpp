#include "engine/core/Resources.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/diagnostics/Debug.h"
#include "engine/file/FileReader.h"
#include "engine/text/Utf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::map<std::string, Prefab>& Prefabs() {
    static std::map<std::string, Prefab> prefabs;
    return prefabs;
}

Resources::PrefabSource& Source() {
    static Resources::PrefabSource source = nullptr;
    static const StaticStateReset reset("engine::Resources::PrefabSource", [] { source = nullptr; });
    return source;
}

// A file that is there but cannot be read is not a missing resource: that is said, in `error`
// and in the log, so nobody goes looking for a file that exists.
std::shared_ptr<TextAsset> ReadAsset(const std::filesystem::path& file, std::string* error) {
    std::string text;
    std::error_code code;
    if (!FileReader::Read(file, text, nullptr, &code)) {
        const std::string reason = "Resources: '" + file.string() + "' exists but cannot be read: " + code.message();
        Debug::LogError(reason);
        if (error) *error = reason;
        return nullptr;
    }
    // A byte-order mark is not part of the text.
    if (text.starts_with(Utf::ByteOrderMark)) text.erase(0, Utf::ByteOrderMark.size());
    return std::make_shared<TextAsset>(file.stem().string(), std::move(text));
}

// A folder's regular files by stem, each stem's files in name order, listed once and kept while
// the folder's own time stays. Any file added, removed or renamed in it moves that time; a listing
// taken within two seconds of the folder's last change is not kept, since the clock that stamps
// it is coarse and a second change in the same tick would not show. A scene that loads its sound
// lists looks up hundreds of names in a few folders: by stem, each costs a lookup, not a pass
// over the folder.
using FilesByStem = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;

struct FolderListing {
    std::filesystem::file_time_type changed;
    std::shared_ptr<const FilesByStem> files;
};

std::shared_ptr<const FilesByStem> RegularFiles(const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, FolderListing> listings;
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(folder, error);
    if (error) return std::make_shared<const FilesByStem>();
    {
        std::lock_guard lock(mutex);
        const auto it = listings.find(folder);
        if (it != listings.end() && it->second.changed == changed) return it->second.files;
    }
    auto listed = std::make_shared<FilesByStem>();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) (*listed)[entry.path().stem().string()].push_back(entry.path());
    }
    for (auto& [stem, paths] : *listed) std::sort(paths.begin(), paths.end());
    std::shared_ptr<const FilesByStem> files = std::move(listed);
    const bool settled = std::filesystem::file_time_type::clock::now() - changed > std::chrono::seconds(2);
    std::lock_guard lock(mutex);
    if (settled) {
        listings.insert_or_assign(folder, FolderListing{changed, files});
    } else {
        listings.erase(folder);
    }
    return files;
}

Task<std::shared_ptr<TextAsset>> LoadTextNextFrame(std::string path) {
    co_await NextFrame();
    co_return Resources::LoadText(path);
}

}  // namespace

std::filesystem::path Resources::Root() {
    auto* runtime = Runtime::Current();
    return runtime ? runtime->options().contentPath / "Resources" : std::filesystem::path("Resources");
}

std::filesystem::path Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    if (!Resources::IsSafePath(path)) {
        Debug::LogError("Resources: refused the path '" + path + "'");
        return {};
    }
    const std::filesystem::path wanted = Root() / path;
    const auto folder = wanted.parent_path();
    const auto stem = wanted.filename().string();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return {};
    const auto files = RegularFiles(folder);
    const auto it = files->find(stem);
    if (it == files->end()) return {};
    for (const auto& file : it->second) {
        if (extensions.empty() || std::find(extensions.begin(), extensions.end(), file.extension().string()) != extensions.end())
            return file;
    }
    return {};
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path, std::string* error) {
    if (error) error->clear();
    if (!Resources::IsSafePath(path)) {
        Debug::LogError("Resources: refused the path '" + path + "'");
        if (error) *error = "the path climbs out of the resource folder";
        return nullptr;
    }
    const auto file = FindFile(path);
    return file.empty() ? nullptr : ReadAsset(file, error);
}

Task<std::shared_ptr<TextAsset>> Resources::LoadTextAsync(std::string path) {
    if (!Runtime::Current()) return Task<std::shared_ptr<TextAsset>>::FromResult(LoadText(path));
    return LoadTextNextFrame(std::move(path));
}

std::vector<std::shared_ptr<TextAsset>> Resources::LoadAllText(const std::string& folder) {
    std::vector<std::shared_ptr<TextAsset>> assets;
    if (!folder.empty() && !Resources::IsSafePath(folder)) return assets;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (auto asset = ReadAsset(file, nullptr)) assets.push_back(std::move(asset));
    }
    return assets;
}

void Resources::RegisterPrefab(const std::string& pathOrTypeName, Prefab::Builder builder) {
    Prefabs().insert_or_assign(pathOrTypeName, Prefab(pathOrTypeName, std::move(builder)));
}

const Prefab* Resources::LoadPrefab(const std::string& pathOrTypeName) {
    auto it = Prefabs().find(pathOrTypeName);
    if (it != Prefabs().end()) return &it->second;
    return Source() ? Source()(pathOrTypeName) : nullptr;
}

bool Resources::IsPrefabRegistered(const std::string& pathOrTypeName) { return Prefabs().count(pathOrTypeName) != 0; }

void Resources::SetPrefabSource(PrefabSource source) { Source() = source; }

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::vector<std::string> Resources::PrefabPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, prefab] : Prefabs()) paths.push_back(path);
    return paths;
}

void Resources::ClearPrefabs() { Prefabs().clear(); }

GameObject* Prefab::Instantiate(Transform* parent) const {
    GameObject* root = nullptr;
    CatchAndLog([&] { root = _builder ? _builder(parent) : nullptr; });
    if (!root) {
        Debug::LogError("Prefab '" + _path + "' built nothing.");
        return nullptr;
    }
    root->SetName(root->name() + "(Clone)");
    return root;
}

}  // namespace engine
