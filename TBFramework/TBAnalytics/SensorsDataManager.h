#pragma once

#include <deque>
#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Analytics {

// Sends events to the SensorsData service. Until the manager is ready, events wait in a cache
// and go out in the order they were logged; while the cache still holds events, new ones join
// its end so the order holds. Nothing is sent or cached while the user has opted out.
class SensorsDataManager {
public:
    // Marks the manager ready and sends the cached events, oldest first.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void SetOptedOut(bool optedOut) { _isOptedOut = optedOut; }
    bool IsOptedOut() const { return _isOptedOut; }

    void LogEvent(const std::string& eventName);
    // The parameters travel as one JSON object text (none as null, a collection as an array).
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    // Each only once the manager is ready; nothing before.
    void Login(const std::string& userId);
    void SetUserProperties(const TBAnalyticsParameters& parameters);
    void SetStaticSuperProperties(const TBAnalyticsParameters& parameters);

    int CachedEventCount() const { return static_cast<int>(_eventCache.size()); }

private:
    struct CachedEvent {
        std::string eventName;
        std::string propertiesJson;
    };

    void FlushCache();

    std::deque<CachedEvent> _eventCache;
    bool _isInitialized = false;
    bool _isOptedOut = false;
    bool _isFlushing = false;
};

}  // namespace TB::Analytics
