#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/ContentError.h"
#include "engine/serialization/ObjectTree.h"

namespace engine {

class ContentSource;
class GameObject;
class Transform;

// A prefab file (`*.prefab.json`, see ObjectTreeReader for the format), read and judged once:
// every instance is built from the checked tree it keeps, without reading the file again.
// Main thread only.
class PrefabFile {
public:
    static constexpr std::string_view Extension = ".prefab.json";

    // The prefab of a file's text; none when it holds any error (all of them in `errors`).
    // `file` names it in messages; `loading` names this file and the ones whose reading asked for it.
    static std::shared_ptr<const PrefabFile> Read(std::string_view text, const std::string& file, ContentSource& source,
                                                  const std::vector<std::string>& loading, ContentErrors& errors);

    explicit PrefabFile(std::shared_ptr<const ObjectTree> tree) : _tree(std::move(tree)) {}

    const std::string& file() const { return _tree->file; }
    const ObjectTree& tree() const { return *_tree; }
    int objectCount() const { return static_cast<int>(_tree->objects.size()); }
    int componentCount() const { return static_cast<int>(_tree->components.size()); }

    // A fresh tree under `parent` (none: a root of the active scene) at the root's own local
    // pose, the root named as in the file. No component wakes before all hold their fields.
    GameObject* Build(Transform* parent = nullptr) const;
    // The same, the root named as an instance is ("Board(Clone)").
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // An instance whose root stands at this world position and rotation.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

private:
    std::shared_ptr<const ObjectTree> _tree;
};

}  // namespace engine
