#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/sensorsdata/SensorsData.h"

namespace sdk::sensorsdata {

// SensorsData without its servers: nothing leaves the process; tracked events are recorded in
// the order they arrive, with the user and the properties set.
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

    void Login(const std::string& userId) override { _loginId = userId; }
    void SetUserProperties(const std::string& propertiesJson) override { _userProperties.push_back(propertiesJson); }
    void RegisterSuperProperties(const std::string& propertiesJson) override { _superProperties.push_back(propertiesJson); }

    const std::vector<TrackedEvent>& TrackedEvents() const { return _tracked; }
    const std::string& LoginId() const { return _loginId; }
    const std::vector<std::string>& UserProperties() const { return _userProperties; }
    const std::vector<std::string>& SuperProperties() const { return _superProperties; }

private:
    std::vector<TrackedEvent> _tracked;
    std::string _loginId;
    std::vector<std::string> _userProperties;
    std::vector<std::string> _superProperties;
};

}  // namespace sdk::sensorsdata
