#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class FieldReader;
class FieldWriter;
class GameObject;

namespace detail {
// One serialised field of a registered type, as its reader, checker and writer.
class FieldSlot {
public:
    virtual ~FieldSlot() = default;
    // Into the component's field: false (an error recorded, the field as it was) when the value
    // does not fit.
    virtual bool Read(Component& component, const nlohmann::ordered_json& value, FieldReader& reader) const = 0;
    // The same judgement without a component: into a value of the field's type, thrown away.
    virtual bool Check(const nlohmann::ordered_json& value, FieldReader& reader) const = 0;
    virtual void Write(const Component& component, FieldWriter& writer) const = 0;
};
}  // namespace detail

// A component type as content files know it: its registered name, how to add one to an object,
// and its serialised fields in declaration order. Made by TypeRegistry::Register.
class ComponentType {
public:
    using AddFn = Component* (*)(GameObject& object);
    using ThrowFn = void (*)();

    ComponentType(std::string name, const std::type_info& type, bool behaviour, AddFn add, ThrowFn throwPointer)
        : _name(std::move(name)), _type(type), _behaviour(behaviour), _add(add), _throwPointer(throwPointer) {}

    const std::string& name() const { return _name; }
    const std::type_info& type() const { return _type; }
    // A Behaviour, which a file may switch off ("enabled": false).
    bool isBehaviour() const { return _behaviour; }

    // A new component of this type on the object.
    Component* Add(GameObject& object) const { return _add(object); }

    int fieldCount() const { return static_cast<int>(_fields.size()); }
    std::string_view fieldName(int index) const { return _fields[static_cast<std::size_t>(index)].name; }
    // The field's index, or -1.
    int FindField(std::string_view name) const;
    // "correctCount, _characterId": for messages that say what a type has.
    std::string FieldList() const;

    bool ReadField(int index, Component& component, const nlohmann::ordered_json& value, FieldReader& reader) const {
        return _fields[static_cast<std::size_t>(index)].slot->Read(component, value, reader);
    }
    bool CheckField(int index, const nlohmann::ordered_json& value, FieldReader& reader) const {
        return _fields[static_cast<std::size_t>(index)].slot->Check(value, reader);
    }
    // Writes every field as a member of the object being written (the caller opens it).
    void WriteFields(const Component& component, FieldWriter& writer) const;

    // Whether a component of this type is an X (this type or one derived from it), without one at hand.
    template <class X>
    bool Is() const {
        try {
            _throwPointer();
        } catch (X*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // `name` is kept as it is, not copied: the field macros pass literals.
    void AddField(std::string_view name, std::unique_ptr<detail::FieldSlot> slot) {
        _fields.push_back({name, std::move(slot)});
    }
    void ReserveFields(std::size_t count) { _fields.reserve(count); }

private:
    struct Field {
        std::string_view name;
        std::unique_ptr<detail::FieldSlot> slot;
    };

    std::string _name;
    const std::type_info& _type;
    bool _behaviour;
    AddFn _add;
    // Throws a null pointer of the type, so that Is can ask the language whether it converts.
    ThrowFn _throwPointer;
    std::vector<Field> _fields;
};

}  // namespace engine
