#pragma once

#include <cstdint>
#include <memory>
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

// The engine's analytics service, as the framework's engine analytics manager sends to it. The
// backend is the recording stand-in (RecordingAnalytics) unless one is installed at start-up;
// callers reach it only through Current(). Main thread only.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    // The engine's analytics switch; off, events are refused with AnalyticsDisabled.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The backend in use; never null.
    static std::shared_ptr<Analytics> Current();
    // Null puts a fresh stand-in back, as every test starts with (registered with StaticState).
    static void Install(std::shared_ptr<Analytics> backend);
};

}  // namespace engine
