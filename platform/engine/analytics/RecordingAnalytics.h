#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"

namespace engine {

struct AnalyticsSentEvent {
    std::string name;
    AnalyticsParameters parameters;
    AnalyticsResult result = AnalyticsResult::Ok;
};

// The analytics service without its servers: nothing leaves the process; every event handed to
// it is recorded with the result it was answered, so tests and tools can read what was sent.
class RecordingAnalytics : public Analytics {
public:
    // The backend in use when it is this one; null when another was installed.
    static std::shared_ptr<RecordingAnalytics> Current();

    AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    const std::vector<AnalyticsSentEvent>& SentEvents() const { return _sent; }
    // The next CustomEvent answers `result`; the ones after it answer Ok again.
    void SetNextResult(AnalyticsResult result) { _nextResult = result; }

private:
    std::vector<AnalyticsSentEvent> _sent;
    std::optional<AnalyticsResult> _nextResult;
};

}  // namespace engine
