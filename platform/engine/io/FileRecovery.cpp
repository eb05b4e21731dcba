#include "engine/io/FileRecovery.h"

#include <algorithm>
#include <utility>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::vector<FileRecovery::Event>& Pending() {
    static std::vector<FileRecovery::Event> events;
    static const StaticStateReset reset("engine::FileRecovery", [] { events.clear(); });
    return events;
}

}  // namespace

void FileRecovery::Report(Event event) {
    auto& events = Pending();
    // A file loaded again in the same state is told once.
    if (std::find(events.begin(), events.end(), event) == events.end()) events.push_back(std::move(event));
}

std::vector<FileRecovery::Event> FileRecovery::TakePending() { return std::exchange(Pending(), {}); }

}  // namespace engine
