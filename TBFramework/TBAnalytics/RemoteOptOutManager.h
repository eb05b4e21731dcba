#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "engine/core/Event.h"

namespace TB::Base {
class TBWebRequest;
struct TBWebRequestResponseData;
}  // namespace TB::Base

namespace TB::Analytics {

// Sends the remote services' opt-out record to the maker's backend
// ("POST <region address>/ns/gdpr-optout") and reports whether the backend confirmed it. Only a
// confirmed answer counts: no transport error, HTTP 200, and a JSON object whose integer "code"
// is 0. An answer without a code ("{}") is no confirmation. Main thread only.
class RemoteOptOutManager {
public:
    static constexpr const char* ClassName = "RemoteOptOutManager";
    static constexpr const char* Path = "/ns/gdpr-optout";

    engine::Event<bool> OnOptOutComplete;

    void OptOut(const OptOutRequestData& request);
    bool IsSending() const { return _optOutRequest != nullptr; }

    // The request body; the Mixpanel project token is left out of the logged form.
    static std::string Body(const OptOutRequestData& request);
    // Whether the answer confirms the opt-out; `why` says what was wrong otherwise.
    static bool IsConfirmed(bool hasError, int64_t status, std::string_view text, std::string* why = nullptr);

private:
    void HandleOnRequestDone(const Base::TBWebRequestResponseData& response);

    std::shared_ptr<Base::TBWebRequest> _optOutRequest;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Analytics
