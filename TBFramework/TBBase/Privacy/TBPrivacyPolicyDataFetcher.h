#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Base {

class TBWebRequest;
struct TBWebRequestResponseData;

enum class TBBasePrivacyPolicyDataFetcherState { None = 0, Fetching = 1, Retrying = 2, Failed = 3, Completed = 4 };

// Fetches the privacy data from the maker's backend: one GET with the app headers, one attempt,
// no retry. A transport error fails (event with -1); an answer is Completed, and then either
// good (the completed event with its data) or refused or unreadable (the failed event with the
// backend's code, -1 when it could not be read). A hidden object kept across scene loads, made
// on first use. Main thread only.
class TBPrivacyPolicyDataFetcher : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBPrivacyPolicyDataFetcher";
    static constexpr float DataRequestRetryPeriod = 0.0f;
    static constexpr int DataRequestRetryLimit = 0;

    engine::Event<TBPrivacyPolicyData> OnFetchPrivacyPolicyDataCompleted;
    engine::Event<int> OnFetchPrivacyPolicyDataFailed;

    static TBPrivacyPolicyDataFetcher* Instance();

    void FetchData();

    TBBasePrivacyPolicyDataFetcherState State() const { return _dataFetcherState; }
    bool IsFetching() const {
        return _dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Fetching ||
               _dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Retrying;
    }
    bool IsCompleted() const { return _dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Completed; }
    const std::string& FetchedDataUrl() const { return _fetchedDataUrl; }
    // Whole seconds the last request took; -1 until one has ended.
    int FetchingDuration() const { return _fetchingDuration; }

protected:
    void OnDestroy() override;

private:
    void StartRequest();
    void HandleOnRequestDone(const TBWebRequestResponseData& response);

    TBBasePrivacyPolicyDataFetcherState _dataFetcherState = TBBasePrivacyPolicyDataFetcherState::None;
    std::string _fetchedDataUrl;
    int _fetchingDuration = -1;
    int _dataRequestRetryCount = 0;
    std::shared_ptr<TBWebRequest> _dataRequest;
    double _fetchingStartTime = 0.0;
};

}  // namespace TB::Base
