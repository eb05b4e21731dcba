#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/ContentError.h"
#include "engine/serialization/ObjectTree.h"

namespace engine {

class ContentSource;
class GameObject;

// A scene file (`*.scene.json`): root objects and prefab instances, in the prefab files' format
// (see ObjectTreeReader), read and judged once. Main thread only.
class SceneFile {
public:
    static constexpr std::string_view Extension = ".scene.json";

    // The scene of a file's text; none when it holds any error (all of them in `errors`).
    static std::shared_ptr<const SceneFile> Read(std::string_view text, const std::string& file, ContentSource& source,
                                                 const std::vector<std::string>& loading, ContentErrors& errors);

    explicit SceneFile(std::shared_ptr<const ObjectTree> tree) : _tree(std::move(tree)) {}

    const std::string& file() const { return _tree->file; }
    const ObjectTree& tree() const { return *_tree; }

    // Builds the roots where new roots go: into the scene being loaded, when a scene builder
    // calls it. Answers them in file order.
    std::vector<GameObject*> Build() const { return _tree->Build(nullptr); }

private:
    std::shared_ptr<const ObjectTree> _tree;
};

}  // namespace engine
