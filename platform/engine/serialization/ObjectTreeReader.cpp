/*
 * Turns the JSON of a prefab or scene file into a checked ObjectTree, or into errors and a null
 * result. A first walk flattens the nodes into index-linked lists, copies in the trees of nested
 * prefabs and registers local ids, while fields and overrides are queued. The queued fields are
 * judged after the walk, because a reference may name an id that stands later in the file;
 * overrides follow. In those later steps the reader serves as its own reference resolver. The
 * finished tree points into the parsed documents and shares ownership of them.
 */
#include "engine/serialization/ObjectTreeReader.h"

#include <algorithm>
#include <array>
#include <span>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRef.h"
#include "engine/file/FileReader.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/ContentLimits.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/ObjectTree.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/text/Json.h"

namespace engine {
namespace {

using Keys = std::span<const std::string_view>;


constexpr std::array<std::string_view, 9> ObjectKeys = {"id", "name", "active", "layer", "tag",
                                                                "transform", "rectTransform", "components", "children"};
// An instance takes neither "components" nor "children": what lies inside the nested prefab is
// changed through "overrides".
constexpr std::array<std::string_view, 9> InstanceKeys = {"id", "prefab", "name", "active", "layer",
                                                                  "tag", "transform", "rectTransform", "overrides"};
constexpr std::array<std::string_view, 4> ComponentKeys = {"type", "id", "enabled", "fields"};
constexpr std::array<std::string_view, 3> TransformKeys = {"position", "rotation", "scale"};
// There is no "position" here; a rect transform is placed by "anchoredPosition" and its anchors.
constexpr std::array<std::string_view, 7> RectTransformKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                                                       "sizeDelta", "rotation", "scale"};
// The keys that an override may set through the component name "GameObject".
constexpr std::array<std::string_view, 4> GameObjectKeys = {"name", "active", "layer", "tag"};

std::string KeyList(Keys keys) {
    std::string text;
    for (const auto key : keys) {
        if (!text.empty()) text += ", ";
        text += key;
    }
    return text;
}

bool Contains(Keys keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Serves for one file and one call of Read, as the queues, the tree and the limit flag are not
// reset.
class TreeReader final : public ReferenceResolver {
public:
    TreeReader(const std::string& file, ContentSource& source, const std::vector<std::string>& loading, ContentErrors& errors)
        : _file(file), _source(source), _loading(loading), _errors(errors) {
        _tree = std::make_shared<ObjectTree>();
        _tree->file = file;
        _tree->scopes.emplace_back();  // this file's own ids: scope 0
    }

    std::shared_ptr<const ObjectTree> Read(std::shared_ptr<const JsonDocument> document, ObjectTreeReader::Kind kind) {
        // The queued fields and the finished field values are raw pointers into this document, so
        // the tree must hold it for as long as the tree itself lives.
        _tree->documents.push_back(document);
        const JsonDocument& top = *document;
        const std::string rootsKey = kind == ObjectTreeReader::Kind::Prefab ? "root" : "roots";
        if (!top.is_object()) {
            Fail("", "expected an object: {\"" + rootsKey + "\": ...}");
            return nullptr;
        }
        // An unknown key is recorded but does not stop the reading, so one load can report several
        // errors of a file.
        for (const auto& [key, value] : top.items()) {
            if (key != rootsKey) Fail("." + key, "unknown key (a " + std::string(kind == ObjectTreeReader::Kind::Prefab ? "prefab" : "scene") + " file holds \"" + rootsKey + "\")");
        }
        const auto found = top.find(rootsKey);
        if (found == top.end()) {
            Fail("", "\"" + rootsKey + "\" is missing");
        } else if (kind == ObjectTreeReader::Kind::Prefab) {
            // The root's index is noted before it is read, as the next object appended gets
            // exactly this index. Should the node be refused before it is appended, an error has
            // been recorded and the tree is dropped, so the dangling index does no harm.
            _tree->roots.push_back(static_cast<int>(_tree->objects.size()));
            ReadNode(*found, -1, 0, "");
        } else if (!found->is_array()) {
            Fail(".roots", "expected an array of objects");
        } else {
            for (const auto& root : *found) {
                if (TooMuch()) break;
                _tree->roots.push_back(static_cast<int>(_tree->objects.size()));
                ReadNode(root, -1, 0, "");
            }
        }
        // TooMuch is asked once more because the walk tests the limits as it goes on to a next
        // object; components added to the last object are counted here. With an error already
        // present the fields are skipped, since ids may be missing and each reference to them
        // would raise a follow-up error.
        if (_errors.empty() && !TooMuch()) ReadFields();
        // Asks for errors anew, as the limit test or the fields may have just added some.
        if (_errors.empty()) ApplyOverrides();
        if (!_errors.empty()) return nullptr;
        return _tree;
    }

    // --- ReferenceResolver: the judgement of references and asset names of this file ---------

    bool Resolve(int id, const ReferenceTarget& target, Object*& object, std::string& error) override {
        // While a file is checked there is no live object, so success is told by the return value
        // and the object stays null.
        object = nullptr;
        const auto& scope = _tree->scopes[static_cast<std::size_t>(_scope)];
        const auto it = scope.find(id);
        if (it == scope.end()) {
            error = "no object or component has the id " + std::to_string(id);
            return false;
        }
        const ObjectTree::Target& found = it->second;
        const std::string named = "the id " + std::to_string(id);
        // A component field accepts component ids alone, and the other kinds accept object ids
        // alone: a Transform is referred to through the id of its object, not through an id of its
        // own.
        if (target.kind == ReferenceTarget::Kind::Component) {
            if (!found.component) {
                error = named + " is an object (" + ObjectAt(found.index).path + "), not a " + target.name;
                return false;
            }
            const ComponentType& type = *_tree->components[static_cast<std::size_t>(found.index)].type;
            // A target without `fits` accepts a component of any type.
            if (target.fits && !target.fits(type)) {
                error = named + " is a " + type.name() + ", not a " + target.name;
                return false;
            }
            return true;
        }
        if (found.component) {
            error = named + " is a component (" + _tree->components[static_cast<std::size_t>(found.index)].type->name() +
                    "), not a " + target.name;
            return false;
        }
        // A plain Transform target also accepts an object with a RectTransform; the reverse is
        // refused here.
        if (target.kind == ReferenceTarget::Kind::RectTransform && !ObjectAt(found.index).rect) {
            error = named + " is an object without a RectTransform (" + ObjectAt(found.index).path + ")";
            return false;
        }
        return true;
    }

    bool CheckAsset(const AssetRef& asset, std::string& error) override { return _source.CheckAsset(asset, error); }

private:
    // Holds an index and not a pointer to the component, because the component vector can move
    // while the walk still appends to it. The JSON pointer is steady, as the document is not
    // changed.
    struct PendingFields {
        int component;
        const JsonDocument* fields;
    };
    // The objects from `root` up to, not including, `objectsEnd` are those the instance brought
    // in. The range bounds the search for children by name.
    struct PendingOverrides {
        int root;  // the nested root's object index
        int objectsEnd;
        const JsonDocument* overrides;
        std::string path;  // the instance's
    };

    ObjectTree::ObjectRecord& ObjectAt(int index) { return _tree->objects[static_cast<std::size_t>(index)]; }

    void Fail(std::string path, std::string message) { _errors.Add(_file, std::move(path), std::move(message)); }

    // Records the error of a limit once and then stays true, so the loops that ask it unwind
    // without adding the same error again. Both counts include what nested prefabs added. The
    // limit itself is still allowed: the test fails at one above it.
    bool TooMuch() {
        if (_tooMuch) return true;
        if (static_cast<int>(_tree->objects.size()) > ContentLimits::MaxObjects) {
            Fail("", "more than " + std::to_string(ContentLimits::MaxObjects) + " objects, nested prefabs included");
            _tooMuch = true;
        } else if (static_cast<int>(_tree->components.size()) > ContentLimits::MaxComponents) {
            Fail("", "more than " + std::to_string(ContentLimits::MaxComponents) + " components, nested prefabs included");
            _tooMuch = true;
        }
        return _tooMuch;
    }

    // The unknown keys of a node, each an error.
    void CheckKeys(const JsonDocument& node, Keys allowed, const std::string& path) {
        for (const auto& [key, value] : node.items()) {
            if (!Contains(allowed, key)) Fail(path + "." + key, "unknown key (expected one of: " + KeyList(allowed) + ")");
        }
    }

    template <class T>
    bool ReadValue(const JsonDocument& value, T& out, const std::string& path) {
        // Names, flags and poses are plain values, so a reference or an asset name among them is
        // refused by this resolver.
        NoReferences none;
        FieldReader reader(_file, _errors, none);
        // The reader keeps the address of `path`. A temporary passed by the caller is enough, as
        // it lives until the call has returned.
        reader.SetBase(&path);
        return detail::ReadFieldValue(value, out, reader);
    }

    // An id is optional; without one, nothing can refer to the node. The target must already be in
    // the tree, since the message for a duplicate looks up the path of the first holder by its
    // index.
    void RegisterId(const JsonDocument& node, ObjectTree::Target target, const std::string& path) {
        const auto found = node.find("id");
        if (found == node.end()) return;
        int id = 0;
        const std::string idPath = path + ".id";
        if (!ReadValue(*found, id, idPath)) return;
        // Ids start at 1 because FieldWriter writes 0 for a reference to nothing.
        if (id < 1) {
            Fail(idPath, "expected an id of 1 or more");
            return;
        }
        // Scope 0 belongs to the file being read. Ids of nested prefabs stand in scopes of their
        // own, so the same number in both is no duplicate.
        auto& scope = _tree->scopes[0];
        if (const auto it = scope.find(id); it != scope.end()) {
            const std::string& first = it->second.component ? _tree->components[static_cast<std::size_t>(it->second.index)].path
                                                            : ObjectAt(it->second.index).path;
            Fail(idPath, "the id " + std::to_string(id) + " is used twice (first by " + first + ")");
            return;
        }
        scope.emplace(id, target);
    }

    // The object's own name, active flag, layer and tag.
    void ReadObjectKeys(const JsonDocument& node, ObjectTree::ObjectRecord& record, const std::string& path) {
        // A key that is absent leaves the record as it is. That lets the same method fill a fresh
        // object, adjust the root of a nested prefab and apply a single override.
        if (const auto it = node.find("active"); it != node.end()) ReadValue(*it, record.active, path + ".active");
        if (const auto it = node.find("layer"); it != node.end()) {
            // Read into a local first, so that a number outside the range does not reach the
            // record.
            int layer = 0;
            if (ReadValue(*it, layer, path + ".layer")) {
                if (layer < 0 || layer > 31) {
                    Fail(path + ".layer", "expected a layer from 0 to 31");
                } else {
                    record.layer = layer;
                }
            }
        }
        if (const auto it = node.find("tag"); it != node.end()) {
            std::string tag;
            if (ReadValue(*it, tag, path + ".tag")) {
                if (tag.empty()) {
                    Fail(path + ".tag", "expected a tag (\"Untagged\" for none)");
                } else {
                    record.tag = std::move(tag);
                }
            }
        }
    }

    // One key of a transform or rect transform.
    void ReadPoseKey(std::string_view key, const JsonDocument& value, ObjectTree::ObjectRecord& record, const std::string& path) {
        // A key that matches no branch is passed over in silence, so callers test it against the
        // allowed keys beforehand.
        if (key == "position") {
            ReadValue(value, record.position, path);
        } else if (key == "rotation") {
            // The file gives three angles, which are stored as a quaternion. A value that cannot
            // be read leaves the former rotation.
            Vector3 euler;
            if (ReadValue(value, euler, path)) record.rotation = Quaternion::Euler(euler);
        } else if (key == "scale") {
            ReadValue(value, record.scale, path);
        } else if (key == "anchorMin") {
            ReadValue(value, record.anchorMin, path);
        } else if (key == "anchorMax") {
            ReadValue(value, record.anchorMax, path);
        } else if (key == "pivot") {
            ReadValue(value, record.pivot, path);
        } else if (key == "anchoredPosition") {
            ReadValue(value, record.anchoredPosition, path);
        } else if (key == "sizeDelta") {
            ReadValue(value, record.sizeDelta, path);
        }
    }

    // "transform" or "rectTransform"; `keepKind` (an instance's) requires the kind the nested
    // root already has.
    void ReadPose(const JsonDocument& node, ObjectTree::ObjectRecord& record, const std::string& path, bool keepKind) {
        const auto plain = node.find("transform");
        const auto rect = node.find("rectTransform");
        if (plain != node.end() && rect != node.end()) {
            Fail(path, "an object has a transform or a rectTransform, not both");
            return;
        }
        // With neither key, a new object keeps a plain Transform with the default pose, and an
        // instance keeps the pose of the nested root.
        if (plain == node.end() && rect == node.end()) return;
        const bool isRect = rect != node.end();
        // Fields inside the nested prefab may have been judged against the kind of its root, for
        // instance a RectTransform reference, so an instance cannot switch it.
        if (keepKind && isRect != record.rect) {
            Fail(path + (isRect ? ".rectTransform" : ".transform"),
                 std::string("the nested prefab's root has a ") + (record.rect ? "RectTransform: give a rectTransform" : "Transform: give a transform"));
            return;
        }
        record.rect = isRect;
        const JsonDocument& pose = isRect ? *rect : *plain;
        const std::string posePath = path + (isRect ? ".rectTransform" : ".transform");
        if (!pose.is_object()) {
            Fail(posePath, "expected an object");
            return;
        }
        const Keys allowed = isRect ? Keys(RectTransformKeys) : Keys(TransformKeys);
        CheckKeys(pose, allowed, posePath);
        // Keys that CheckKeys has just reported are skipped here; the rest are still read, so
        // their errors show in the same load.
        for (const auto& [key, value] : pose.items()) {
            if (Contains(allowed, key)) ReadPoseKey(key, value, record, posePath + "." + key);
        }
    }

    // An object or a nested prefab's instance, under `parent`.
    void ReadNode(const JsonDocument& node, int parent, int depth, const std::string& parentPath) {
        if (!node.is_object()) {
            Fail(parentPath + "/", "expected an object");
            return;
        }
        // Tested before going down a level, which also bounds the recursion. Roots have depth 0,
        // so a node at exactly the limit is still read.
        if (depth > ContentLimits::MaxTreeDepth) {
            Fail(parentPath, "children nest deeper than " + std::to_string(ContentLimits::MaxTreeDepth) + " levels");
            return;
        }
        // The key "prefab" alone decides that a node is an instance; its other keys are then held
        // to the instance's list.
        if (node.contains("prefab")) {
            ReadInstance(node, parent, depth, parentPath);
            return;
        }
        ObjectTree::ObjectRecord record;
        std::string name;
        const auto nameIt = node.find("name");
        if (nameIt == node.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty()) {
            // A nameless object goes on under the placeholder "?", so that errors in its keys,
            // components and children are reported too. The error recorded here keeps the tree
            // from being handed out.
            record.path = parentPath + "/?";
            Fail(record.path, "expected a \"name\": a text of one character or more");
        } else {
            record.name = nameIt->get<std::string>();
            record.path = parentPath + "/" + record.name;
        }
        record.parent = parent;
        CheckKeys(node, ObjectKeys, record.path);
        ReadObjectKeys(node, record, record.path);
        ReadPose(node, record, record.path, false);
        const int index = static_cast<int>(_tree->objects.size());
        // Appended before its children are read. This gives the order with parents first, on which
        // Build and the depth count in ReadInstance depend.
        _tree->objects.push_back(record);
        RegisterId(node, {index, false}, record.path);
        if (TooMuch()) return;
        const std::string path = record.path;  // the vector may move below

        if (const auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Fail(path + ".components", "expected an array of components");
            } else {
                // The components are read before the children, so those of one object stand
                // together in the list. ReadComponent relies on this when it counts earlier ones
                // of the same type.
                for (std::size_t i = 0; i < it->size(); ++i) ReadComponent((*it)[i], index, path, i);
            }
        }
        if (const auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Fail(path + ".children", "expected an array of objects");
            } else {
                for (const auto& child : *it) {
                    if (TooMuch()) return;
                    ReadNode(child, index, depth + 1, path);
                }
            }
        }
    }

