#include "engine/analytics/RecordingAnalytics.h"

namespace engine {

std::shared_ptr<RecordingAnalytics> RecordingAnalytics::Current() {
    return std::dynamic_pointer_cast<RecordingAnalytics>(Analytics::Current());
}

AnalyticsResult RecordingAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    const AnalyticsResult result = _nextResult.value_or(AnalyticsResult::Ok);
    _nextResult.reset();
    _sent.push_back({name, parameters, result});
    return result;
}

}  // namespace engine
