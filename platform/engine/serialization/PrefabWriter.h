#pragma once

#include <string>
#include <vector>

#include "engine/serialization/ContentError.h"

namespace engine {

class GameObject;

// Writes live object trees as prefab and scene files (the format of ObjectTreeReader), for the
// tools that make content and for tests: every object and component gets a local id in tree
// order, references inside the tree are written as those ids (to anything outside it as none),
// and components are written with every serialised field. A component whose type is not
// registered is left out, each an error in `errors` (so is an enum value without a name).
// Main thread only.
class PrefabWriter {
public:
    PrefabWriter() = delete;

    static std::string WritePrefab(const GameObject& root, ContentErrors& errors, const std::string& file = "(prefab)");
    static std::string WriteScene(const std::vector<GameObject*>& roots, ContentErrors& errors,
                                  const std::string& file = "(scene)");
};

}  // namespace engine
