#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace TB::Base {

class TBWebRequest;
struct TBWebRequestResponseData;

// Fetches the backend configuration. The first start races the China and the global backend and
// remembers the region that answered first with success; later starts ask that region only.
// Lives on the hidden object "TBBaseDataFetcher", kept across scene loads. Main thread only; the
// events are raised from the HTTP component's completion, so their handlers may call FetchData.
class TBBaseDataFetcher : public engine::Behaviour {
public:
    engine::Event<std::string> OnDataFetchComplete;  // the whole answer text
    engine::Event<int> OnDataFetchFailure;           // the failure code; -1 when no usable answer came

    static constexpr const char* ClassName = "TBBaseDataFetcher";
    static constexpr float DataRequestRetryPeriod = 2.0f;  // seconds of real time
    static constexpr int DataRequestRetryLimit = 0;

    TBBaseDataFetcher();
    ~TBBaseDataFetcher() override;

    // Created on first use.
    static TBBaseDataFetcher* Instance();

    // Starts a fetch cycle. While Fetching only a forced call does anything: it abandons the
    // running cycle (its requests are stopped and never heard of again) and starts a new one.
    void FetchData(bool isForced);

    TBBaseDataFetcherState State() const { return _dataFetcherState; }
    bool IsFetching() const {
        return _dataFetcherState == TBBaseDataFetcherState::Fetching ||
               _dataFetcherState == TBBaseDataFetcherState::Retrying;
    }
    bool IsCompleted() const { return _dataFetcherState == TBBaseDataFetcherState::Completed; }
    bool AssertState(TBBaseDataFetcherState state) const { return _dataFetcherState == state; }
    // The absolute address of the last answer with code 0; empty until then.
    const std::string& FetchedDataUrl() const { return _fetchedDataUrl; }

protected:
    void OnDestroy() override;

private:
    void StartDataRequest();
    std::shared_ptr<TBWebRequest> CreateDataRequest(const std::string& url, const std::string& regionCode);
    void HandleOnDataRequestDone(const TBWebRequestResponseData& response);
    void HandleFailedRequest(const std::string& regionCode);
    void HandleAnswer(const TBWebRequestResponseData& response);
    bool AssertDataRequestRetryBelowLimit() const { return _dataRequestRetryCount < DataRequestRetryLimit; }
    void StartRetryDataRoutine();
    engine::Routine RetryDataRoutine();
    void TryStopRetryDataRoutine();
    void TryStopAllDataRequests();

    static TBBaseDataFetcher* _instance;

    TBBaseDataFetcherState _dataFetcherState = TBBaseDataFetcherState::None;
    std::string _fetchedDataUrl;
    int _dataRequestRetryCount = 0;
    engine::Coroutine _dataRequestRetryRoutine;
    std::shared_ptr<TBWebRequest> _cachedFirstSucceedDataRequest;
    std::shared_ptr<TBWebRequest> _cnDataRequest;
    std::shared_ptr<TBWebRequest> _usDataRequest;
    std::vector<std::string> _pendingRequests;

    // A request that cannot be made answers while it is being created, inside FetchData; its
    // answer is taken in the next frame so that a listener re-fetching at once cannot recurse.
    bool _creatingRequest = false;
    int _abandonedCycles = 0;  // counts cycles given up by a forced fetch; deferred answers of those are dropped
};

}  // namespace TB::Base
