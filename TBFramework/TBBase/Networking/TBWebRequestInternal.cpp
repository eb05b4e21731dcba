/*
 * Carries one HTTP request from its configuration to a single OnRequestDone answer. Begin builds
 * the engine request and, with AutoStart, hands a coroutine to the manager; that coroutine sends
 * the request and checks it once a frame until it finishes, is stopped or stalls. A stall builds a
 * new engine request and a new coroutine until the attempt limit is reached. The state field
 * steers this: None before the start or after a stop, Pending while running, then Completed or
 * Timeout. The configuration must live until the answer is delivered, since each retry is set up
 * from it.
 */
#include "TBFramework/TBBase/Networking/TBWebRequestInternal.h"

#include <cmath>

#include "TBFramework/TBBase/Networking/TBWebRequestLogger.h"
#include "TBFramework/TBBase/Networking/TBWebRequestManager.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/text/Format.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Progress values are floats, so a smaller difference than this counts as no movement.
constexpr float ProgressTolerance = 1e-6f;

int NextHashCode() {
    static int next = 0;
    static const engine::StaticStateReset reset("TB::Base::TBWebRequestInternal", [] { next = 0; });
    // Incremented before use, so the first request gets 1.
    return ++next;
}

}  // namespace

TBWebRequestInternal::GetRequestConfiguration::GetRequestConfiguration(std::string url,
                                                                       std::map<std::string, std::string> headers) {
    Url = std::move(url);
    Headers = std::move(headers);
    RequestType = "GET";
}

// Passes empty headers to the constructor below, which does the work.
TBWebRequestInternal::PostRequestConfiguration::PostRequestConfiguration(std::string url, std::string requestBody,
                                                                         std::string contentType)
    : PostRequestConfiguration(std::move(url), {}, std::move(requestBody), std::move(contentType)) {}

TBWebRequestInternal::PostRequestConfiguration::PostRequestConfiguration(std::string url,
                                                                         std::map<std::string, std::string> headers,
                                                                         std::string requestBody, std::string contentType)
    : RequestBody(std::move(requestBody)), ContentType(std::move(contentType)) {
    Url = std::move(url);
    Headers = std::move(headers);
    RequestType = "POST";
}

TBWebRequestInternal::PostRequestConfiguration::PostRequestConfiguration(
    std::string url, std::map<std::string, std::string> headers, std::vector<engine::MultipartFormSection> formData)
    : FormData(std::move(formData)) {
    Url = std::move(url);
    Headers = std::move(headers);
    RequestType = "POST";
}

TBWebRequestInternal::TBWebRequestInternal(std::shared_ptr<Configuration> configuration)
    : _configuration(std::move(configuration)), _hashCode(NextHashCode()) {
    RequestAttemptsLimit = 3;
    const TBBaseTestModeForcedRegion region = TBBaseTestMode::Instance()->ForcedRegion();
    if (region != TBBaseTestModeForcedRegion::None) {
        // Read once here, so every attempt of this request carries the same region, in lower case.
        _forcedRegionParameters = TBWebRequestUtils::Parameters{{ForcedRegionParameter, engine::Utf::ToLowerAscii(ToString(region))}};
    }
}

void TBWebRequestInternal::Begin() {
    if (!SetUpRequest()) {
        // Set-up errors reach listeners through OnRequestDone as well, before Create returns.
        DeliverFailure();
        return;
    }
    if (_configuration->AutoStart) StartRequest();
}

void TBWebRequestInternal::StartRequest() {
    // A request starts at most once: a second call, a call after a stop or after an answer, and
    // one without an engine request all do nothing.
    if (_requestState != TBWebRequestState::None || _stopped || _delivered || !_request) return;
    _requestState = TBWebRequestState::Pending;
    TBWebRequestManager::Instance()->StartRequest(shared_from_this(), RequestRoutine(shared_from_this()));
}

// Ends a running request without an answer: OnRequestDone does not fire, and _stopped keeps it
// from being started again.
void TBWebRequestInternal::StopRequest() {
    if (_requestState != TBWebRequestState::Pending) return;
    const auto self = shared_from_this();  // the manager may hold the last other reference
    // Changed first, so that RestartRequest, if this call comes from one of its handlers, sees on
    // return that it must not go on.
    _requestState = TBWebRequestState::None;
    _stopped = true;
    TBWebRequestManager::Instance()->StopRequest(this);
    ReleaseRequest();
}

