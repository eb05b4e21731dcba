#include "engine/analytics/Analytics.h"

#include <optional>

#include "engine/core/StaticState.h"

namespace engine {

namespace {

struct AnalyticsState {
    std::vector<AnalyticsSentEvent> sent;
    std::optional<AnalyticsResult> nextResult;
};

AnalyticsState& State() {
    static AnalyticsState state;
    static const StaticStateReset reset("engine::Analytics", &Analytics::Reset);
    return state;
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
    return "Unknown";
}

AnalyticsResult Analytics::CustomEvent(const std::string& name) { return CustomEvent(name, {}); }

AnalyticsResult Analytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    auto& state = State();
    const AnalyticsResult result = state.nextResult.value_or(AnalyticsResult::Ok);
    state.nextResult.reset();
    state.sent.push_back({name, parameters, result});
    return result;
}

const std::vector<AnalyticsSentEvent>& Analytics::SentEvents() { return State().sent; }

void Analytics::SetNextResult(AnalyticsResult result) { State().nextResult = result; }

void Analytics::Reset() {
    auto& state = State();
    state.sent.clear();
    state.nextResult.reset();
}

}  // namespace engine
