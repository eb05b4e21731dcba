/*
 * Keeps the registered component types in one owning list, with two hash indexes into it, by name
 * and by C++ type. Add keeps all three in step, each Find reads one index, and Clear empties
 * everything. The state is a function-local static, built on first use.
 */
#include "engine/serialization/TypeRegistry.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"

namespace engine {
namespace {

// Hashed: a start registers every type of the app, and ordering type_index compares mangled names.
struct Registry {
    // Holding pointers keeps each type at a fixed address when the vector grows, so the indexes
    // stay valid.
    std::vector<std::unique_ptr<ComponentType>> types;
    // Keys view the names the types own.
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;

    // About as many as the app registers, so a start never rehashes.
    Registry() {
        types.reserve(1024);
        byName.reserve(1024);
        byType.reserve(1024);
    }
};

Registry& State() {
    static Registry registry;
    static const StaticStateReset reset("engine::TypeRegistry", [] { TypeRegistry::Clear(); });
    return registry;
}

}  // namespace

void TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
    auto& state = State();
    // try_emplace leaves an existing entry alone, so the first holder of a name keeps it.
    const auto [byName, nameIsNew] = state.byName.try_emplace(std::string_view(type->name()), type.get());
    if (!nameIsNew) {
        Debug::LogError("TypeRegistry: the name '" + type->name() + "' is registered already; " +
                        TypeName(type->type()) + " keeps none.");
        return;
    }
    const auto [byType, typeIsNew] = state.byType.try_emplace(type->type(), type.get());
    if (!typeIsNew) {
        // Takes back the name added above; its key and pointer would dangle once the refused type
        // is destroyed on return.
        state.byName.erase(byName);
        Debug::LogError("TypeRegistry: " + TypeName(type->type()) + " is registered already, as '" +
                        byType->second->name() + "'; '" + type->name() + "' is refused.");
        return;
    }
    state.types.push_back(std::move(type));
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    const auto& byName = State().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::Find(const std::type_info& type) {
    const auto& byType = State().byType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> all;
    for (const auto& type : State().types) all.push_back(type.get());
    return all;
}

void TypeRegistry::Clear() {
    auto& state = State();
    // The indexes go first, so they never point at destroyed types. Pointers handed out earlier by
    // Find or All are invalid after this.
    state.byName.clear();
    state.byType.clear();
    state.types.clear();
}

}  // namespace engine
