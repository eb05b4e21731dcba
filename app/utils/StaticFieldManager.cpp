#include "app/utils/StaticFieldManager.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

std::vector<StaticFieldManager::DisposeMethod>& Methods() {
    static std::vector<StaticFieldManager::DisposeMethod> methods;
    static const engine::StaticStateReset reset("TB::QL::StaticFieldManager", [] { Methods().clear(); });
    return methods;
}

}  // namespace

void StaticFieldManager::RegisterDisposeMethod(const DisposeMethod& method) {
    if (!method) return;
    auto& methods = Methods();
    if (std::find(methods.begin(), methods.end(), method) == methods.end()) methods.push_back(method);
}

void StaticFieldManager::UnregisterDisposeMethod(const DisposeMethod& method) {
    auto& methods = Methods();
    auto it = std::find(methods.begin(), methods.end(), method);
    if (it != methods.end()) methods.erase(it);
}

void StaticFieldManager::DisposeAll() {
    // A copy: methods unregister themselves while they run.
    const auto methods = Methods();
    for (const auto& method : methods) {
        if (method && !method.IsTargetDestroyed()) method();
    }
    std::erase_if(Methods(), [](const DisposeMethod& m) { return !m || m.IsTargetDestroyed(); });
}

int StaticFieldManager::Count() { return static_cast<int>(Methods().size()); }

}  // namespace TB::QL
