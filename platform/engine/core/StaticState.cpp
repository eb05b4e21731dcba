#include "engine/core/StaticState.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::string key;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;  // guards the fields below; registration may come from any thread's first use of a singleton
    std::vector<Entry> entries;
    bool ending = false;  // a registering static has been destroyed
};

// Never destroyed: statics register and run resets from their destructors, in whatever order
// the process destroys them.
Registry& TheRegistry() {
    static auto* registry = new Registry();
    return *registry;
}

}  // namespace

void StaticState::RegisterReset(const std::string& key, std::function<void()> reset) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (const auto& entry : registry.entries) {
        if (entry.key == key) return;
    }
    registry.entries.push_back({key, std::move(reset)});
}

void StaticState::MarkEnding() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.ending = true;
}

void StaticState::ResetAll() {
    auto& registry = TheRegistry();
    std::vector<Entry> copy;
    {
        std::lock_guard lock(registry.mutex);
        if (registry.ending) return;
        copy = registry.entries;
    }
    for (auto& entry : copy) entry.reset();
}

}  // namespace engine
