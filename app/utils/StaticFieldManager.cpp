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
    std::erase_if(methods, [](const engine::Delegate<void()>& m) { return !m || m.IsTargetDestroyed(); });
    // Over a copy: a reset may unregister itself or others (those it removed are not called, and
    // none is skipped), and one it registers first runs in the next pass.
    const auto snapshot = methods;
    for (const auto& method : snapshot) {
        if (method.IsTargetDestroyed() || std::find(methods.begin(), methods.end(), method) == methods.end()) continue;
        engine::CatchAndLog([&method] { method(); });
    }
}

}  // namespace Utils