    void ReadComponent(const JsonDocument& node, int object, const std::string& objectPath, std::size_t position) {
        const std::string placeholder = objectPath + ".components[" + std::to_string(position) + "]";
        if (!node.is_object()) {
            Fail(placeholder, "expected a component: {\"type\": ..., \"fields\": {...}}");
            return;
        }
        const auto typeIt = node.find("type");
        if (typeIt == node.end() || !typeIt->is_string()) {
            Fail(placeholder, "expected a \"type\": a registered component type's name");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) {
            Fail(objectPath + "/" + typeName, "unknown component type");
            return;
        }
        // Counts the earlier components of this type on the same object, walking back until
        // another object's component is met. The first is shown as "Tap", the second as "Tap[1]",
        // the third as "Tap[2]", which is also how an override addresses them.
        int sameType = 0;
        for (auto it = _tree->components.rbegin(); it != _tree->components.rend() && it->object == object; ++it) {
            if (it->type == type) ++sameType;
        }
        ObjectTree::ComponentRecord record;
        record.type = type;
        record.object = object;
        record.path = objectPath + "/" + typeName + (sameType > 0 ? "[" + std::to_string(sameType) + "]" : "");
        CheckKeys(node, ComponentKeys, record.path);
        if (const auto it = node.find("enabled"); it != node.end()) {
            // Refused even when the value is true, because for such a type the switch has no
            // meaning.
            if (!type->isBehaviour()) {
                Fail(record.path + ".enabled", type->name() + " is not a behaviour and cannot be switched off");
            } else {
                ReadValue(*it, record.enabled, record.path + ".enabled");
            }
        }
        const int index = static_cast<int>(_tree->components.size());
        const std::string path = record.path;
        _tree->components.push_back(std::move(record));
        RegisterId(node, {index, true}, path);
        if (const auto it = node.find("fields"); it != node.end()) {
            if (!it->is_object()) {
                Fail(path + ".fields", "expected an object of fields");
            } else {
                // The fields wait until the walk is done and the ids of the whole file are known.
                _pendingFields.push_back({index, &*it});
            }
        }
    }

