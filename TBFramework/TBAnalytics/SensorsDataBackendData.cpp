/*
 * Fetches this install's channel text with a POST and keeps it for later reads.
 * SensorsDataBackendData::Initialize reaches the shared fetcher object, whose FetchData resets the
 * retry bookkeeping and calls StartRequest; HandleOnDataRequestDone then moves the state on and
 * raises the completed or the failed event. A retry is not sent from the handler: it sets
 * _retryAt, and Update sends the request when that time comes.
 */
#include "TBFramework/TBAnalytics/SensorsDataBackendData.h"

#include <map>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Utf.h"

namespace TB::Analytics {
namespace {

SensorsDataBackendDataChannel* _instance = nullptr;
// Forgets the object when the engine resets static state, so the next Instance call makes a new
// one instead of returning a stale pointer.
const engine::StaticStateReset reset("TB::Analytics::SensorsDataBackendDataChannel", [] { _instance = nullptr; });

void Log(const std::string& message) { Base::TBLogger::Log(SensorsDataBackendDataChannel::LogTag, message); }

}  // namespace

SensorsDataBackendDataChannel* SensorsDataBackendDataChannel::Instance() {
    if (!_instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        _instance = go->AddComponent<SensorsDataBackendDataChannel>();
    }
    return _instance;
}

void SensorsDataBackendDataChannel::OnDestroy() {
    // A request may still be running here, and its done handler belongs to this object.
    if (_dataRequest) _dataRequest->StopRequest();
    // Only the registered object clears the pointer; destroying another component of this type
    // leaves it alone.
    if (_instance == this) _instance = nullptr;
}

std::string SensorsDataBackendDataChannel::Body(const std::string& distinctId) {
    // Escaped: the id comes from the SDK and must not be able to change the record's shape.
    return "{\"distinctId\": " + engine::Json::Escape(distinctId) + "}";
}

void SensorsDataBackendDataChannel::FetchData(const std::string& distinctId) {
    // Stored before the state check: a call during a running fetch sends nothing itself, but a
    // retry would carry the newer id. After Failed or Completed a call starts a new fetch.
    _distinctId = distinctId;
    if (AssertState(SensorsDataBackendDataChannelsState::Fetching)) return;
    // Retrying covers both the wait and the repeated attempt. During the wait the handler has
    // already released the request, so there is something to stop only once Update has sent the
    // next one.
    if (AssertState(SensorsDataBackendDataChannelsState::Retrying) && _dataRequest) _dataRequest->StopRequest();
    // Cancels a scheduled retry; otherwise Update would send a second request beside the one
    // started below.
    _retryAt = -1.0;
    _dataRequestRetryCount = 0;
    _dataFetcherState = SensorsDataBackendDataChannelsState::Fetching;
    StartRequest();
}

// Used by the first attempt and by retries alike. It leaves the state as it is and reads the
// address, build data and id afresh each time.
void SensorsDataBackendDataChannel::StartRequest() {
    const auto& build = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData;
    std::string address = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!address.empty() && address.back() == '/') address.pop_back();
    address += SensorsDataBackendDataChannelAPI::FetchChannelsData;
    // Lower-cased for the header, so "Android" goes out as "android".
    const std::string platform = engine::Utf::ToLowerAscii(Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString());
    const std::string apiVersion = std::to_string(SensorsDataBackendDataChannelAPI::APIVersion);
    std::map<std::string, std::string> headers{
        {"Content-Type", "application/json"},
        {"x-app-platform", platform},
        {"x-app-version", build.bundleVersion},
        {"x-app-identifier", build.bundleIdentifier},
        {"x-app-api-version", apiVersion},
    };
    const std::string body = Body(_distinctId);
    Log("Body: " + body + " | x-app-platform: " + platform + " | x-app-version: " + build.bundleVersion +
        " | x-app-identifier: " + build.bundleIdentifier + " | x-app-api-version: " + apiVersion);
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(address, std::move(headers), body,
                                                                                         "application/json");
    _dataRequest = Base::TBWebRequest::Create(configuration, [this](Base::TBWebRequest& request) {
        request.OnRequestDone.Add(engine::Bind(this, &SensorsDataBackendDataChannel::HandleOnDataRequestDone));
    });
}

