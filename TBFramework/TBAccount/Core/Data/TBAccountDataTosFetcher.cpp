/*
 * Runs one text download at a time and passes its outcome on as a success or failure event. The
 * held request marks a fetch in progress and is dropped on completion, replacement or destruction.
 */
#include "TBFramework/TBAccount/Core/Data/TBAccountDataTosFetcher.h"

#include "TBFramework/TBBase/Networking/TBWebRequest.h"

namespace TB::Account::Core::Data {

TBAccountDataTosFetcher::~TBAccountDataTosFetcher() { TryStopFetching(); }

void TBAccountDataTosFetcher::TryStopFetching() {
    if (!_request) return;
    // Removed before the stop, so a completion raised by stopping cannot reach HandleDone.
    _request->OnRequestDone.Remove(engine::Bind(this, &TBAccountDataTosFetcher::HandleDone));
    _request->StopRequest();
    _request.reset();
}

void TBAccountDataTosFetcher::FetchTos(const std::string& address) {
    TryStopFetching();
    _request = Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(address),
                                          [this](Base::TBWebRequest& request) {
                                              request.OnRequestDone.Add(engine::Bind(this, &TBAccountDataTosFetcher::HandleDone));
                                          });
}

void TBAccountDataTosFetcher::HandleDone(const Base::TBWebRequestResponseData& response) {
    // Released before the events, so a listener may call FetchTos at once without its new request
    // being dropped here.
    _request.reset();
    if (response.HasError) {
        OnTosFetchFailed.Invoke();
        return;
    }
    OnTosFetched.Invoke(response.TextData());
}

}  // namespace TB::Account::Core::Data
