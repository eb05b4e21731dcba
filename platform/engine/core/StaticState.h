#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// Static state (singletons, caches, registries) registers how to reset itself, so each test
// starts from a fresh world. Registration is idempotent by key and lasts for the process.
class StaticState {
public:
    static void RegisterReset(const std::string& key, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

// Registers a reset once, declared as a static where the state lives:
//   static const engine::StaticStateReset reset("Key", [] { instance = nullptr; });
struct StaticStateReset {
    StaticStateReset(const std::string& key, std::function<void()> reset) {
        StaticState::RegisterReset(key, std::move(reset));
    }
};

}  // namespace engine
