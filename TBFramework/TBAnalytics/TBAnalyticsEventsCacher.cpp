/*
 * Keeps early SensorsData events in one static queue that all the methods share. Add puts events
 * at the back or drops them when the queue is full, LogEvent takes one from the front and hands it
 * to SensorsData, and SendingRoutine repeats that until the queue is empty.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsEventsCacher.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"

namespace TB::Analytics {

namespace {

struct CacherState {
    std::deque<TBAnalyticsEventsCacher::CachedEvent> events;
    std::shared_ptr<Base::TBBaseTask> task;
    std::size_t dropped = 0;
    // True from the first dropped event until one is accepted again; it limits the error line to
    // one per overflow.
    bool overflowing = false;
};

CacherState& State() {
    static CacherState state;
    static const engine::StaticStateReset reset("TB::Analytics::TBAnalyticsEventsCacher", [] { state = {}; });
    return state;
}

engine::Routine SendingRoutine() {
    // Tested again after each wait, so events added meanwhile go out too. Thirty events take about
    // three seconds. Once the queue is empty the routine ends, and later events need another
    // SendCachedEvents call.
    while (!State().events.empty()) {
        TBAnalyticsEventsCacher::LogEvent();
        co_await engine::WaitForSecondsRealtime(TBAnalyticsEventsCacher::SendingEventInterval);
    }
}

}  // namespace

void TBAnalyticsEventsCacher::Add(CachedEvent event) {
    auto& state = State();
    // With 1000 events held, three more raise the dropped count by three but log one error.
    if (state.events.size() >= MaxCachedEvents) {
        ++state.dropped;
        if (!state.overflowing) {
            TBAnalyticsLogger::LogError(ClassName, "Event cache is full (" + std::to_string(MaxCachedEvents) +
                                                       " events), dropping new events: " + event.EventName);
        }
        state.overflowing = true;
        return;
    }
    state.overflowing = false;
    state.events.push_back(std::move(event));
}

void TBAnalyticsEventsCacher::AddEventToCacheWithoutParameters(const std::string& eventName) {
    // No value is not the same as an empty map: LogEvent picks the SensorsData overload by it.
    Add({eventName, std::nullopt});
}

void TBAnalyticsEventsCacher::AddEventToCacheWithParameters(const std::string& eventName,
                                                            const TBAnalyticsParameters& parameters) {
    Add({eventName, parameters});
}

void TBAnalyticsEventsCacher::SendCachedEvents() {
    State().task = std::make_shared<Base::TBBaseTask>(SendingRoutine(), true);
}

void TBAnalyticsEventsCacher::LogEvent() {
    auto& state = State();
    // Taking the front of an empty deque is undefined, and LogEvent can be called from outside the
    // routine.
    if (state.events.empty()) return;
    // Taken off before it goes out, so a manager that logs meanwhile sees the rest of the queue.
    CachedEvent next = std::move(state.events.front());
    state.events.pop_front();
    auto& sensors = TBAnalytics::Instance().SensorsData();
    if (next.EventParameters) {
        sensors.LogCachedEvent(next.EventName, *next.EventParameters);
    } else {
        sensors.LogCachedEvent(next.EventName);
    }
}

std::size_t TBAnalyticsEventsCacher::Count() { return State().events.size(); }

const std::deque<TBAnalyticsEventsCacher::CachedEvent>& TBAnalyticsEventsCacher::CachedEvents() { return State().events; }

std::size_t TBAnalyticsEventsCacher::DroppedCount() { return State().dropped; }

}  // namespace TB::Analytics
