#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/serialization/ComponentType.h"
#include "engine/serialization/FieldCodec.h"

namespace engine {

// The component types that content files name, by type name. Each layer registers its own in
// one place, in its registry's order (the engine's: EngineTypes::Register; the framework's and
// each app area's in theirs), never through static initialisation. A test's fresh world starts
// with the engine's alone. Main thread only.
class TypeRegistry {
public:
    TypeRegistry() = delete;

    // Registers T under `name` (its own name without namespaces, by custom: "TapChecker"). T
    // declares its fields with ENGINE_FIELDS or ENGINE_DERIVED_FIELDS (none is fine). A name or
    // type registered twice is refused with an error: two layers claim it.
    template <class T>
    static void Register(std::string name);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // Every registered type, in registration order.
    static std::vector<const ComponentType*> All();
    static void Clear();

private:
    static void Add(std::unique_ptr<ComponentType> type);
};

namespace detail {

template <class T, class C, class U>
class MemberSlot final : public FieldSlot {
public:
    explicit MemberSlot(U C::*member) : _member(member) {}

    bool Read(Component& component, const JsonDocument& value, FieldReader& reader) const override {
        return ReadFieldValue(value, static_cast<T&>(component).*_member, reader);
    }
    bool Check(const JsonDocument& value, FieldReader& reader) const override {
        U scratch{};
        return ReadFieldValue(value, scratch, reader);
    }
    void Write(const Component& component, FieldWriter& writer) const override {
        WriteFieldValue(static_cast<const T&>(component).*_member, writer);
    }

private:
    U C::*_member;
};

struct FieldCounter {
    std::size_t count = 0;
    template <class C, class U>
    void operator()(const char*, U C::*) {
        ++count;
    }
};

template <class T>
struct SlotCollector {
    ComponentType& type;
    template <class C, class U>
    void operator()(const char* name, U C::*member) {
        type.AddField(name, std::make_unique<MemberSlot<T, C, U>>(member));
    }
};

}  // namespace detail

template <class T>
void TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "TypeRegistry registers component types");
    static_assert(FieldAccess::DeclaresFields<T>(), "declare the type's fields with ENGINE_FIELDS (even none)");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered type is one that AddComponent can make");
    auto type = std::make_unique<ComponentType>(
        std::move(name), typeid(T), std::is_base_of_v<Behaviour, T>,
        [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
        [] { throw static_cast<T*>(nullptr); });
    detail::FieldCounter counter;
    FieldAccess::VisitFields<T>(counter);
    type->ReserveFields(counter.count);
    detail::SlotCollector<T> collector{*type};
    FieldAccess::VisitFields<T>(collector);
    Add(std::move(type));
}

}  // namespace engine
