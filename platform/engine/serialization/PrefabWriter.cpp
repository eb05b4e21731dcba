/*
 * Turns live object trees into JSON text in two passes over the same tree. The first pass hands
 * out local ids, the second writes the JSON and looks those ids up, so a field can refer to an
 * object that comes later in the file. Both passes share one FieldWriter, which carries the ids
 * and the current place from object to object. Each public call makes its own TreeWriter, so ids
 * start again at 1 for each file.
 */
#include "engine/serialization/PrefabWriter.h"

#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/FieldWriter.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/text/JsonWriter.h"

namespace engine {
namespace {

// One instance serves one file: Number must run first, then either Prefab or Scene, which takes
// the finished text out of the JSON writer.
class TreeWriter {
public:
    TreeWriter(const std::string& file, ContentErrors& errors) : _file(file), _errors(errors), _fields(_json, file, errors) {}

    // One counter runs through all the roots, so ids are unique in the whole scene and a component
    // under one root can refer to an object under another.
    void Number(const std::vector<GameObject*>& roots) {
        int next = 1;
        for (const GameObject* root : roots) Number(*root, next);
    }

    std::string Prefab(const GameObject& root) {
        _json.BeginObject();
        _json.Key("root");
        WriteObject(root, "");
        _json.EndObject();
        return _json.TakeText();
    }

    std::string Scene(const std::vector<GameObject*>& roots) {
        _json.BeginObject();
        _json.Key("roots");
        _json.BeginArray();
        for (const GameObject* root : roots) WriteObject(*root, "");
        _json.EndArray();
        _json.EndObject();
        return _json.TakeText();
    }

private:
    // Goes depth first: the object, its components, then its children. An object with two
    // components besides its transform takes 1, 2 and 3, and its first child takes 4.
    void Number(const GameObject& object, int& next) {
        _fields.SetId(&object, next);
        // The transform shares its object's id because it gets no entry of its own under
        // "components".
        _fields.SetId(object.transform(), next);
        ++next;
        for (int i = 0; i < object.componentCount(); ++i) {
            const Component* component = object.GetComponentAt(i);
            if (component != object.transform()) _fields.SetId(component, next++);
        }
        const Transform* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i) Number(*transform->GetChild(i)->gameObject(), next);
    }

    template <class T>
    void Member(const char* key, const T& value) {
        _json.Key(key);
        // Uses the codecs of component fields, so a vector looks the same here as inside "fields".
        detail::WriteFieldValue(value, _fields);
    }

    void Pose(const Transform& transform) {
        // Each branch opens an object under its own key; rotation and scale are common to both and
        // are added before the shared EndObject.
        if (const auto* rect = RectTransform::Cast(&transform)) {
            _json.Key("rectTransform");
            _json.BeginObject();
            Member("anchorMin", rect->anchorMin());
            Member("anchorMax", rect->anchorMax());
            Member("pivot", rect->pivot());
            Member("anchoredPosition", rect->anchoredPosition());
            Member("sizeDelta", rect->sizeDelta());
        } else {
            _json.Key("transform");
            _json.BeginObject();
            Member("position", transform.localPosition());
        }
        Member("rotation", transform.localEulerAngles());
        Member("scale", transform.localScale());
        _json.EndObject();
    }

    void WriteObject(const GameObject& object, const std::string& parentPath) {
        // The path only serves error places: a child "Title" of a root "Menu" gives "/Menu/Title".
        const std::string path = parentPath + "/" + object.name();
        _json.BeginObject();
        _json.Key("id");
        _json.Int(_fields.IdOf(&object));
        _json.Key("name");
        _json.String(object.name());
        // Active, layer 0 and "Untagged" count as the defaults, and a key appears only for a value
        // that differs.
        if (!object.activeSelf()) Member("active", false);
        if (object.layer() != 0) Member("layer", object.layer());
        if (object.tag() != "Untagged") Member("tag", object.tag());
        Pose(*object.transform());
        _json.Key("components");
        _json.BeginArray();
        for (int i = 0; i < object.componentCount(); ++i) {
            const Component* component = object.GetComponentAt(i);
            if (component != object.transform()) WriteComponent(*component, path);
        }
        _json.EndArray();
        const Transform* transform = object.transform();
        if (transform->childCount() > 0) {
            _json.Key("children");
            _json.BeginArray();
            for (int i = 0; i < transform->childCount(); ++i) WriteObject(*transform->GetChild(i)->gameObject(), path);
            _json.EndArray();
        }
        _json.EndObject();
    }

    void WriteComponent(const Component& component, const std::string& objectPath) {
        // typeid on the reference gives the component's actual class, so a subclass of a
        // registered type is not found through its base.
        const ComponentType* type = TypeRegistry::Find(typeid(component));
        if (!type) {
            _errors.Add(_file, objectPath + "/" + ShortTypeName(typeid(component)),
                        TypeName(typeid(component)) + " is not a registered type; it is left out");
            // Leaving before BeginObject keeps the components array well formed, with no
            // half-written entry.
            return;
        }
        // Must come before WriteFields, so that an error found in a field names this component.
        _fields.SetPlace(objectPath + "/" + type->name());
        _json.BeginObject();
        _json.Key("type");
        _json.String(type->name());
        _json.Key("id");
        _json.Int(_fields.IdOf(&component));
        // Only a Behaviour can be disabled; other components fail the cast and get no "enabled"
        // key.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component); behaviour && !behaviour->enabled()) {
            Member("enabled", false);
        }
        _json.Key("fields");
        _json.BeginObject();
        // The type was found by the component's exact class, which makes the downcasts in its
        // field slots valid.
        type->WriteFields(component, _fields);
        _json.EndObject();
        _json.EndObject();
    }

    // Only a reference is kept, so the caller's string must outlive the writer.
    const std::string& _file;
    ContentErrors& _errors;
    JsonWriter _json{true};
    // Declared after _json because its constructor is handed that writer, and members are built in
    // declaration order.
    FieldWriter _fields;
};

}  // namespace

std::string PrefabWriter::WritePrefab(const GameObject& root, ContentErrors& errors, const std::string& file) {
    TreeWriter writer(file, errors);
    // The cast only fits the vector's element type; numbering reads the object through const
    // pointers.
    writer.Number({const_cast<GameObject*>(&root)});
    return writer.Prefab(root);
}

// The roots must not be null, as each is dereferenced; an empty list gives an empty "roots" array.
std::string PrefabWriter::WriteScene(const std::vector<GameObject*>& roots, ContentErrors& errors, const std::string& file) {
    TreeWriter writer(file, errors);
    writer.Number(roots);
    return writer.Scene(roots);
}

}  // namespace engine
