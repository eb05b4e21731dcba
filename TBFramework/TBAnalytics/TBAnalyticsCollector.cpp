/*
 * Turns analytics events into JSON bodies, queues them and posts them one at a time. Send and
 * Start both end in Flush, which posts the front body if sending has started and no request is
 * running. HandleOnRequestDone takes the answer, removes the front body, counts the result and
 * calls Flush again, so each answer sets off the next request.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"

#include <map>

#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "engine/core/StaticState.h"

namespace TB::Analytics {

TBAnalyticsCollector& TBAnalyticsCollector::Instance() {
    static std::unique_ptr<TBAnalyticsCollector> instance;
    static const engine::StaticStateReset reset("TB::Analytics::TBAnalyticsCollector", [] { instance.reset(); });
    if (!instance) instance = std::make_unique<TBAnalyticsCollector>();
    return *instance;
}

std::string TBAnalyticsCollector::Body(std::string_view service, std::string_view eventName,
                                       std::string_view propertiesJson) {
    // The properties go in unescaped, so the caller must pass valid JSON. Service "a" with event
    // "b" and no properties gives {"service":"a","event":"b","properties":{}}.
    return "{\"service\":" + TBAnalyticsRuntimeUtils::Quote(service) + ",\"event\":" + TBAnalyticsRuntimeUtils::Quote(eventName) +
           ",\"properties\":" + (propertiesJson.empty() ? std::string("{}") : std::string(propertiesJson)) + "}";
}

void TBAnalyticsCollector::Send(std::string_view service, std::string_view eventName, std::string_view propertiesJson) {
    // With 1000 waiting, the oldest goes and the new one brings the queue back to 1000.
    if (_pending.size() >= MaxPending) {
        TBAnalyticsLogger::LogError(ClassName, "Too many events waiting for the collector; dropping the oldest.");
        _pending.pop_front();
    }
    _pending.push_back(Body(service, eventName, propertiesJson));
    Flush();
}

void TBAnalyticsCollector::Start() {
    _started = true;
    Flush();
}

void TBAnalyticsCollector::Flush() {
    if (!_started || _request || _pending.empty()) return;
    std::string base = Base::TBBaseUIS::GetRegionBasedUrl();
    if (base.empty()) {
        // No address: nothing can go, and the waiting events would only pile up.
        TBAnalyticsLogger::LogError(ClassName, "No backend address for the collector; " + std::to_string(_pending.size()) +
                                                   " event(s) dropped.");
        _failed += static_cast<int>(_pending.size());
        _pending.clear();
        return;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Trailing slashes are stripped by now because Path starts with its own. The front body is
    // copied here and removed from the queue later, in HandleOnRequestDone.
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(
        base + Path, std::map<std::string, std::string>{}, _pending.front(), "application/json");
    // The request is set before the answer can come: one that cannot be made answers at once.
    auto answered = std::make_shared<bool>(false);
    // Expires with the collector, so an answer that comes after its destruction returns before
    // touching any member.
    std::weak_ptr<bool> alive = _alive;
    auto request = Base::TBWebRequest::Create(configuration, [this, answered, alive](Base::TBWebRequest& r) {
        r.OnRequestDone.Add([this, answered, alive](const Base::TBWebRequestResponseData& response) {
            *answered = true;
            if (alive.expired()) return;
            HandleOnRequestDone(!response.HasError && response.ResponseCode == 200, response.ResponseCode);
        });
    });
    // If the answer came during Create, HandleOnRequestDone has already run and may have started
    // the next request; storing this finished one would overwrite it.
    if (!*answered) _request = std::move(request);
}

void TBAnalyticsCollector::HandleOnRequestDone(bool accepted, int64_t status) {
    // Cleared first, or the Flush at the end would see a running request and stop the queue.
    _request.reset();
    if (!_pending.empty()) _pending.pop_front();
    if (accepted) {
        ++_sent;
    } else {
        // Not retried: the collector refused it or could not be reached, and a stuck event must
        // not hold back the ones behind it.
        ++_failed;
        TBAnalyticsLogger::LogError(ClassName, "The collector did not take an event (HTTP " + std::to_string(status) + ").");
    }
    Flush();
}

}  // namespace TB::Analytics
