#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Values match the engine the app was written for; they are logged.
enum class AnalyticsResult {
    Ok = 0,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

const char* ToString(AnalyticsResult result);

// The value kinds the service accepts; anything else has to be dropped before sending.
using AnalyticsValue = std::variant<bool, int, int64_t, double, std::string>;
// In the caller's order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsSentEvent {
    std::string name;
    AnalyticsParameters parameters;
    AnalyticsResult result = AnalyticsResult::Ok;
};

// The engine's analytics service. Nothing leaves the process: every event handed to it is
// recorded, with the result it was answered, so tests and tools can read what was sent.
// Main thread only.
class Analytics {
public:
    static AnalyticsResult CustomEvent(const std::string& name);
    static AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters);

    static const std::vector<AnalyticsSentEvent>& SentEvents();
    // The next CustomEvent answers `result`; the ones after it answer Ok again.
    static void SetNextResult(AnalyticsResult result);

    // Forgets the sent events and a scripted result. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
