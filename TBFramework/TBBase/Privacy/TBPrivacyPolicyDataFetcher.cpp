/*
 * Asks the backend for the privacy record and reports the result through one of two events.
 * FetchData moves the state to Fetching and StartRequest sends the GET; HandleOnRequestDone then
 * settles the state before raising the completed or failed event. Completed means only that an
 * answer arrived, so a refused or unreadable one still raises the failed event. Listeners should
 * subscribe before calling FetchData.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataFetcher.h"

#include <cmath>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyAPI.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// A plain pointer that owns nothing: the game object holds the component, and OnDestroy clears the
// pointer.
TBPrivacyPolicyDataFetcher* _instance = nullptr;
const engine::StaticStateReset reset("TB::Base::TBPrivacyPolicyDataFetcher", [] { _instance = nullptr; });

constexpr const char* CustomData = "privacy policy";

}  // namespace

// Creates the object when there is none, including after the former one was destroyed; the new
// fetcher then starts in state None with no listeners.
TBPrivacyPolicyDataFetcher* TBPrivacyPolicyDataFetcher::Instance() {
    if (!_instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        _instance = go->AddComponent<TBPrivacyPolicyDataFetcher>();
    }
    return _instance;
}

void TBPrivacyPolicyDataFetcher::OnDestroy() {
    // The request's handler is bound to this component, so the request must not run on after it.
    if (_dataRequest) _dataRequest->StopRequest();
    // The comparison keeps the destruction of another copy of the component from clearing the
    // shared instance.
    if (_instance == this) _instance = nullptr;
}

// A call during a running fetch is ignored, and its caller hears the outcome of that fetch. After
// Failed or Completed a new call starts over with a fresh request.
void TBPrivacyPolicyDataFetcher::FetchData() {
    if (_dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Fetching) return;
    if (_dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Retrying && _dataRequest) _dataRequest->StopRequest();
    _dataRequestRetryCount = 0;
    // Set before the request starts, so that an outcome delivered straight away is not overwritten
    // with Fetching afterwards.
    _dataFetcherState = TBBasePrivacyPolicyDataFetcherState::Fetching;
    StartRequest();
}

void TBPrivacyPolicyDataFetcher::StartRequest() {
    const auto& build = TBBase::RuntimeCoreDataIfAny().buildInformationData;
    // The endpoint, "/gms/privacy/" and the "?" parameters are joined as they stand, so the
    // endpoint should not end in a slash.
    const std::string address =
        TBPrivacyPolicyAPI::Endpoint() + TBPrivacyPolicyAPI::FetchPrivacyPolicyData + TBPrivacyPolicy::GetURLParameters();
    // The api version and language also travel in the query, where the language is in lower case
    // while the header has it unchanged. The query takes its version from
    // TBPrivacyPolicy::ApiVersion, a separate constant from the one used here.
    std::map<std::string, std::string> headers{
        {"Content-Type", "application/json"},
        {"x-app-api-version", std::to_string(TBPrivacyPolicyAPI::APIVersion)},
        {"Language", ToString(TBBaseLanguageManager::Instance().Language())},
        {"x-app-platform", engine::Utf::ToLowerAscii(TBBaseRuntimePlatformHelper::GetTargetPlatformString())},
        {"x-app-version", build.bundleVersion},
        {"x-app-identifier", build.bundleIdentifier},
    };
    auto configuration = std::make_shared<TBWebRequest::GetRequestConfiguration>(address, std::move(headers));
    configuration->CustomData = CustomData;
    _fetchingStartTime = engine::Time::realtimeSinceStartupAsDouble();
    TBLogger::Log(ClassName, "Request: " + address + " | x-app-api-version: " + std::to_string(TBPrivacyPolicyAPI::APIVersion) +
                                 " | ");
    // The handler is added in the setup callback, so it is in place before the request is handed
    // back.
    _dataRequest = TBWebRequest::Create(configuration, [this](TBWebRequest& request) {
        request.SetRequestRequestAttemptsLimit(1);  // one stall of 8 s ends it
        request.OnRequestDone.Add(engine::Bind(this, &TBPrivacyPolicyDataFetcher::HandleOnRequestDone));
    });
}

void TBPrivacyPolicyDataFetcher::HandleOnRequestDone(const TBWebRequestResponseData& response) {
    // Rounded up to whole seconds: 2.1 s counts as 3, and any measurable time gives at least 1.
    _fetchingDuration =
        static_cast<int>(std::ceil(engine::Time::realtimeSinceStartupAsDouble() - _fetchingStartTime));
    _dataRequest.reset();
    // Once an answer has been handled, a repeated call raises no second event.
    if (_dataFetcherState == TBBasePrivacyPolicyDataFetcherState::Completed) return;
    if (response.HasError) {
        TBLogger::Log(ClassName, "Unable to fetch the " + response.CustomData + " data, no more retrying.");
        // The state changes before the event, so a listener sees IsFetching as false and may call
        // FetchData again from its handler.
        _dataFetcherState = TBBasePrivacyPolicyDataFetcherState::Failed;
        OnFetchPrivacyPolicyDataFailed.Invoke(-1);
        return;
    }
    TBLogger::Log(ClassName, "Privacy Policy Data fetched!");
    _dataFetcherState = TBBasePrivacyPolicyDataFetcherState::Completed;
    const std::string& text = response.TextData();
    TBPrivacyPolicyDataFetcherResponse answer;
    std::string error;
    if (text.empty() || !engine::Json::FromJson(text, answer, &error)) {
        if (text.empty()) error = "the answer is empty";
        TBLogger::Log(ClassName, "Error trying to parse response from backend: " + engine::Json::ErrorWithoutExcerpt(error));
        // A failed parse may have filled in part of the record, so the code is forced to -1 to
        // keep it from passing as success below.
        answer.code = -1;
    }
    if (answer.code == 0) {
        TBLogger::Log(ClassName, "Valid response received from: " + response.UriData.Host());
        // Kept only for a good answer; after a failed fetch it still holds the address of the last
        // good one, or is empty.
        _fetchedDataUrl = response.UriData.AbsoluteUri();
        OnFetchPrivacyPolicyDataCompleted.Invoke(answer.data);
        return;
    }
    // The answer is quoted only in part: it comes from outside and may be anything.
    TBLogger::Log(ClassName, "Error received from backend data: " + std::to_string(answer.code) + " - " + answer.msg +
                                 " - " + text.substr(0, 512));
    OnFetchPrivacyPolicyDataFailed.Invoke(answer.code);
}

}  // namespace TB::Base
