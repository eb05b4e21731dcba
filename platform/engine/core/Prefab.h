#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A registered builder standing in for a prefab: instantiating it builds a fresh object tree.
class Prefab {
public:
    // Builds the tree's root under `parent` (none: a root of the active scene) and answers it.
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab(std::string path, Builder builder) : _path(std::move(path)), _builder(std::move(builder)) {}
    const std::string& path() const { return _path; }

    // Builds a fresh tree; its root's name gets "(Clone)" appended, as instances are named.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string _path;
    Builder _builder;
};

}  // namespace engine
