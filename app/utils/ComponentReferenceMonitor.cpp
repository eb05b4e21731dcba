#include "app/utils/ComponentReferenceMonitor.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"

namespace TB::QL::Utils {
namespace {

struct Monitor {
    std::map<std::string, engine::Ref<engine::Component>> references;
    bool initialized = false;
    int index = 0;
};

Monitor& State() {
    static Monitor monitor;
    static const engine::StaticStateReset reset("TB::QL::Utils::ComponentReferenceMonitor", [] { monitor = Monitor{}; });
    return monitor;
}

bool Enabled() { return TB::Base::TBBaseTestMode::Instance()->IsEnabled(); }

// The type's own name, without its namespaces.
std::string ShortTypeName(const engine::Component& component) {
    const std::string name = engine::TypeName(typeid(component));
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The object, or one above it, is on its way out: destroyed at the end of the frame.
bool ObjectDestroyed(const engine::Component& component) {
    for (const engine::Transform* t = component.transform(); t; t = t->parent()) {
        if (t->gameObject()->IsDestroyRequested()) return true;
    }
    return false;
}

std::string PathOf(const engine::Component& component) {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = component.transform(); t; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->gameObject()->name();
    return path;
}

}  // namespace

void ComponentReferenceMonitor::Initialize() {
    if (!Enabled()) return;
    State().initialized = true;
}

int ComponentReferenceMonitor::RecordCount() { return static_cast<int>(State().references.size()); }

void ComponentReferenceMonitor::AddRecord(engine::Component* component) {
    if (!component || !Enabled()) return;
    auto& state = State();
    state.initialized = true;
    const std::string description = "index:" + std::to_string(state.index) + ", component:" + ShortTypeName(*component) +
                                    ", path:" + PathOf(*component);
    state.references[description] = engine::Ref<engine::Component>(component);
    ++state.index;
}

void ComponentReferenceMonitor::PrintStatus() {
    if (!Enabled()) return;
    // Memory of a destroyed component goes with it here, so a record whose reference is empty was
    // reclaimed: no leak. What is left to find is what has been destroyed but not yet let go.
    for (const auto& [description, reference] : State().references) {
        const engine::Component* component = reference.get();
        if (!component) continue;
        if (component->IsDestroyRequested()) {
            engine::Debug::LogError(description + " leak, component is null");
        } else if (ObjectDestroyed(*component)) {
            engine::Debug::LogError(description + " leak, gameObject is null");
        }
    }
}

}  // namespace TB::QL::Utils
