#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Networking/TBWebRequestResponseData.h"
#include "TBFramework/TBBase/Networking/TBWebRequestState.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "engine/core/Event.h"
#include "engine/net/MultipartFormSection.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace TB::Base {

// One HTTP request of the framework: sent through engine::WebRequest, watched every frame by a
// routine on the request manager's object, restarted when it stalls (8, 12, then 16 s of game
// time without progress) up to RequestAttemptsLimit attempts, and answered exactly once through
// OnRequestDone. A stall is time without progress, so a server that trickles never stalls: each
// attempt is also bounded as a whole by the web layer's deadline (Configuration::Timeout),
// which ends it as the network error "Request timeout", answered at once like any network
// error, without a restart. Use it as TBWebRequest (created by TBWebRequest::Create). Main
// thread only.
class TBWebRequestInternal : public std::enable_shared_from_this<TBWebRequestInternal> {
public:
    // What to request. Owned by the request; cleared once the answer has been delivered.
    struct Configuration {
        std::string Url;
        std::map<std::string, std::string> Headers;
        std::string RequestType;  // "GET" or "POST"; anything else fails set-up
        std::string CustomData;   // copied into the answer
        bool AutoStart = true;
        // The most body bytes the answer may have; past it the request fails with a network error.
        uint64_t MaxResponseSize = engine::WebRequest::DefaultMaxResponseSize;
        // Not empty: the body streams to this file (TextData and BinaryData stay empty), with the
        // larger limit of downloads unless MaxResponseSize is changed from its default.
        std::string DownloadFilePath;
        // Seconds each attempt may take in all; unset: the web layer's default for where the body
        // goes (engine::WebRequest::defaultTimeout, or DefaultDownloadTimeout for a download).
        std::optional<int> Timeout;

        Configuration() = default;
        virtual ~Configuration() = default;
    };

    struct GetRequestConfiguration : Configuration {
        explicit GetRequestConfiguration(std::string url, std::map<std::string, std::string> headers = {});
    };

    struct PostRequestConfiguration : Configuration {
        std::string RequestBody;
        std::vector<engine::MultipartFormSection> FormData;  // when not empty, RequestBody is not used
        std::string ContentType;

        PostRequestConfiguration(std::string url, std::string requestBody, std::string contentType);
        PostRequestConfiguration(std::string url, std::map<std::string, std::string> headers, std::string requestBody,
                                 std::string contentType);
        PostRequestConfiguration(std::string url, std::map<std::string, std::string> headers,
                                 std::vector<engine::MultipartFormSection> formData);
    };

    static constexpr const char* ClassName = "TBWebRequestInternal";
    static constexpr const char* ForcedRegionParameter = "forcedregion";
    static constexpr int RequestTimeOut = 8;

    engine::Event<const TBWebRequestResponseData&> OnRequestDone;
    // Before a stalled request is sent again, with the number of attempts made so far.
    engine::Event<int> OnRequestWillRestart;
    int RequestAttemptsLimit = 3;

    virtual ~TBWebRequestInternal() = default;
    TBWebRequestInternal(const TBWebRequestInternal&) = delete;
    TBWebRequestInternal& operator=(const TBWebRequestInternal&) = delete;

    // Only from None: queues the request with the manager. A stopped request stays stopped.
    void StartRequest();
    // Only while Pending: back to None, out of the manager, the client request released. No
    // answer is delivered for it.
    void StopRequest();
    void SetRequestRequestAttemptsLimit(int limit) { RequestAttemptsLimit = limit; }

    TBWebRequestState RequestState() const { return _requestState; }
    int RequestAttempts() const { return _requestAttempts; }
    // The client request of the current attempt; null before set-up and once released.
    const std::shared_ptr<engine::WebRequest>& Request() const { return _request; }
    // Names the request in log lines.
    int GetHashCode() const { return _hashCode; }

protected:
    explicit TBWebRequestInternal(std::shared_ptr<Configuration> configuration);
    // The rest of creation: set-up, then the failure answer or, with AutoStart, the start.
    void Begin();

private:
    static engine::Routine RequestRoutine(std::shared_ptr<TBWebRequestInternal> self);
    bool SetUpRequest();
    void HandleTimeout();
    void RestartRequest();
    TBWebRequestResponseData BuildResponse() const;
    void DeliverFailure();
    void DeliverResponse(const TBWebRequestResponseData& response);
    void ReleaseRequest();
    std::string ConfiguredUrl() const { return _configuration ? _configuration->Url : std::string(); }

    std::optional<TBWebRequestUtils::Parameters> _forcedRegionParameters;
    TBWebRequestState _requestState = TBWebRequestState::None;
    std::shared_ptr<Configuration> _configuration;
    std::shared_ptr<engine::WebRequest> _request;
    int _requestTimeOutDuration = RequestTimeOut;
    int _requestAttempts = 0;
    bool _stopped = false;
    bool _delivered = false;
    int _hashCode = 0;
};

}  // namespace TB::Base
