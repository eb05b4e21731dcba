/*
 * Posts an opt-out record to the backend and turns whatever comes back into one yes or no for
 * listeners. OptOut builds the address and body and keeps the request object while the answer is
 * pending; HandleOnRequestDone lets go of it, has IsConfirmed judge the answer, logs a refusal's
 * reason and raises OnOptOutComplete.
 */
#include "TBFramework/TBAnalytics/RemoteOptOutManager.h"

#include <map>
#include <optional>

#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"

namespace TB::Analytics {

namespace {

// The code is optional so that an answer without one stays distinct from an answer with code 0,
// which is the only confirming value.
struct OptOutResponseData {
    std::optional<int32_t> code;
};
ENGINE_JSON_RECORD(OptOutResponseData, code)

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string RemoteOptOutManager::Body(const OptOutRequestData& request) { return engine::Json::ToJson(request); }

bool RemoteOptOutManager::IsConfirmed(bool hasError, int64_t status, std::string_view text, std::string* why) {
    // Each refusal goes through here, so the reason is filled in when the caller asked for one and
    // the result is false.
    const auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (hasError) return refuse("the request failed");
    if (status != 200) return refuse("HTTP " + std::to_string(status));
    if (IsBlank(text)) return refuse("Opt Out Response is empty!");
    const auto first = text.find_first_not_of(" \t\r\n");
    // Checked before parsing, so an answer such as "[0]" or "0" is refused with a clear reason.
    if (text[first] != '{') return refuse("Failed to parse opt out response data: not a JSON object");
    OptOutResponseData answer;
    std::string error;
    if (!engine::Json::FromJson(text, answer, &error)) return refuse("Failed to parse opt out response data: " + error);
    if (!answer.code) return refuse("Opt out response has no code");
    if (*answer.code != 0) return refuse("Opt out refused with code " + std::to_string(*answer.code));
    return true;
}

void RemoteOptOutManager::OptOut(const OptOutRequestData& request) {
    // The token is cleared in a copy, since the posted body is built from the untouched request.
    OptOutRequestData logged = request;
    logged.mixpanel.projectToken.clear();
    TBAnalyticsLogger::Log(ClassName, "Trying to opt out with data: " + Body(logged));
    std::string url = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += Path;
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(
        url, std::map<std::string, std::string>{}, Body(request), "application/json");
    std::weak_ptr<bool> alive = _alive;
    // Covers a callback that runs before Create returns: storing the request after that would
    // leave IsSending true with no answer to come.
    auto answered = std::make_shared<bool>(false);
    auto created = Base::TBWebRequest::Create(configuration, [this, alive, answered](Base::TBWebRequest& r) {
        r.OnRequestDone.Add([this, alive, answered](const Base::TBWebRequestResponseData& response) {
            *answered = true;
            // The callback holds a raw this, and _alive expires with the manager, so a late answer
            // is dropped.
            if (!alive.expired()) HandleOnRequestDone(response);
        });
    });
    if (!*answered) _optOutRequest = std::move(created);
}

void RemoteOptOutManager::HandleOnRequestDone(const Base::TBWebRequestResponseData& response) {
    _optOutRequest.reset();
    const std::string& text = response.TextData();
    if (!IsBlank(text)) TBAnalyticsLogger::Log(ClassName, "Opt Out Response: " + text);
    std::string why;
    const bool confirmed = IsConfirmed(response.HasError, response.ResponseCode, text, &why);
    if (!confirmed) TBAnalyticsLogger::LogError(ClassName, why);
    OnOptOutComplete.Invoke(confirmed);
}

}  // namespace TB::Analytics
