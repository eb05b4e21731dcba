#pragma once

#include <functional>
#include <string>

namespace engine {

// The analytics vendor's data-privacy service: the address of the page where a player opts out
// of the engine's analytics, and whether they did. It is an HTTP service at ServiceAddress
// (set at start-up; the development backend serves it):
//   GET <address>/engine-analytics/privacy/url?userId=<id>     -> {"url": "<page address>"}
//   GET <address>/engine-analytics/privacy/status?userId=<id>  -> {"optOut": true|false}
// Callbacks run on the main thread, once each. Main thread only.
class DataPrivacy {
public:
    static constexpr const char* UrlPath = "/engine-analytics/privacy/url";
    static constexpr const char* StatusPath = "/engine-analytics/privacy/status";
    static constexpr const char* UserIdKey = "engine.analytics.userId";

    // Without an address every request fails.
    static void SetServiceAddress(std::string address);
    static const std::string& ServiceAddress();
    // This install's analytics id (32 hex digits), made on first use and kept in the player
    // preferences.
    static std::string UserId();

    static void FetchPrivacyUrl(std::function<void(std::string url)> success, std::function<void(std::string reason)> failure);
    // False also when the status could not be had: only a confirmed opt-out counts.
    static void FetchOptOutStatus(std::function<void(bool optedOut)> done);
};

}  // namespace engine
