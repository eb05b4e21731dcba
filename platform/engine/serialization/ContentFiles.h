#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/serialization/ContentError.h"

namespace engine {

class PrefabFile;
class SceneFile;
struct AssetRef;

// The prefab and scene files of the content folder: prefabs under Resources by resource path
// ("Lesson/Boards/TapBoard" is Resources/Lesson/Boards/TapBoard.prefab.json), scenes under
// Scenes by name ("Lesson" is Scenes/Lesson.scene.json). Each file is read and judged once per
// run (a StaticState reset forgets them); one that cannot be honoured has its errors logged
// once and gives nothing. Main thread only.
class ContentFiles {
public:
    ContentFiles() = delete;

    // The prefab at a resource path; none when there is no such file or it cannot be honoured
    // (its errors then also go to `errors`).
    static std::shared_ptr<const PrefabFile> LoadPrefab(const std::string& resourcePath, ContentErrors* errors = nullptr);
    // The scene of that name; none when there is no such file or it cannot be honoured.
    static std::shared_ptr<const SceneFile> LoadScene(const std::string& name, ContentErrors* errors = nullptr);
    static bool HasPrefab(const std::string& resourcePath);
    static bool HasScene(const std::string& name);
    // The folder of the scene files: the content folder's Scenes.
    static std::filesystem::path ScenesRoot();

    // Whether an asset a field names is there: a resource any file or prefab file of Resources
    // stands for, or an address the address check knows. False with the reason otherwise.
    static bool CheckAsset(const AssetRef& asset, std::string& error);
    // Judges addresses: the content catalogue's, once one is loaded (the addressables module
    // sets it). Without one an address cannot be honoured.
    using AddressCheck = bool (*)(const std::string& key, std::string& error);
    static void SetAddressCheck(AddressCheck check);

    // Makes Resources::LoadPrefab find the prefab files, and SceneManager the scene files,
    // beside their registered builders (which keep their names first).
    static void Install();
    // Forgets every file read.
    static void Clear();
};

}  // namespace engine
