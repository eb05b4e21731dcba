#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Task.h"
#include "engine/core/TextAsset.h"

namespace engine {

// Built-in resources by path without extension ("TBBase/Language/en"), read from the content
// folder's Resources/, and prefabs registered by resource path or type name.
class Resources {
public:
    // Empty when no file matches; paths that climb out of the folder are refused. A file that
    // matches but cannot be read is logged as such and named in `error` (empty when the
    // resource is simply missing).
    static std::shared_ptr<TextAsset> LoadText(const std::string& path, std::string* error = nullptr);
    // LoadText on a later frame: the file is read on the main thread in the next frame, so the
    // frame that asks is never held up by the read. The task's result is empty when no file
    // matches. Outside a running Runtime there are no frames, and the task is complete at once.
    static Task<std::shared_ptr<TextAsset>> LoadTextAsync(std::string path);
    // Every text resource directly in a folder, sorted by name.
    static std::vector<std::shared_ptr<TextAsset>> LoadAllText(const std::string& folder);
    // The file a resource path names (its stem matched, the first in name order), limited to
    // the given extensions (".wav") when any are given; empty when none matches. Paths that
    // climb out of the folder are refused with a log line. For modules that read other kinds
    // of resource (audio clips) themselves.
    static std::filesystem::path FindFile(const std::string& path, const std::vector<std::string>& extensions = {});

    static void RegisterPrefab(const std::string& pathOrTypeName, Prefab::Builder builder);
    // A registered builder, else the prefab file of that resource path through the prefab
    // source (see SetPrefabSource); none when neither has it.
    static const Prefab* LoadPrefab(const std::string& pathOrTypeName);
    // Every registered prefab's path or type name, sorted.
    static std::vector<std::string> PrefabPaths();
    // A builder registered under that name (prefab files not counted).
    static bool IsPrefabRegistered(const std::string& pathOrTypeName);
    static void ClearPrefabs();

    // Where prefabs that are not registered come from: the prefab files, read by the
    // serialization module, which sets this when the engine's types are registered. The source
    // answers none for a path it has no prefab for; a StaticState reset takes it away.
    using PrefabSource = const Prefab* (*)(const std::string& path);
    static void SetPrefabSource(PrefabSource source);

    // A resource path is relative and never climbs out of the folder.
    static bool IsSafePath(const std::string& path);

    // The Resources folder of the running content.
    static std::filesystem::path Root();
};

}  // namespace engine
