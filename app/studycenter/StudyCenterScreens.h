#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/math/Vector2.h"

namespace TB::QL {

// The study center's screens are laid out in prefab files under content/Resources/StudyCenter/;
// the code makes one under its parent and finds the parts it drives by path. A missing file or
// part is logged with the file and the path, and the screen is not made. Main thread only.
class StudyCenterScreen {
public:
    static constexpr const char* Folder = "StudyCenter/";

    // The file `name` made under `parent`, its root keeping the file's own name.
    StudyCenterScreen(const std::string& name, engine::Transform* parent);

    bool ok() const { return _root != nullptr && !_failed; }
    engine::GameObject* root() const { return _root; }
    // The object at `path` under the root (the root itself for an empty path).
    engine::Transform* Node(const std::string& path);
    template <class T>
    T* Get(const std::string& path) {
        engine::Transform* node = Node(path);
        T* component = node ? node->gameObject()->GetComponent<T>() : nullptr;
        if (node && !component) Missing(path + " (no " + engine::ShortTypeName(typeid(T)) + ")");
        return component;
    }
    template <class T>
    T* Add(const std::string& path = "") {
        engine::Transform* node = Node(path);
        return node ? node->gameObject()->AddComponent<T>() : nullptr;
    }
    // Destroys what was made when a part is missing; the root, or null.
    engine::GameObject* Finish();

    // One item of a list (a character, a chapter) from the file `file`: named `name`, placed at
    // `position` from its anchors, its "Text" reading `text`; null when the file lacks either.
    static engine::GameObject* PlaceItem(const std::string& file, const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, const std::string& text);

private:
    void Missing(const std::string& what);
    std::string _name;
    engine::GameObject* _root = nullptr;
    bool _failed = false;
};

}  // namespace TB::QL
