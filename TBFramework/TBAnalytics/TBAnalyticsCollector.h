#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace TB::Base {
class TBWebRequest;
}

namespace TB::Analytics {

// What the analytics services' stand-in SDKs send: each event goes by HTTP to the backend's
// collector ("POST <region address>/ns/analytics/collect", one JSON object with the service's
// name, the event and its properties). Events go one request at a time, so they arrive in the
// order they were handed over. They wait until Start (the module calls it once the backend's
// game data, with the region addresses, has arrived), at most MaxPending of them (the oldest go
// first when more come). Main thread only.
class TBAnalyticsCollector {
public:
    static constexpr const char* ClassName = "TBAnalyticsCollector";
    static constexpr const char* Path = "/ns/analytics/collect";
    static constexpr std::size_t MaxPending = 1000;

    static TBAnalyticsCollector& Instance();

    // propertiesJson: a JSON object text; empty sends an event without properties.
    void Send(std::string_view service, std::string_view eventName, std::string_view propertiesJson);
    // From now on events go out, the waiting ones first.
    void Start();
    bool IsStarted() const { return _started; }

    std::size_t PendingCount() const { return _pending.size(); }
    bool IsSending() const { return _request != nullptr; }
    int SentCount() const { return _sent; }
    int FailedCount() const { return _failed; }

    // The body of one event, as the collector reads it.
    static std::string Body(std::string_view service, std::string_view eventName, std::string_view propertiesJson);

private:
    void Flush();
    void HandleOnRequestDone(bool accepted, int64_t status);

    std::deque<std::string> _pending;
    std::shared_ptr<Base::TBWebRequest> _request;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _started = false;
    int _sent = 0;
    int _failed = 0;
};

}  // namespace TB::Analytics
