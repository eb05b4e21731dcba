/*
 * Keeps the analytics backend and the on/off switch behind Analytics' static calls. Slot() makes
 * both on first use and registers one reset for the two, so they go back to their starting state
 * together.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"

namespace engine {

namespace {

bool enabled = true;

BackendSlot<Analytics>& Slot() {
    static BackendSlot<Analytics> slot(&MakeBackend<Analytics, RecordingAnalytics>);
    static const StaticStateReset reset("engine::Analytics", [] {
        slot.Reset();
        enabled = true;
    });
    return slot;
}

}  // namespace

const char* ToString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok: return "Ok";
        case AnalyticsResult::NotInitialized: return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems: return "TooManyItems";
        case AnalyticsResult::SizeLimitReached: return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests: return "TooManyRequests";
        case AnalyticsResult::InvalidData: return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform: return "UnsupportedPlatform";
    }
    // Reached by a value outside the enumeration, such as a cast number.
    return "Unknown";
}

void Analytics::SetEnabled(bool on) {
    // Called for its side effect: it registers the reset before the switch changes, so a switch
    // turned off before any backend was used is turned on again too.
    Slot();
    enabled = on;
}

bool Analytics::IsEnabled() {
    Slot();
    return enabled;
}

std::shared_ptr<Analytics> Analytics::Current() { return Slot().Get(); }

void Analytics::Install(std::shared_ptr<Analytics> backend) { Slot().Install(std::move(backend)); }

}  // namespace engine
