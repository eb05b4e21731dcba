#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace TB::QL {

// A counted switch that every covering UI (popups, framework UI, the web view) holds while on
// screen: ToggleAudioEvent(false) when the first holder comes, (true) when the last one has gone.
// Main thread only.
class InstallationAudioBlocker {
public:
    static InstallationAudioBlocker& Instance();

    // The same owner may hold it several times.
    void AddBlocker(engine::Object* blocker);
    // Removes every entry of that owner and of owners that are gone; raises (true) whenever
    // nothing is left, also when nothing was removed.
    void RemoveBlocker(engine::Object* blocker);
    int Count() const { return static_cast<int>(_blockerList.size()); }

    // true: ambient sound may play; false: it must stop.
    engine::Event<bool> ToggleAudioEvent;

private:
    std::vector<engine::Ref<engine::Object>> _blockerList;
};

}  // namespace TB::QL
