#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace TB::Base {
class TBWebRequest;
struct TBWebRequestResponseData;
}  // namespace TB::Base

namespace TB::Account::Core::Data {

// Fetches the terms-of-service text; a new fetch replaces one still running. Main thread only.
class TBAccountDataTosFetcher {
public:
    engine::Event<std::string> OnTosFetched;
    engine::Event<> OnTosFetchFailed;

    ~TBAccountDataTosFetcher();

    void FetchTos(const std::string& address);
    void TryStopFetching();

private:
    void HandleDone(const Base::TBWebRequestResponseData& response);

    std::shared_ptr<Base::TBWebRequest> _request;
};

}  // namespace TB::Account::Core::Data
