#include "engine/serialization/TypeRegistry.h"

#include <map>
#include <typeindex>

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

Registry& State() {
    static Registry registry;
    static const StaticStateReset reset("engine::TypeRegistry", [] { TypeRegistry::Clear(); });
    return registry;
}

}  // namespace

void TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
    auto& state = State();
    if (state.byName.count(type->name())) {
        Debug::LogError("TypeRegistry: the name '" + type->name() + "' is registered already; " +
                        TypeName(type->type()) + " keeps none.");
        return;
    }
    if (auto it = state.byType.find(type->type()); it != state.byType.end()) {
        Debug::LogError("TypeRegistry: " + TypeName(type->type()) + " is registered already, as '" + it->second->name() +
                        "'; '" + type->name() + "' is refused.");
        return;
    }
    state.byName.emplace(type->name(), type.get());
    state.byType.emplace(type->type(), type.get());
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
    state.byName.clear();
    state.byType.clear();
    state.types.clear();
}

}  // namespace engine
