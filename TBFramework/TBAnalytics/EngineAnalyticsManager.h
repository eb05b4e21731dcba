#pragma once

#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Analytics {

// Sends custom events to the engine's analytics service. Events logged before Initialize are
// dropped. Never fails towards the caller: a refused event is logged as an error.
class EngineAnalyticsManager {
public:
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void LogEvent(const std::string& eventName);
    // Parameters that are none or collections are dropped: the service accepts neither.
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

private:
    bool _isInitialized = false;
};

}  // namespace TB::Analytics
