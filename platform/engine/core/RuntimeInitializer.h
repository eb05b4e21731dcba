#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimeInitializeLoadType {
    AfterSceneLoad = 0,   // once, after the first scene has loaded
    BeforeSceneLoad = 1,  // once, at load: before the first scene is built
};

// The explicit, ordered registry of start-up hooks. Each layer registers its hooks in one
// place, in the order they must run; every Runtime runs each list once.
class RuntimeInitializer {
public:
    static void Register(RuntimeInitializeLoadType when, std::string name, std::function<void()> hook);
    static std::vector<std::string> Names(RuntimeInitializeLoadType when);
    static void Clear();
    // Runs the hooks of one kind in registration order; an exception is logged and the rest run.
    static void Run(RuntimeInitializeLoadType when);
};

}  // namespace engine
