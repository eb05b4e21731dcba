#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Analytics {

// The Mixpanel service's manager. This build has no Mixpanel SDK: the manager is ready only when
// the runtime data enables Mixpanel, and then keeps the super properties it is given (each
// name once, the latest value) and the events, for the diagnostics and tests; nothing leaves
// the process.
class MixpanelAnalyticsManager {
public:
    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);
    void RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value);

    const TBAnalyticsParameters& SuperProperties() const { return _superProperties; }
    const std::vector<std::string>& LoggedEvents() const { return _loggedEvents; }

private:
    bool _isInitialized = false;
    TBAnalyticsParameters _superProperties;
    std::vector<std::string> _loggedEvents;
};

}  // namespace TB::Analytics
