/*
 * Runs the fetch cycle for the backend configuration: it picks one or two addresses, starts the
 * requests, and turns their answers into one completion or failure event. Each request carries its
 * region code, which comes back with the answer and ties it to the list of pending regions. The
 * first usable connection settles the cycle, whatever code the backend put in its answer;
 * transport errors settle it only when no region is left pending. The state is changed before
 * listeners are told, because they may start the next cycle from inside the event.
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"

#include <algorithm>
#include <utility>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherResponse.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Base {

TBBaseDataFetcher* TBBaseDataFetcher::_instance = nullptr;

TBBaseDataFetcher::TBBaseDataFetcher() = default;

TBBaseDataFetcher::~TBBaseDataFetcher() = default;

TBBaseDataFetcher* TBBaseDataFetcher::Instance() {
    // Registered once, on the first call; a static state reset then clears the pointer, so the
    // next call creates a new object instead of returning the old one.
    static const engine::StaticStateReset reset("TB::Base::TBBaseDataFetcher", [] { _instance = nullptr; });
    if (_instance == nullptr) {
        auto* go = engine::GameObject::Create(ClassName);
        _instance = go->AddComponent<TBBaseDataFetcher>();
        engine::DontDestroyOnLoad(go);
    }
    return _instance;
}

// The pointer is cleared only by the object it refers to, so destroying another component of this
// type leaves the current instance in place.
void TBBaseDataFetcher::OnDestroy() {
    // The handler is bound to this object, so a request still running can no longer reach it.
    if (_instance == this) _instance = nullptr;
}

// An unforced call is ignored while Fetching but not while Retrying: there it cancels the waiting
// retry and starts over with a retry count of 0. From None, Failed or Completed there is nothing
// to stop and the cycle simply starts.
void TBBaseDataFetcher::FetchData(bool isForced) {
    if (_dataFetcherState == TBBaseDataFetcherState::Fetching && !isForced) return;
    if (IsFetching()) {
        TryStopAllDataRequests();
        TryStopRetryDataRoutine();
    }
    _dataRequestRetryCount = 0;
    _dataFetcherState = TBBaseDataFetcherState::Fetching;
    StartDataRequest();
}

void TBBaseDataFetcher::StartDataRequest() {
    const std::string cachedUrl = TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl();
    // The pending list is filled before the requests exist, as a request that cannot be made
    // answers during its creation.
    if (cachedUrl.empty()) {
        _pendingRequests = {TBBaseDataFetcherUrlManager::CNRegionCode, TBBaseDataFetcherUrlManager::USRegionCode};
        const std::string cnUrl = TBBaseDataFetcherUrlManager::GetCNUrl();
        TBLogger::Log(ClassName, "Starting data fetching from <color=red>CN</color> url: " + cnUrl);
        _cnDataRequest = CreateDataRequest(cnUrl, TBBaseDataFetcherUrlManager::CNRegionCode);
        const std::string usUrl = TBBaseDataFetcherUrlManager::GetUSUrl();
        TBLogger::Log(ClassName, "Starting data fetching from <color=cyan>US</color> url:" + usUrl);
        _usDataRequest = CreateDataRequest(usUrl, TBBaseDataFetcherUrlManager::USRegionCode);
    } else {
        // The same code goes into the pending list and into the request, so that a failure can
        // find and remove its entry.
        const std::string regionCode = TBBaseDataFetcherUrlManager::GetCachedRegionCode();
        _pendingRequests = {regionCode};
        TBLogger::Log(ClassName, "Starting data fetching from <color=yellow>Cached</color> url: " + cachedUrl);
        _cachedFirstSucceedDataRequest = CreateDataRequest(cachedUrl, regionCode);
    }
}

std::shared_ptr<TBWebRequest> TBBaseDataFetcher::CreateDataRequest(const std::string& url,
                                                                   const std::string& regionCode) {
    auto configuration = std::make_shared<TBWebRequest::GetRequestConfiguration>(url);
    // Returned with the response as CustomData, the only thing that tells HandleOnDataRequestDone
    // which region answered.
    configuration->CustomData = regionCode;
    _creatingRequest = true;
    // The handler is attached in the creation callback rather than on the returned request, since
    // an answer given during creation would otherwise be missed.
    auto request = TBWebRequest::Create(configuration, [this](TBWebRequest& created) {
        created.OnRequestDone.Add(engine::Bind(this, &TBBaseDataFetcher::HandleOnDataRequestDone));
    });
    _creatingRequest = false;
    return request;
}

void TBBaseDataFetcher::HandleOnDataRequestDone(const TBWebRequestResponseData& response) {
    // Deferred answers run this method again from the main thread queue, when the flag is down.
    // The captured cycle number must still match: if a forced fetch has raised _abandonedCycles
    // from 0 to 1 meanwhile, an answer queued with 0 is dropped. The reference check covers an
    // object destroyed before its turn.
    if (_creatingRequest) {
        engine::Ref<TBBaseDataFetcher> self(this);
        TBBaseThreadManager::QueueOnMainThread([self, response, cycle = _abandonedCycles] {
            if (self && self->_abandonedCycles == cycle) self->HandleOnDataRequestDone(response);
        });
        return;
    }
    // The slower region of a race is dropped here; its request is left to finish.
    if (_dataFetcherState == TBBaseDataFetcherState::Completed) return;
    // HasError means that no answer came to be judged; an answer carrying a backend error code
    // takes the other path, through HandleAnswer.
    if (response.HasError) {
        HandleFailedRequest(response.CustomData);
        return;
    }
    HandleAnswer(response);
}

// In a race the first region to fail only leaves the list, and the state stays as it is because
// the other may still succeed. The failure of the last one decides between a retry and the final
// failure event.
void TBBaseDataFetcher::HandleFailedRequest(const std::string& regionCode) {
    if (const auto pending = std::find(_pendingRequests.begin(), _pendingRequests.end(), regionCode);
        pending != _pendingRequests.end()) {
        _pendingRequests.erase(pending);
    }
    // The count starts at 0 and DataRequestRetryLimit is 0, so 0 < 0 is false and a cycle ends
    // with its last failed region. With a limit of 2, two retries would follow before the failure
    // is reported.
    if (AssertDataRequestRetryBelowLimit()) {
        if (_pendingRequests.empty()) {
            _dataFetcherState = TBBaseDataFetcherState::Retrying;
            StartRetryDataRoutine();
        }
        return;
    }
    TBLogger::LogWarning(ClassName, "Unable to fetch the " + engine::Utf::LogExcerpt(regionCode) + " data, no more retrying.");
    if (!_pendingRequests.empty()) return;
    // Set before the event, so a listener calling FetchData(false) is not turned away by the
    // Fetching check.
    _dataFetcherState = TBBaseDataFetcherState::Failed;
    OnDataFetchFailure.Invoke(static_cast<int>(TBBaseDataFetcherResponseCode::NoData));
    // Forgetting the region makes cycles started after this point race both regions again, rather
    // than keep asking one that cannot be reached.
    TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
}

void TBBaseDataFetcher::HandleAnswer(const TBWebRequestResponseData& response) {
    TBLogger::Log(ClassName, "Data fetched!");
    // Ends the race: the other region's answer is ignored from here on. It also has to precede the
    // events, or an unforced FetchData from a listener would be ignored as still Fetching.
    _dataFetcherState = TBBaseDataFetcherState::Completed;

    // Copies: a handler of the events below may stop the request that owns the record.
    const std::string regionCode = response.CustomData;
    TBBaseDataFetcherResponse answer;
    std::string reason;
    if (!engine::Json::FromJson(response.TextData(), answer, &reason)) {
        TBLogger::LogError(ClassName, "Error trying to parse response from backend: " + reason);
        // A failed parse may have filled some fields. Starting from a fresh record brings code
        // back to NoData, so the text is reported as a failure with -1.
        answer = TBBaseDataFetcherResponse{};
    }

    if (answer.code == static_cast<int>(TBBaseDataFetcherResponseCode::Success)) {
        TBLogger::Log(ClassName, "Valid response received from: " + response.UriData.Authority());
        // Stored before the event, so that listeners can already read FetchedDataUrl().
        _fetchedDataUrl = response.UriData.AbsoluteUri();
        OnDataFetchComplete.Invoke(response.TextData());
        TBBaseDataFetcherUrlManager::CacheFirstSucceedRequestUrl(regionCode);
    } else {
        // The backend's own texts are outside input: short and printable in the log.
        TBLogger::LogError(ClassName, "Error received from backend data: " + std::to_string(answer.code) + " - " +
                                          engine::Utf::LogExcerpt(answer.msg, 200) + " - " +
                                          engine::Utf::LogExcerpt(answer.message, 200));
        OnDataFetchFailure.Invoke(answer.code);
        TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
    }
    _pendingRequests.clear();
}

void TBBaseDataFetcher::StartRetryDataRoutine() {
    ++_dataRequestRetryCount;
    TBLogger::Log(ClassName, "Retrying... #" + std::to_string(_dataRequestRetryCount));
    _dataRequestRetryRoutine = StartCoroutine(RetryDataRoutine());
}

engine::Routine TBBaseDataFetcher::RetryDataRoutine() {
    co_await engine::WaitForSecondsRealtime(DataRequestRetryPeriod);
    // The handle is dropped before the requests start, as this routine is about to end and must
    // not be stopped later through a stale handle.
    _dataRequestRetryRoutine = {};
    StartDataRequest();
}

void TBBaseDataFetcher::TryStopRetryDataRoutine() {
    if (_dataRequestRetryRoutine) StopCoroutine(_dataRequestRetryRoutine);
    _dataRequestRetryRoutine = {};
}

void TBBaseDataFetcher::TryStopAllDataRequests() {
    // Stopping requests does not reach answers already queued for the main thread; the new number
    // makes those recognizable as outdated.
    ++_abandonedCycles;
    const auto handler = engine::Bind(this, &TBBaseDataFetcher::HandleOnDataRequestDone);
    // Slots that were never filled or are already released are skipped. The handler comes off
    // before the stop, so anything the request raises while stopping does not count as a failed
    // region.
    for (auto* request : {&_cachedFirstSucceedDataRequest, &_cnDataRequest, &_usDataRequest}) {
        if (!*request) continue;
        (*request)->OnRequestDone.Remove(handler);
        (*request)->StopRequest();
        request->reset();
    }
}

}  // namespace TB::Base
