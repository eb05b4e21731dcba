#pragma once

#include <functional>
#include <string>

namespace engine {

// Static state (singletons, caches, registries) registers how to reset itself, so each test
// starts from a fresh world. Registration is idempotent by key and lasts for the process.
class StaticState {
public:
    static void RegisterReset(const std::string& key, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

}  // namespace engine