// Builds a fresh engine request from the configuration, for the first attempt and for each retry.
// Every failure logs its reason and returns false, leaving the caller to deliver the answer; the
// engine request may then already exist, half configured.
bool TBWebRequestInternal::SetUpRequest() {
    const auto fail = [this](const std::string& error) {
        TBWebRequestLogger::LogError(ClassName, engine::Format("Error Configuring Web Request For Url: {0} | Exception: {1}",
                                                               ConfiguredUrl(), error));
        return false;
    };
    if (!_configuration) return fail("No request configuration");
    const Configuration& configuration = *_configuration;
    if (engine::Utf::IsBlank(configuration.Url)) return fail("The request URL is blank");
    engine::Uri uri;
    std::string error;
    if (!engine::Uri::TryParse(configuration.Url, uri, &error)) return fail(error);
    // An absolute address is used in its parsed form, a relative one exactly as configured.
    const std::string address = uri.IsAbsoluteUri() ? uri.AbsoluteUri() : configuration.Url;

    if (configuration.RequestType == "GET") {
        _request = engine::WebRequest::Get(address);
    } else if (configuration.RequestType == "POST") {
        // RequestType is plain text that anyone can set, so the cast confirms that the object
        // really has the POST fields.
        const auto* post = dynamic_cast<const PostRequestConfiguration*>(&configuration);
        if (!post) return fail("A POST request needs a PostRequestConfiguration");
        if (!post->FormData.empty()) {
            _request = engine::WebRequest::PostMultipart(address, post->FormData);
        } else if (engine::Utf::IsBlank(post->RequestBody)) {
            // Form data wins over a body. A blank body goes out without the configured content
            // type; any other body is sent byte for byte with it.
            _request = engine::WebRequest::Post(address, post->RequestBody);
        } else {
            _request = engine::WebRequest::PostRaw(
                address, std::vector<uint8_t>(post->RequestBody.begin(), post->RequestBody.end()), post->ContentType);
        }
    } else {
        return fail("Unsupported request type \"" + configuration.RequestType + "\"");
    }

    for (const auto& [name, value] : configuration.Headers)
        if (!_request->SetRequestHeader(name, value, &error)) return fail(error);
    if (!configuration.DownloadFilePath.empty()) _request->SetDownloadFile(configuration.DownloadFilePath);
    // A download to a file is not held to the default size limit; it gets a limit only if the
    // configuration names a different one. Responses kept in memory always get one.
    if (configuration.DownloadFilePath.empty() || configuration.MaxResponseSize != engine::WebRequest::DefaultMaxResponseSize)
        _request->SetMaxResponseSize(configuration.MaxResponseSize);
    if (configuration.Timeout) _request->SetTimeout(*configuration.Timeout);

    if (_forcedRegionParameters) {
        const auto updated = TBWebRequestUtils::AddParametersToUrl(uri, *_forcedRegionParameters, &error);
        if (!updated) return fail(error);
        // Set on the finished engine request, so it replaces the address given at creation for GET
        // and POST alike.
        _request->SetUrl(updated->ToString());
        TBWebRequestLogger::Log(ClassName, engine::Format("Added \"{0}\" parameter with a value of \"{1}\" to the request: {2}",
                                                          ForcedRegionParameter, _forcedRegionParameters->front().second,
                                                          updated->ToString()));
    }
    return true;
}

engine::Routine TBWebRequestInternal::RequestRoutine(std::shared_ptr<TBWebRequestInternal> self) {
    // `self` keeps the request alive while its routine runs, even once the manager lets go.
    if (self->_requestState == TBWebRequestState::Pending && self->_request) {
        // Uses the count before it is raised, so the allowance grows by 0, 4 and 8 over the first
        // three attempts.
        self->_requestTimeOutDuration = RequestTimeOut + 4 * self->_requestAttempts;
        ++self->_requestAttempts;
        self->_request->Send();
    }
    // Starts below zero so that a first reading of 0 counts as a change and not as a stall.
    float progressMarker = -1.0f;
    uint64_t bytesMarker = 0;  // bytes arriving are progress too, also of a body of unknown size
    float stallTime = 0.0f;
    for (;;) {
        // Fetched anew each frame: StopRequest empties the member, and the routine then ends
        // without an answer. The local copy keeps the engine request alive for the rest of this
        // pass.
        const std::shared_ptr<engine::WebRequest> request = self->_request;
        if (!request) co_return;
        if (request->isDone() || request->isNetworkError()) {
            // Set before the answer goes out, so a handler that calls StopRequest finds nothing
            // pending and changes nothing.
            self->_requestState = TBWebRequestState::Completed;
            if (request->isNetworkError() || request->isHttpError()) {
                TBWebRequestLogger::LogError(
                    ClassName, engine::Format("IsNetworkError: {0} | IsHttpError: {1} | ErrorInfo: {2} | Url: {3}",
                                              request->isNetworkError(), request->isHttpError(), request->error(),
                                              request->url()));
            } else {
                TBWebRequestLogger::Log(ClassName, engine::Format("Request done. Url: {0} | ResponseCode: {1}",
                                                                  request->url(), request->responseCode()));
            }
            self->DeliverResponse(self->BuildResponse());
            co_return;
        }
        // A stall is time without progress, not total time: a slow transfer that moves lives on.
        const float progress = request->uploadProgress() + request->downloadProgress();
        const uint64_t bytes = request->bytesReceived();
        // Both must stand still to count as a stall; any movement clears the whole stall time, so
        // only an unbroken pause can reach the limit.
        if (std::fabs(progress - progressMarker) < ProgressTolerance && bytes == bytesMarker) {
            stallTime += engine::Time::deltaTime();
            if (stallTime >= static_cast<float>(self->_requestTimeOutDuration)) {
                self->_requestState = TBWebRequestState::Timeout;
                // May already have handed a new routine to the manager, so this one must end right
                // after it.
                self->HandleTimeout();
                co_return;
            }
        } else {
            stallTime = 0.0f;
            progressMarker = progress;
            bytesMarker = bytes;
        }
        co_await engine::NextFrame();
    }
}

