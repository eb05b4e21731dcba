#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ComponentType;
class GameObject;
class Transform;

// The checked, ready-to-build form of a prefab or scene file, its nested prefabs expanded and
// their overrides applied: what a file's load leaves in memory, so that each instance is built
// from it without reading the file again. Every value in it has been judged when the file
// loaded, so building cannot fail on content. Made by ObjectTreeReader; immutable after.
class ObjectTree {
public:
    struct ObjectRecord {
        std::string name;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        int parent = -1;  // the index of its parent object; -1 for a root
        bool rect = false;  // a RectTransform
        Vector3 position;  // local; for a rect transform, the local z only
        Quaternion rotation;
        Vector3 scale = Vector3::one();
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta{100.0f, 100.0f};
        std::string path;  // "/Root/Board": where it stands, for messages
    };
    // A field value the file gives; the others keep the type's defaults.
    struct FieldValue {
        int field = 0;                                 // the field's index in its type
        const nlohmann::ordered_json* value = nullptr;  // in one of `documents`
        int scope = 0;                                 // the id scope its references are read in
    };
    struct ComponentRecord {
        const ComponentType* type = nullptr;
        int object = 0;
        bool enabled = true;
        std::vector<FieldValue> fields;
        std::string path;  // "/Root/Board/TapActivity"
    };
    // What a local id names: an object or a component, by its index.
    struct Target {
        int index = 0;
        bool component = false;
    };
    // The ids of one file's part of the tree (each nested prefab's part has its own).
    using Scope = std::unordered_map<int, Target>;

    // Objects parents first, each object's components in a row, in file order.
    std::vector<ObjectRecord> objects;
    std::vector<ComponentRecord> components;
    std::vector<int> roots;
    std::vector<Scope> scopes;
    // The parsed texts the field values point into, this file's and its nested prefabs'.
    std::vector<std::shared_ptr<const nlohmann::ordered_json>> documents;
    std::string file;

    // Where the roots of a build go in the world, in place of their own local poses.
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
    };

    // Builds every root under `parent` (none: roots of the active scene, or of the scene being
    // built), each inactive until the whole tree holds its components and fields, so that no
    // component wakes before all are in place; then gives each root its own active flag. Answers
    // the roots in file order.
    std::vector<GameObject*> Build(Transform* parent, const WorldPose* pose = nullptr) const;
};

}  // namespace engine