    void ReadInstance(const JsonDocument& node, int parent, int depth, const std::string& parentPath) {
        const auto prefabIt = node.find("prefab");
        std::string name;
        if (const auto it = node.find("name"); it != node.end()) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
                Fail(parentPath + "/?.name", "expected a text of one character or more");
            } else {
                name = it->get<std::string>();
            }
        }
        if (!prefabIt->is_string() || prefabIt->get_ref<const std::string&>().empty()) {
            Fail(parentPath + "/" + (name.empty() ? "?" : name) + ".prefab", "expected a prefab's path");
            return;
        }
        const std::string& prefabPath = prefabIt->get_ref<const std::string&>();
        // A provisional path for errors found before the nested tree is at hand: without a name,
        // "ui/Board" gives "Board". A path without a slash is used whole, as npos + 1 wraps to 0.
        std::string path = parentPath + "/" + (name.empty() ? prefabPath.substr(prefabPath.rfind('/') + 1) : name);
        CheckKeys(node, InstanceKeys, path);
        // `_loading` is the chain of prefabs being loaded, handed on to the source below. Its
        // length is tested before the source is asked for one more.
        if (static_cast<int>(_loading.size()) > ContentLimits::MaxNestingDepth) {
            Fail(path + ".prefab", "prefabs nest deeper than " + std::to_string(ContentLimits::MaxNestingDepth) + " levels");
            return;
        }
        std::string error;
        const auto nested = _source.FindPrefab(prefabPath, _loading, _errors, error);
        if (!nested) {
            Fail(path + ".prefab", "the nested prefab '" + prefabPath + "' cannot be used: " + error);
            return;
        }
        const ObjectTree& inner = nested->tree();
        // From here the path uses the name the root will really have, so that paths in messages
        // match the built objects.
        if (name.empty()) path = parentPath + "/" + inner.objects.front().name;
        // The sizes before copying are the offsets for what follows. If five objects are present,
        // the nested object 0 becomes 5 and its child with parent 0 gets parent 5. They must be
        // taken before the first append.
        const int objectOffset = static_cast<int>(_tree->objects.size());
        const int componentOffset = static_cast<int>(_tree->components.size());
        const int scopeOffset = static_cast<int>(_tree->scopes.size());
        const std::string& innerRootPath = inner.objects.front().path;
        // Swaps the leading root path for the instance's. With the nested root at "/Board" and the
        // instance at "/Root/Left", "/Board/Tile" becomes "/Root/Left/Tile".
        const auto rebase = [&](const std::string& innerPath) { return path + innerPath.substr(innerRootPath.size()); };

        // Depths within the nested tree, worked out in one pass because a parent stands before its
        // children. Added to the depth of the instance they keep the limit for the tree as a
        // whole, though the nested file was within it by itself.
        std::vector<int> depths(inner.objects.size(), 0);
        for (std::size_t i = 0; i < inner.objects.size(); ++i) {
            // A copy, since the nested tree is const and other instances may be made from it.
            ObjectTree::ObjectRecord record = inner.objects[i];
            if (record.parent >= 0) depths[i] = depths[static_cast<std::size_t>(record.parent)] + 1;
            if (depth + depths[i] > ContentLimits::MaxTreeDepth) {
                Fail(path, "children nest deeper than " + std::to_string(ContentLimits::MaxTreeDepth) + " levels");
                return;
            }
            record.parent = record.parent < 0 ? parent : record.parent + objectOffset;
            record.path = rebase(record.path);
            _tree->objects.push_back(std::move(record));
        }
        for (const auto& innerComponent : inner.components) {
            ObjectTree::ComponentRecord record = innerComponent;
            record.object += objectOffset;
            record.path = rebase(record.path);
            // The values keep reading their ids in the scope of the file they came from. If the
            // outer tree has one scope and the nested one two, the nested scopes 0 and 1 become 1
            // and 2. The scopes must then be appended in the same order, as done below.
            for (auto& value : record.fields) value.scope += scopeOffset;
            _tree->components.push_back(std::move(record));
        }
        for (const auto& innerScope : inner.scopes) {
            ObjectTree::Scope scope;
            for (const auto& [id, target] : innerScope) {
                // Objects and components are numbered apart, so each id is shifted by the offset
                // of the list it points into.
                scope.emplace(id, ObjectTree::Target{target.index + (target.component ? componentOffset : objectOffset),
                                                     target.component});
            }
            _tree->scopes.push_back(std::move(scope));
        }
        // The copied field values still point into the nested documents. Sharing ownership keeps
        // these alive even if the nested prefab is released.
        for (const auto& document : inner.documents) _tree->documents.push_back(document);
        if (TooMuch()) return;

        // Taken after the last append to the objects, so the reference stays valid through the
        // lines below, which add none.
        ObjectTree::ObjectRecord& root = ObjectAt(objectOffset);
        if (!name.empty()) root.name = name;
        ReadObjectKeys(node, root, path);
        ReadPose(node, root, path, true);
        // Gives the nested root an id in the outer file. An id it has within its own prefab
        // remains in the nested scope, and both lead to the same object.
        RegisterId(node, {objectOffset, false}, path);
        if (const auto it = node.find("overrides"); it != node.end()) {
            if (!it->is_array()) {
                Fail(path + ".overrides", "expected an array of {\"path\": ..., \"value\": ...}");
            } else {
                // Overrides wait as well, as their values may refer to ids further on in the outer
                // file. The nested prefab's own overrides are already part of the copied tree.
                _pendingOverrides.push_back({objectOffset, static_cast<int>(_tree->objects.size()), &*it, path});
            }
        }
    }

    // The fields of every component of this file, once all its ids are known.
    void ReadFields() {
        FieldReader reader(_file, _errors, *this);
        _scope = 0;
        for (const auto& pending : _pendingFields) {
            auto& record = _tree->components[static_cast<std::size_t>(pending.component)];
            reader.SetBase(&record.path);
            // The visitor is a plain function pointer and cannot capture, so what it needs travels
            // through this struct.
            struct Context {
                ObjectTree::ComponentRecord& record;
                FieldReader& reader;
            } context{record, reader};
            detail::VisitJsonMembers(*pending.fields, &context, [](void* opaque, std::string_view key, const JsonDocument& value) {
                auto& c = *static_cast<Context*>(opaque);
                // The member is entered before the field is looked up, so that an unknown name is
                // reported at its own place. Leave at the end runs for each outcome and keeps the
                // path balanced for the next key.
                c.reader.EnterMember(key);
                const int field = c.record.type->FindField(key);
                if (field < 0) {
                    c.reader.Fail("unknown field (" + c.record.type->name() + " has: " + c.record.type->FieldList() + ")");
                } else if (c.record.type->CheckField(field, value, c.reader)) {
                    // Just the values that pass are kept, by pointer into the document and in file
                    // order. Scope 0 is this file's; it is shifted when this tree is itself nested
                    // in another.
                    c.record.fields.push_back({field, &value, 0});
                }
                c.reader.Leave();
            });
        }
    }

    // A child of `object` by name among the nested objects [first, end).
    int FindChild(int object, std::string_view name, int first, int end) {
        // Names need not be unique among siblings; the first in file order is taken. The name
        // compared is the current one, so a rename by an earlier override counts here.
        for (int i = first; i < end; ++i) {
            const auto& record = ObjectAt(i);
            if (record.parent == object && record.name == name) return i;
        }
        return -1;
    }

    void ApplyOverrides() {
        // Applied in file order, so when two overrides name the same field the later one stands.
        for (const auto& pending : _pendingOverrides) {
            for (std::size_t i = 0; i < pending.overrides->size(); ++i) {
                ApplyOverride((*pending.overrides)[i], pending, pending.path + ".overrides[" + std::to_string(i) + "]");
            }
        }
    }

    void ApplyOverride(const JsonDocument& node, const PendingOverrides& pending, const std::string& place) {
        // Both keys present and a size of 2 together mean that there is no further key.
        if (!node.is_object() || !node.contains("path") || !node.contains("value") || node.size() != 2 ||
            !node["path"].is_string()) {
            Fail(place, "expected {\"path\": \"Child/Component.field\", \"value\": ...}");
            return;
        }
        const std::string& text = node["path"].get_ref<const std::string&>();
        const JsonDocument& value = node["value"];
        // The last slash parts the objects from the rest, and the first dot after it parts
        // component from field. "Board/Left/Tap[1].count" gives the objects "Board/Left", the
        // component "Tap[1]" and the field "count". Without a slash the component is on the nested
        // root itself.
        const auto slash = text.rfind('/');
        const std::string objectPart = slash == std::string::npos ? std::string() : text.substr(0, slash);
        const std::string tail = slash == std::string::npos ? text : text.substr(slash + 1);
        const auto dot = tail.find('.');
        // Refuses a tail without a dot, with nothing before it or with nothing after it.
        if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) {
            Fail(place + ".path", "expected \"Child/Component.field\"; '" + text + "' names no field");
            return;
        }
        std::string componentName = tail.substr(0, dot);
        const std::string field = tail.substr(dot + 1);
        int object = pending.root;
        std::size_t start = 0;
        // Goes down one name at a time from the nested root. For "Board/Left" it looks for "Board"
        // under the root and then for "Left" under what was found. An empty part, as in
        // "Board//Left", is looked up as a child with an empty name.
        while (start < objectPart.size()) {
            auto end = objectPart.find('/', start);
            if (end == std::string::npos) end = objectPart.size();
            const std::string child = objectPart.substr(start, end - start);
            const int found = FindChild(object, child, pending.root + 1, pending.objectsEnd);
            if (found < 0) {
                Fail(place + ".path", "no object '" + child + "' under " + ObjectAt(object).path);
                return;
            }
            object = found;
            start = end + 1;
        }
        auto& target = ObjectAt(object);
        if (componentName == "GameObject") {
            if (!Contains(GameObjectKeys, field)) {
                Fail(place + ".path", "GameObject has no '" + field + "' (expected one of: " + KeyList(GameObjectKeys) + ")");
            } else if (field == "name") {
                // The name is handled apart because ReadObjectKeys does not read it. The record's
                // path is left as it was, so later messages show the former name.
                std::string name;
                if (ReadValue(value, name, target.path + ".name")) {
                    if (name.empty()) {
                        Fail(target.path + ".name", "expected a text of one character or more");
                    } else {
                        target.name = std::move(name);
                    }
                }
            } else {
                // Wrapped as an object with one key, so that the value passes the same checks as
                // in an ordinary node. The copy can go afterwards, since the record stores the
                // converted value and not a pointer.
                JsonDocument single = JsonDocument::object();
                single[field] = value;
                ReadObjectKeys(single, target, target.path);
            }
            return;
        }
        if (componentName == "Transform" || componentName == "RectTransform") {
            const bool rect = componentName == "RectTransform";
            const Keys allowed = rect ? Keys(RectTransformKeys) : Keys(TransformKeys);
            // An override changes values of the transform the object has; it cannot turn one kind
            // into the other.
            if (rect != target.rect) {
                Fail(place + ".path", target.path + " has " + (target.rect ? "a RectTransform" : "a Transform") +
                                          ", not a " + componentName);
            } else if (!Contains(allowed, field)) {
                Fail(place + ".path", componentName + " has no '" + field + "' (expected one of: " + KeyList(allowed) + ")");
            } else {
                ReadPoseKey(field, value, target, target.path + "." + (rect ? "rectTransform" : "transform") + "." + field);
            }
            return;
        }
        int wanted = 0;
        // "Tap" means the same as "Tap[0]". The bracket must close at the very end and hold digits
        // alone, six at most, which keeps std::stoi clear of overflow.
        if (const auto open = componentName.find('['); open != std::string::npos) {
            const auto close = componentName.find(']', open);
            const std::string number = close == std::string::npos ? std::string() : componentName.substr(open + 1, close - open - 1);
            if (close != componentName.size() - 1 || number.empty() ||
                !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) || number.size() > 6) {
                Fail(place + ".path", "expected a component as Type or Type[n] in '" + text + "'");
                return;
            }
            wanted = std::stoi(number);
            componentName = componentName.substr(0, open);
        }
        int component = -1;
        int seen = 0;
        for (std::size_t i = 0; i < _tree->components.size(); ++i) {
            const auto& record = _tree->components[i];
            if (record.object != object || record.type->name() != componentName) continue;
            // Counts matches of the type on this object in list order. With "Tap[1]" the first
            // match sees 0 and passes, the second sees 1 and is taken.
            if (seen++ == wanted) {
                component = static_cast<int>(i);
                break;
            }
        }
        if (component < 0) {
            Fail(place + ".path", "no " + componentName + (wanted > 0 ? "[" + std::to_string(wanted) + "]" : "") + " on " + target.path);
            return;
        }
        auto& record = _tree->components[static_cast<std::size_t>(component)];
        const int fieldIndex = record.type->FindField(field);
        if (fieldIndex < 0) {
            Fail(record.path + "." + field, "unknown field (" + record.type->name() + " has: " + record.type->FieldList() + ")");
            return;
        }
        FieldReader reader(_file, _errors, *this);
        // The error is reported at the component's path and field, not at the place of the
        // override, since the value is judged as the field's own.
        reader.SetBase(&record.path);
        reader.EnterMember(record.type->fieldName(fieldIndex));
        _scope = 0;  // the value is the outer file's: so are its ids
        // A refused value leaves the field list as it was.
        if (!record.type->CheckField(fieldIndex, value, reader)) return;
        auto& fields = record.fields;
        // The value given by the nested prefab is taken out first, so a field has one value in the
        // list. The new one points into the outer document and is read in scope 0, while its
        // neighbours keep the nested scope.
        fields.erase(std::remove_if(fields.begin(), fields.end(), [&](const auto& given) { return given.field == fieldIndex; }),
                     fields.end());
        fields.push_back({fieldIndex, &value, 0});
    }

    // The four references belong to the caller and must outlive the reader.
    const std::string& _file;
    ContentSource& _source;
    const std::vector<std::string>& _loading;
    ContentErrors& _errors;
    std::shared_ptr<ObjectTree> _tree;
    std::vector<PendingFields> _pendingFields;
    std::vector<PendingOverrides> _pendingOverrides;
    // The scope in which Resolve looks up ids. It stays 0 here: values of nested prefabs were
    // judged when those were loaded, and are not judged again.
    int _scope = 0;
    bool _tooMuch = false;
};

}  // namespace

