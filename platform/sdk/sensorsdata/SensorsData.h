#pragma once

#include <string>

namespace sdk::sensorsdata {

// The SensorsData analytics service, as the analytics module sends to it: one event at a time,
// its properties as one JSON object text, and the user they belong to. The backend is chosen in sdk::Backends. Main thread
// only.
class SensorsData {
public:
    virtual ~SensorsData() = default;

    virtual void Track(const std::string& eventName, const std::string& propertiesJson) = 0;
    // The events that follow belong to this user.
    virtual void Login(const std::string& userId) = 0;
    virtual void SetUserProperties(const std::string& propertiesJson) = 0;
    // Sent with every later event.
    virtual void RegisterSuperProperties(const std::string& propertiesJson) = 0;
};

}  // namespace sdk::sensorsdata
