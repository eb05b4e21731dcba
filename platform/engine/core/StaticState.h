#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// Static state (singletons, caches, registries) registers how to reset itself, so each test
// starts from a fresh world. Registration is idempotent by key and lasts for the process.
//
// At exit the process destroys its statics in the reverse order of their construction, and a
// static's destructor may still call ResetAll (a benchmark's world that tears itself down). A
// reset then could reach state that is already gone, so once a StaticStateReset has been
// destroyed the process is ending and ResetAll does nothing. The list of resets itself is never
// destroyed.
class StaticState {
public:
    static void RegisterReset(const std::string& key, std::function<void()> reset);
    // Runs every registered reset, in registration order; nothing once static destruction has begun.
    static void ResetAll();

private:
    friend struct StaticStateReset;
    static void MarkEnding();
};

// Registers a reset once, declared as a static right after the state it resets, so it is
// destroyed before that state and no reset runs once the state is gone:
//   static State state;
//   static const engine::StaticStateReset reset("Key", [] { state = State{}; });
// Only as a static: its destruction tells the registry that the process is ending.
struct StaticStateReset {
    StaticStateReset(const std::string& key, std::function<void()> reset) {
        StaticState::RegisterReset(key, std::move(reset));
    }
    ~StaticStateReset() { StaticState::MarkEnding(); }
    StaticStateReset(const StaticStateReset&) = delete;
    StaticStateReset& operator=(const StaticStateReset&) = delete;
};

}  // namespace engine
