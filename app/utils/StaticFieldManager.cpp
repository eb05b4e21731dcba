#include "app/utils/StaticFieldManager.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace Utils {
namespace {

std::vector<engine::Delegate<void()>>& Methods() {
    static std::vector<engine::Delegate<void()>> methods;
    static const engine::StaticStateReset reset("Utils::StaticFieldManager", [] { methods.clear(); });
    return methods;
}

}  // namespace

const std::vector<engine::Delegate<void()>>& StaticFieldManager::MethodList() { return Methods(); }

void StaticFieldManager::RegisterDisposeMethod(const engine::Delegate<void()>& callback) {
    auto& methods = Methods();
    if (!callback || std::find(methods.begin(), methods.end(), callback) != methods.end()) return;
    methods.push_back(callback);
}

void StaticFieldManager::UnregisterDisposeMethod(const engine::Delegate<void()>& callback) {
    auto& methods = Methods();
    const auto it = std::find(methods.begin(), methods.end(), callback);
    if (it != methods.end()) methods.erase(it);
}

void StaticFieldManager::DisposeAll() {
    auto& methods = Methods();
    for (size_t i = 0; i < methods.size();) {
        if (!methods[i] || methods[i].IsTargetDestroyed()) {
            methods.erase(methods.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const auto method = methods[i];  // a reset may register or unregister others
        engine::CatchAndLog([&method] { method(); });
        ++i;
    }
}

}  // namespace Utils