std::shared_ptr<const nlohmann::ordered_json> ObjectTreeReader::Parse(std::string_view text, const std::string& file,
                                                                      ContentErrors& errors) {
    // Tested before parsing, so an oversized text costs no parsing work.
    if (text.size() > ContentLimits::MaxFileBytes) {
        errors.Add(file, "", "the file is larger than " + std::to_string(ContentLimits::MaxFileBytes) + " bytes");
        return nullptr;
    }
    auto document = std::make_shared<JsonDocument>();
    std::string error;
    if (!Json::TryParseDocument(text, *document, &error)) {
        errors.Add(file, "", "not a JSON text: " + error);
        return nullptr;
    }
    return document;
}

bool ObjectTreeReader::ReadText(const std::filesystem::path& path, const std::string& file, std::string& text,
                                ContentErrors& errors) {
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    // Spares reading a file that is plainly too large. If the size cannot be had, the read below
    // is left to succeed or to give the reason.
    if (!code && size > ContentLimits::MaxFileBytes) {
        errors.Add(file, "", "the file is larger than " + std::to_string(ContentLimits::MaxFileBytes) + " bytes");
        return false;
    }
    std::string error;
    if (!FileReader::Read(path, text, &error)) {
        errors.Add(file, "", "cannot be read: " + error);
        return false;
    }
    // The length is tested again on what was really read, as the first test may have been skipped
    // or the file may have grown since.
    if (text.size() > ContentLimits::MaxFileBytes) {
        errors.Add(file, "", "the file is larger than " + std::to_string(ContentLimits::MaxFileBytes) + " bytes");
        return false;
    }
    return true;
}

std::shared_ptr<const ObjectTree> ObjectTreeReader::Read(std::shared_ptr<const nlohmann::ordered_json> document,
                                                         const std::string& file, Kind kind, ContentSource& source,
                                                         const std::vector<std::string>& loading, ContentErrors& errors) {
    // The reader takes an empty list as its sign of success. With a list of its own, errors the
    // caller gathered elsewhere do not make this file fail; they are joined afterwards, whether or
    // not a tree came out.
    ContentErrors own;
    TreeReader reader(file, source, loading, own);
    auto tree = reader.Read(std::move(document), kind);
    errors.Append(own);
    return tree;
}

}  // namespace engine
