#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Base {
class TBBaseTask;
}

namespace TB::Analytics {

// The SensorsData events logged before its manager is ready. They wait in the order logged and,
// once the manager is ready, go out one every SendingEventInterval seconds of real time. The
// queue is bounded: when SensorsData never becomes ready (no consent, switched off), the events
// past MaxCachedEvents are dropped with one error line per overflow, so a long run cannot grow
// it without end. Main thread only.
class TBAnalyticsEventsCacher {
public:
    static constexpr const char* ClassName = "TBAnalyticsEventsCacher";
    static constexpr float SendingEventInterval = 0.1f;
    static constexpr std::size_t MaxCachedEvents = 1000;

    struct CachedEvent {
        std::string EventName;
        // None for an event without parameters. A copy: the caller's map may be gone by the time
        // the event goes out.
        std::optional<TBAnalyticsParameters> EventParameters;
    };

    static void AddEventToCacheWithoutParameters(const std::string& eventName);
    static void AddEventToCacheWithParameters(const std::string& eventName, const TBAnalyticsParameters& parameters);
    // Starts the sending task (its first event one frame later).
    static void SendCachedEvents();
    // Sends the front event to SensorsData and removes it.
    static void LogEvent();

    static std::size_t Count();
    static const std::deque<CachedEvent>& CachedEvents();
    // Events dropped because the queue was full, this run.
    static std::size_t DroppedCount();

private:
    static void Add(CachedEvent event);
};

}  // namespace TB::Analytics
