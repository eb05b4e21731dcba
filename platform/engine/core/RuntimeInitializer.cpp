#include "engine/core/RuntimeInitializer.h"

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

struct Hook {
    RuntimeInitializeLoadType when;
    std::string name;
    std::function<void()> run;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    // Each run of the app registers its hooks anew; a second run in one process must not run them twice.
    static const StaticStateReset reset("engine::RuntimeInitializer", [] { hooks.clear(); });
    return hooks;
}

}  // namespace

void RuntimeInitializer::Register(RuntimeInitializeLoadType when, std::string name, std::function<void()> hook) {
    Hooks().push_back({when, std::move(name), std::move(hook)});
}

std::vector<std::string> RuntimeInitializer::Names(RuntimeInitializeLoadType when) {
    std::vector<std::string> names;
    for (const auto& hook : Hooks())
        if (hook.when == when) names.push_back(hook.name);
    return names;
}

void RuntimeInitializer::Clear() { Hooks().clear(); }

void RuntimeInitializer::Run(RuntimeInitializeLoadType when) {
    const auto hooks = Hooks();  // a hook may register more; they run next time
    for (const auto& hook : hooks) {
        if (hook.when != when) continue;
        try {
            hook.run();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace engine
