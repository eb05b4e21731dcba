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

// Guards the entry list; registration may come from any thread's first use of a singleton.
std::mutex& ResetMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void StaticState::RegisterReset(const std::string& key, std::function<void()> reset) {
    std::lock_guard lock(ResetMutex());
    for (auto& entry : Entries()) {
        if (entry.key == key) return;
    }
    Entries().push_back({key, std::move(reset)});
}

void StaticState::ResetAll() {
    std::vector<Entry> copy;
    {
        std::lock_guard lock(ResetMutex());
        copy = Entries();
    }
    for (auto& entry : copy) entry.reset();
}

}  // namespace engine
