/*
 * Turns prefab text into a shared read-only tree in two steps, parse then check, and makes objects
 * from that tree on request; a failure in either step yields null.
 */
#include "engine/serialization/PrefabFile.h"

#include "engine/core/GameObject.h"
#include "engine/serialization/ObjectTreeReader.h"

namespace engine {

std::shared_ptr<const PrefabFile> PrefabFile::Read(std::string_view text, const std::string& file, ContentSource& source,
                                                   const std::vector<std::string>& loading, ContentErrors& errors) {
    auto document = ObjectTreeReader::Parse(text, file, errors);
    if (!document) return nullptr;
    auto tree = ObjectTreeReader::Read(std::move(document), file, ObjectTreeReader::Kind::Prefab, source, loading, errors);
    // A null tree must stop here, because the accessors and Build dereference _tree without
    // checking it.
    return tree ? std::make_shared<const PrefabFile>(std::move(tree)) : nullptr;
}

GameObject* PrefabFile::Build(Transform* parent) const {
    const auto roots = _tree->Build(parent);
    // An empty build becomes null, which Instantiate tests before renaming.
    return roots.empty() ? nullptr : roots.front();
}

GameObject* PrefabFile::Instantiate(Transform* parent) const {
    GameObject* root = Build(parent);
    if (root) root->SetName(root->name() + "(Clone)");
    return root;
}

GameObject* PrefabFile::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    const ObjectTree::WorldPose pose{position, rotation};
    // Build(parent) cannot carry a pose, so this overload calls the tree directly and repeats the
    // empty check and suffix; keep both overloads in step.
    const auto roots = _tree->Build(parent, &pose);
    if (roots.empty()) return nullptr;
    roots.front()->SetName(roots.front()->name() + "(Clone)");
    return roots.front();
}

}  // namespace engine
