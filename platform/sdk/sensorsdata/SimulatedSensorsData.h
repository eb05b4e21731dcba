#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/sensorsdata/SensorsData.h"

namespace sdk::sensorsdata {

// SensorsData without its servers: nothing leaves the process; tracked events are recorded in
// the order they arrive.
class SimulatedSensorsData : public SensorsData {
public:
    struct TrackedEvent {
        std::string eventName;
        std::string propertiesJson;
    };

    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<SimulatedSensorsData> Current();

    void Track(const std::string& eventName, const std::string& propertiesJson) override {
        _tracked.push_back({eventName, propertiesJson});
    }

    const std::vector<TrackedEvent>& TrackedEvents() const { return _tracked; }

private:
    std::vector<TrackedEvent> _tracked;
};

}  // namespace sdk::sensorsdata
