#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Base {
class TBWebRequest;
struct TBWebRequestResponseData;
}  // namespace TB::Base

namespace TB::Analytics {

struct SensorsDataEventConsts {
    static constexpr const char* MainChannelID = "MainChannelID";
    static constexpr const char* SubChannelID = "SubChannelID";
};

enum class SensorsDataBackendDataChannelsState { None = 0, Fetching = 1, Retrying = 2, Failed = 3, Completed = 4 };

struct SensorsDataBackendDataChannelAPI {
    static constexpr int APIVersion = 1;
    static constexpr const char* FetchChannelsData = "/ns/app/channel";
};

struct SensorsDataBackendDataChannelResponseCode {
    static constexpr int NoData = -1;
    static constexpr int Success = 0;
};

struct SensorsDataBackendDataChannelData {
    std::string channel;
};
ENGINE_JSON_RECORD(SensorsDataBackendDataChannelData, channel)

struct SensorsDataBackendDataChannelResponse {
    int32_t code = SensorsDataBackendDataChannelResponseCode::NoData;
    std::string msg;
    SensorsDataBackendDataChannelData data;
};
ENGINE_JSON_RECORD(SensorsDataBackendDataChannelResponse, code, msg, data)

// Asks the maker's backend once per run which distribution channel this install came from
// (POST <region address>/ns/app/channel with the SensorsData distinct id). A transport error
// fails with -1; any answer completes the fetch, good (code 0, the data kept and raised) or
// refused (the failed event with the backend's code, -1 when it could not be read). A hidden
// object kept across scene loads, made on first use. Main thread only.
class SensorsDataBackendDataChannel : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "SensorsDataBackendDataChannel";
    static constexpr const char* LogTag = "<color=blue>SensorsDataBackendDataChannel</color>";
    static constexpr float DataRequestRetryPeriod = 2.0f;
    static constexpr int DataRequestRetryLimit = 0;

    engine::Event<SensorsDataBackendDataChannelData> OnFetchChannelDataCompleted;
    engine::Event<int> OnFetchChannelDataFailed;

    static SensorsDataBackendDataChannel* Instance();
    // The fetcher if one was made; never makes one.
    static SensorsDataBackendDataChannel* Existing();

    void FetchData(const std::string& distinctId);

    SensorsDataBackendDataChannelsState State() const { return _dataFetcherState; }
    bool IsCompleted() const { return AssertState(SensorsDataBackendDataChannelsState::Completed); }
    bool IsFetching() const {
        return AssertState(SensorsDataBackendDataChannelsState::Fetching) ||
               AssertState(SensorsDataBackendDataChannelsState::Retrying);
    }
    bool AssertState(SensorsDataBackendDataChannelsState state) const { return _dataFetcherState == state; }
    bool AssertDataRequestRetryBelowLimit() const { return _dataRequestRetryCount < DataRequestRetryLimit; }

    const SensorsDataBackendDataChannelData& ChannelData() const { return _channelData; }
    const std::string& FetchedDataUrl() const { return _fetchedDataUrl; }

    // The request body: {"distinctId": "<id>"}, the id escaped as JSON text.
    static std::string Body(const std::string& distinctId);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartRequest();
    void HandleOnDataRequestDone(const Base::TBWebRequestResponseData& response);

    SensorsDataBackendDataChannelsState _dataFetcherState = SensorsDataBackendDataChannelsState::None;
    std::string _fetchedDataUrl;
    std::string _distinctId;
    SensorsDataBackendDataChannelData _channelData;
    int _dataRequestRetryCount = 2;
    double _retryAt = -1.0;  // real time of the next attempt while Retrying
    std::shared_ptr<Base::TBWebRequest> _dataRequest;
};

// The SensorsData manager's share of the backend's data: the channel.
class SensorsDataBackendData {
public:
    // Starts the channel fetch with the given distinct id.
    void Initialize(const std::string& distinctId);
    // The channel text once fetched; empty before.
    std::string GetChannelData() const;
};

}  // namespace TB::Analytics