void SensorsDataBackendDataChannel::Update() {
    // A negative _retryAt means nothing is scheduled. It is cleared before sending, or each later
    // frame would send again.
    if (_retryAt < 0.0 || engine::Time::realtimeSinceStartupAsDouble() < _retryAt) return;
    _retryAt = -1.0;
    StartRequest();
}

void SensorsDataBackendDataChannel::HandleOnDataRequestDone(const Base::TBWebRequestResponseData& response) {
    _dataRequest.reset();
    // An answer that arrives after completion must not change the kept data or raise a second
    // event.
    if (IsCompleted()) return;
    if (response.HasError) {
        // The limit is compared with the retries already made. With a limit of 0 the first error
        // gives 0 < 0, which is false, so the fetch fails at once; a limit of 1 would allow one
        // retry.
        if (AssertDataRequestRetryBelowLimit()) {
            _dataFetcherState = SensorsDataBackendDataChannelsState::Retrying;
            ++_dataRequestRetryCount;
            Log("Retrying... #" + std::to_string(_dataRequestRetryCount));
            // An error at 10.0 s sets 12.0 s, and the first Update at or after that sends the
            // request.
            _retryAt = engine::Time::realtimeSinceStartupAsDouble() + DataRequestRetryPeriod;
            return;
        }
        Log("Unable to fetch the " + response.CustomData + " data, no more retrying.");
        _dataFetcherState = SensorsDataBackendDataChannelsState::Failed;
        OnFetchChannelDataFailed.Invoke(SensorsDataBackendDataChannelResponseCode::NoData);
        return;
    }
    Log("SensorsData Channels Data fetched!");
    // Set before the answer is read, so a refused or unreadable one also ends as Completed.
    // IsCompleted therefore does not prove that a channel was received.
    _dataFetcherState = SensorsDataBackendDataChannelsState::Completed;
    const std::string& text = response.TextData();
    SensorsDataBackendDataChannelResponse answer;
    std::string error;
    if (text.empty() || !engine::Json::FromJson(text, answer, &error)) {
        if (text.empty()) error = "the answer is empty";
        Log("Error trying to parse response from backend: " + engine::Json::ErrorWithoutExcerpt(error));
        // Drops fields a broken answer may have filled in, and puts the code back to -1 so that
        // the failure path below is taken.
        answer = {};
    }
    if (answer.code == SensorsDataBackendDataChannelResponseCode::Success) {
        const std::string port = response.UriData.IsDefaultPort() ? "" : ":" + std::to_string(response.UriData.Port());
        Log("Valid response received from: " + response.UriData.Host() + port);
        _fetchedDataUrl = response.UriData.AbsoluteUri();
        // Kept before the event is raised, so a listener that calls GetChannelData already sees
        // the new text.
        _channelData = answer.data;
        OnFetchChannelDataCompleted.Invoke(_channelData);
        return;
    }
    // Quoted only in part: the answer comes from outside and may be anything.
    Log("Error received from backend data: " + std::to_string(answer.code) + " - " + answer.msg + " - " + text.substr(0, 512));
    OnFetchChannelDataFailed.Invoke(answer.code);
}

SensorsDataBackendDataChannel* SensorsDataBackendDataChannel::Existing() { return _instance; }

void SensorsDataBackendData::Initialize(const std::string& distinctId) {
    SensorsDataBackendDataChannel::Instance()->FetchData(distinctId);
}

// Looks up the fetcher without creating one, so reading the channel early has no side effect.
std::string SensorsDataBackendData::GetChannelData() const {
    auto* channel = SensorsDataBackendDataChannel::Existing();
    return channel ? channel->ChannelData().channel : std::string();
}

}  // namespace TB::Analytics
