/*
 * Answers each event with Ok, a result set beforehand or AnalyticsDisabled, and records it with
 * that answer, refused events included.
 */
#include "engine/analytics/RecordingAnalytics.h"

namespace engine {

std::shared_ptr<RecordingAnalytics> RecordingAnalytics::Current() {
    return std::dynamic_pointer_cast<RecordingAnalytics>(Analytics::Current());
}

AnalyticsResult RecordingAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    const AnalyticsResult result = Analytics::IsEnabled() ? _nextResult.value_or(AnalyticsResult::Ok) : AnalyticsResult::AnalyticsDisabled;
    // Used up by this event even when the switch was off and another result was answered.
    _nextResult.reset();
    _sent.push_back({name, parameters, result});
    return result;
}

}  // namespace engine
