#pragma once

#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

// Declares the serialised fields of a component type: the settings its prefab and scene files
// give it, and what Instantiate copies. Place it inside the class, anywhere (private fields are
// fine; it changes no access), with the fields in the order they are written:
//
//     class TapActivity : public engine::Behaviour {
//     public:
//         int correctCount = 1;
//     private:
//         std::string _characterId;
//         engine::Ref<engine::GameObject> _board;
//         ENGINE_FIELDS(correctCount, _characterId, _board)
//     };
//
// A class whose base declares fields names the base first, and its fields follow the base's:
//
//     ENGINE_DERIVED_FIELDS(Graphic, _sprite, _type)
//
// Field types: bool, integers, float, double, std::string, enums with ENGINE_ENUM_NAMES, the
// math values (Vector2/3/4, Quaternion, Color, Rect), engine::AssetRef, references to engine
// objects of the same tree (engine::Ref<T> or T*, T a GameObject, a Transform or a component
// type), animator controllers and animation clips (shared, as content forms), plain records
// declared with ENGINE_JSON_RECORD, and std::vector and std::optional of
// any of these. The macro also makes the type copyable by Instantiate: CloneInto adds a copy
// whose every field is copied, and RemapReferences points its references at the copied tree.
// Do not write either by hand beside it. A subclass that declares no fields of its own is not
// copied (Instantiate leaves it out with its warning): declare them, even as none.
#define ENGINE_FIELDS(...) ENGINE_FIELDS_DETAIL(::engine::detail::NoFields, __VA_ARGS__)
#define ENGINE_DERIVED_FIELDS(Base, ...) ENGINE_FIELDS_DETAIL(Base, __VA_ARGS__)

#define ENGINE_FIELDS_DETAIL(Base, ...)                                                                     \
    friend struct ::engine::FieldAccess;                                                                    \
    auto EngineFieldsOwner() const -> ::std::remove_cvref_t<decltype(*this)>;                              \
    template <class EngineSelfT, class EngineVisitorT>                                                      \
    static void EngineVisitFields([[maybe_unused]] EngineVisitorT& visitor) {                               \
        ::engine::FieldAccess::VisitFields<Base>(visitor);                                                  \
        ENGINE_JSON_DETAIL_FOR_EACH(ENGINE_FIELDS_DETAIL_MEMBER, __VA_ARGS__)                               \
    }                                                                                                       \
    ::engine::Component* CloneInto(::engine::GameObject& copy) const override {                            \
        return ::engine::FieldAccess::Clone(*this, copy);                                                   \
    }                                                                                                       \
    void RemapReferences(const ::engine::InstantiateMap& map) override { ::engine::FieldAccess::Remap(*this, map); }

#define ENGINE_FIELDS_DETAIL_MEMBER(field) visitor(#field, &EngineSelfT::field);

namespace engine {

namespace detail {

struct NoFields {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Points the references inside one field value at the copied tree.
template <class U>
void RemapValue(U& value, const InstantiateMap& map);

struct RecordRemapper {
    const InstantiateMap& map;
    template <class U>
    void Field(const char*, U& value) {
        RemapValue(value, map);
    }
};

template <class U>
void RemapValue(U& value, const InstantiateMap& map) {
    if constexpr (IsRef<U>::value) {
        value = Ref<typename IsRef<U>::Target>(map.Map(value.get()));
    } else if constexpr (std::is_pointer_v<U>) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<U>>>,
                      "a pointer field must point at an engine object (a GameObject, Transform or component)");
        value = map.Map(value);
    } else if constexpr (IsStdVector<U>::value) {
        for (auto& element : value) RemapValue(element, map);
    } else if constexpr (IsOptional<U>::value) {
        if (value) RemapValue(*value, map);
    } else if constexpr (JsonRecord<U>) {
        RecordRemapper remapper{map};
        EngineJsonVisitFields(remapper, value);
    }
}

}  // namespace detail

// The one way into the fields a type declared with ENGINE_FIELDS, for the engine's copier and
// its content readers and writers.
struct FieldAccess {
    // The class that declared T's fields: T, or the nearest base that did.
    template <class T>
    using Owner = decltype(std::declval<const T&>().EngineFieldsOwner());

    // T or one of its bases declared fields.
    template <class T>
    static constexpr bool HasFields() {
        return requires { typename Owner<T>; };
    }
    // T declared fields itself (so it is T whose fields a visit names).
    template <class T>
    static constexpr bool DeclaresFields() {
        if constexpr (HasFields<T>()) {
            return std::is_same_v<Owner<T>, T>;
        } else {
            return false;
        }
    }

    // Calls visitor(name, memberPointer) for every field of T, its base's first. The member
    // pointers are of the class that declared the field, so they apply to any object of T.
    template <class T, class V>
    static void VisitFields(V& visitor) {
        if constexpr (!std::is_same_v<T, detail::NoFields>) {
            static_assert(HasFields<T>(), "the base named in ENGINE_DERIVED_FIELDS declares no fields");
            using O = Owner<T>;
            O::template EngineVisitFields<O>(visitor);
        }
    }

    // Copies every field of `from` onto `to`, references still pointing where they did.
    template <class T>
    static void CopyFields(const T& from, T& to) {
        auto copy = [&](const char*, auto member) { to.*member = from.*member; };
        VisitFields<T>(copy);
    }

    template <class T>
    static Component* Clone(const T& self, GameObject& copy) {
        // A subclass that declared no fields of its own would be copied as T: leave it out.
        if (typeid(self) != typeid(T)) return nullptr;
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            T* clone = copy.AddComponent<T>();
            CopyFields(self, *clone);
            // State a field list cannot declare (settings held by pointer, say) is the type's own.
            if constexpr (requires { clone->CopyUnlistedFrom(self); }) clone->CopyUnlistedFrom(self);
            return clone;
        }
    }

    template <class T>
    static void Remap(T& self, const InstantiateMap& map) {
        auto remap = [&](const char*, auto member) { detail::RemapValue(self.*member, map); };
        VisitFields<T>(remap);
        if constexpr (requires { self.RemapUnlisted(map); }) self.RemapUnlisted(map);
    }
};

}  // namespace engine
