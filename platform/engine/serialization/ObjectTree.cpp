/*
 * Builds live objects from an ObjectTree, which stays unchanged and can be built from again. The
 * work goes in passes: objects first, then components, then field values, since a reference in a
 * field may point at an object or component that stands later in the lists. The three passes share
 * index-aligned vectors, in which a record's index is also the place of its live counterpart.
 * Roots are held inactive through all of this and get their own flags as the last step.
 */
#include "engine/serialization/ObjectTree.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/FieldReader.h"

namespace engine {
namespace {

// References resolved to the objects and components just built.
class BuiltObjects final : public ReferenceResolver {
public:
    // Keeps references to the two vectors, not copies, so both must outlive the resolver and be
    // filled before the first field is read.
    BuiltObjects(const ObjectTree& tree, const std::vector<GameObject*>& objects, const std::vector<Component*>& components)
        : _tree(tree), _objects(objects), _components(components) {}

    // Must be set before each value is read: the same id can name different things in the outer
    // file and in a nested prefab.
    void SetScope(int scope) { _scope = scope; }

    bool Resolve(int id, const ReferenceTarget& target, Object*& object, std::string& error) override {
        const auto& scope = _tree.scopes[static_cast<std::size_t>(_scope)];
        const auto it = scope.find(id);
        if (it == scope.end()) {
            error = "no object or component has the id " + std::to_string(id);
            return false;
        }
        const auto index = static_cast<std::size_t>(it->second.index);
        // The kind and type of the target are not compared again here, as the reader did that when
        // it judged the value. An id of an object serves both a GameObject field and a transform
        // field; the target's kind picks which of the two is answered.
        if (it->second.component) {
            object = _components[index];
        } else if (target.kind == ReferenceTarget::Kind::GameObject) {
            object = _objects[index];
        } else {
            object = _objects[index]->transform();
        }
        return true;
    }
    // Asset names were judged when the file loaded.
    bool CheckAsset(const AssetRef&, std::string&) override { return true; }

private:
    const ObjectTree& _tree;
    const std::vector<GameObject*>& _objects;
    const std::vector<Component*>& _components;
    int _scope = 0;
};

void ApplyPose(const ObjectTree::ObjectRecord& record, GameObject& object) {
    Transform* transform = object.transform();
    if (auto* rect = RectTransform::Cast(transform)) {
        rect->SetAnchors(record.anchorMin, record.anchorMax);
        rect->SetPivot(record.pivot);
        rect->SetSizeDelta(record.sizeDelta);
        rect->SetAnchoredPosition3D({record.anchoredPosition.x, record.anchoredPosition.y, record.position.z});
    } else {
        transform->SetLocalPosition(record.position);
    }
    transform->SetLocalRotation(record.rotation);
    transform->SetLocalScale(record.scale);
}

}  // namespace

std::vector<GameObject*> ObjectTree::Build(Transform* parent, const WorldPose* pose) const {
    std::vector<GameObject*> built(objects.size(), nullptr);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ObjectRecord& record = objects[i];
        // The parent's entry in `built` is already filled because records stand parents first. A
        // child listed before its parent would find a null pointer here.
        Transform* under = record.parent >= 0 ? built[static_cast<std::size_t>(record.parent)]->transform() : parent;
        GameObject* object = record.rect ? GameObject::CreateUI(record.name, under) : GameObject::Create(record.name, under);
        // A root waits, inactive, for the whole tree; below it each object takes its own flag.
        object->SetActive(record.parent >= 0 && record.active);
        object->SetLayer(record.layer);
        if (record.tag != "Untagged") object->SetTag(record.tag);
        ApplyPose(record, *object);
        built[i] = object;
    }
    // Sized up front and filled in record order, so that added[i] belongs to components[i] when
    // ids are resolved by index.
    std::vector<Component*> added(components.size(), nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentRecord& record = components[i];
        Component* component = record.type->Add(*built[static_cast<std::size_t>(record.object)]);
        if (!record.enabled) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(false);
        }
        added[i] = component;
    }
    ContentErrors errors;
    BuiltObjects resolver(*this, built, added);
    FieldReader reader(file, errors, resolver);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentRecord& record = components[i];
        reader.SetBase(&record.path);
        for (const FieldValue& value : record.fields) {
            resolver.SetScope(value.scope);
            reader.EnterMember(record.type->fieldName(value.field));
            record.type->ReadField(value.field, *added[i], *value.value, reader);
            reader.Leave();
        }
    }
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const int root : roots) result.push_back(built[static_cast<std::size_t>(root)]);
    // Checked before any root gets its active flag.
    if (!errors.empty()) {
        // The load judged every value; a value refused now is a fault of the engine, and what
        // was built goes before anything wakes.
        Debug::LogError("ObjectTree: " + errors.ToString());
        for (GameObject* root : result) DestroyImmediate(root);
        return {};
    }
    // The pose replaces position and rotation in world space, after the local pose and the parent
    // are in place; the local scale from the record stays.
    for (GameObject* root : result) {
        if (!pose) continue;
        root->transform()->SetPosition(pose->position);
        root->transform()->SetRotation(pose->rotation);
    }
    for (const int root : roots) built[static_cast<std::size_t>(root)]->SetActive(objects[static_cast<std::size_t>(root)].active);
    return result;
}

}  // namespace engine
