#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// What this run did with a data file it could not read whole, for the app to tell the user: the
// file came back from its last good generation, or it was set aside (whole, or a copy of a file
// read in part). The log says it as it happens; this keeps it until someone can be told.
// Main thread only.
class FileRecovery {
public:
    enum class Outcome {
        // Unreadable; its last good generation was read instead.
        Restored,
        // Unreadable and no good generation to go back to: it was kept aside and started anew.
        SetAside,
        // Read in part; a copy of it as it was is kept.
        ReadInPart,
    };
    struct Event {
        std::filesystem::path file;
        Outcome outcome = Outcome::SetAside;
        bool operator==(const Event&) const = default;
    };

    static void Report(Event event);
    // The events reported since the last call, in their order.
    static std::vector<Event> TakePending();
};

}  // namespace engine