void TBWebRequestInternal::HandleTimeout() {
    // With the limit of 3 set at construction, stalls on attempts 1 and 2 restart and a stall on
    // attempt 3 is final.
    if (_requestAttempts < RequestAttemptsLimit) {
        // The stalled transfer is aborted before SetUpRequest puts a new one in its place.
        ReleaseRequest();
        RestartRequest();
        return;
    }
    // The last attempt stalled: an error, whatever the unfinished request shows so far.
    TBWebRequestResponseData response = BuildResponse();
    response.HasError = true;
    response.ErrorMessage = engine::Format("Request timed out after {0} attempt{1}", _requestAttempts,
                                           _requestAttempts == 1 ? "" : "s");
    TBWebRequestLogger::LogError(ClassName, engine::Format("{0}. Url: {1}", response.ErrorMessage, ConfiguredUrl()));
    DeliverResponse(response);
    // Released only after delivery, because the response shares this engine request with the
    // handlers.
    ReleaseRequest();
}

void TBWebRequestInternal::RestartRequest() {
    if (_requestState != TBWebRequestState::Timeout) return;
    _requestState = TBWebRequestState::Pending;
    TBWebRequestLogger::Log(ClassName, engine::Format("Request timed out and will restart. Restart count: {0}. Url: {1}",
                                                      _requestAttempts, ConfiguredUrl()));
    // Handlers get the number of attempts made so far, so 1 before the first retry.
    OnRequestWillRestart.Invoke(_requestAttempts);
    if (_requestState != TBWebRequestState::Pending) return;  // a handler stopped it
    if (!SetUpRequest()) {
        // Set-up can fail on a retry too; the request then ends with the same answer as a failure
        // at creation.
        _requestState = TBWebRequestState::Completed;
        DeliverFailure();
        return;
    }
    TBWebRequestManager::Instance()->RestartRequest(this, RequestRoutine(shared_from_this()));
}

// Works at any stage: without a configuration or an engine request the fields they would fill keep
// their defaults. An address that does not parse leaves UriData unset.
TBWebRequestResponseData TBWebRequestInternal::BuildResponse() const {
    TBWebRequestResponseData response;
    response.RequestUrl = ConfiguredUrl();
    if (_configuration) response.CustomData = _configuration->CustomData;
    if (!_request) return response;
    const engine::WebRequest& request = *_request;
    response.ResponseCode = request.responseCode();
    response.HasError = !engine::Utf::IsBlank(request.error());
    response.ErrorMessage = request.error();
    response.ResponseHeaders = request.GetResponseHeaders();
    if (auto uri = engine::Uri::Parse(request.url())) response.UriData = std::move(*uri);
    response.WebRequest = _request;
    return response;
}

// Answers for a request that could not be set up; the code -1 marks that no server replied. The
// address comes from the configuration, as there may be no engine request to ask.
void TBWebRequestInternal::DeliverFailure() {
    TBWebRequestResponseData response;
    response.ResponseCode = -1;
    response.HasError = true;
    if (_configuration) {
        if (!engine::Utf::IsBlank(_configuration->Url)) response.RequestUrl = _configuration->Url;
        if (auto uri = engine::Uri::Parse(_configuration->Url)) response.UriData = std::move(*uri);
        response.CustomData = _configuration->CustomData;
    }
    response.WebRequest = _request;
    DeliverResponse(response);
}

void TBWebRequestInternal::DeliverResponse(const TBWebRequestResponseData& response) {
    if (_delivered) return;
    // Set before the handlers run, so nothing they call can deliver a second answer.
    _delivered = true;
    OnRequestDone.Invoke(response);
    // Dropped only after the handlers return; from here on the request has no settings to start or
    // retry with.
    _configuration.reset();
}

void TBWebRequestInternal::ReleaseRequest() {
    if (!_request) return;
    // Others may still share the engine request, so letting go of it alone might not end the
    // transfer; it is aborted first.
    _request->Abort();
    _request.reset();
}

}  // namespace TB::Base
