#pragma once

#include <string>
#include <vector>

namespace sdk {

struct SensorsDataTrackedEvent {
    std::string eventName;
    std::string propertiesJson;
};

// The SensorsData analytics service. Nothing leaves the process: tracked events are recorded
// in the order they arrive. Main thread only.
class SensorsDataSDK {
public:
    static void Track(const std::string& eventName, const std::string& propertiesJson);
    static const std::vector<SensorsDataTrackedEvent>& TrackedEvents();

    // Forgets the tracked events. Registered with StaticState.
    static void Reset();
};

}  // namespace sdk
