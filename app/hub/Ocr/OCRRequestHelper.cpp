/*
 * Talks to the recognition service in two steps: it obtains an access token, then posts pictures
 * with it. The token comes from the sealed cache if that is still valid, otherwise from a refresh,
 * and callers that need it meanwhile wait in one list. FinishRefresh ends each refresh, good or
 * bad, and answers that list. The object must be owned by a shared pointer, since a refresh holds
 * it weakly.
 */
#include "app/hub/Ocr/OCRRequestHelper.h"

#include <chrono>
#include <utility>

#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "app/core/QLDateTime.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProtectedPrefs.h"
#include "engine/text/Base64.h"
#include "engine/text/Replace.h"

namespace Utils::OCR {
namespace {

using TB::Base::TBWebRequest;
using TB::Base::TBWebRequestResponseData;

// The answer's text, whatever its status code: the service answers its errors as JSON too.
void Post(const std::string& url, std::string body, const std::string& contentType,
          std::function<void(const std::string& text)> done) {
    auto configuration = std::make_shared<TBWebRequest::PostRequestConfiguration>(url, std::move(body), contentType);
    // The handler is attached in the callback that receives the request, and `done` gets the
    // response's text alone, so the callers judge success from its content.
    TBWebRequest::Create(configuration, [done = std::move(done)](TBWebRequest& request) {
        request.OnRequestDone.Add([done](const TBWebRequestResponseData& response) { done(response.TextData()); });
    });
}

}  // namespace

// All trailing slashes of the service address are dropped, so `service//` is kept as `service`.
OCRRequestHelper::OCRRequestHelper(std::string serviceUrl, std::string clientId, std::string clientSecret)
    : _serviceUrl(std::move(serviceUrl)), _clientId(std::move(clientId)), _clientSecret(std::move(clientSecret)) {
    while (!_serviceUrl.empty() && _serviceUrl.back() == '/') _serviceUrl.pop_back();
}

// A valid cached token is taken over by HasValidToken itself, so the local string serves only to
// receive its copy.
void OCRRequestHelper::Start() {
    std::string token;
    if (HasValidToken(token)) return;
    RefreshToken();
}

// With a valid token the callback runs before this returns; otherwise it runs when the refresh
// ends, with false if that failed.
void OCRRequestHelper::EnsureToken(std::function<void(bool)> callback) {
    if (IsReady() && GetCurrentTimeStamp() < _expireTimeStamp) {
        if (callback) callback(true);
        return;
    }
    if (IsReady()) {
        // Expired while the app ran: a request with it would only be refused.
        Log("current token is expired.");
        _token.clear();
        _expireTimeStamp = 0;
    }
    _waiting.push_back(std::move(callback));
    // A refresh already under way is shared: three calls during it lead to one request and three
    // answers.
    if (!_refreshing) RefreshToken();
}

void OCRRequestHelper::CheckCharactersInImage(const std::vector<uint8_t>& picture, ResultCallback callback) {
    Request(engine::Base64::Encode(std::span<const uint8_t>(picture)), std::move(callback));
}

// Does not check the expiry or fetch a token; that is the job of EnsureToken, which should come
// first. With no token the callback gets nothing at once.
void OCRRequestHelper::Request(const std::string& base64, ResultCallback callback) {
    if (!IsReady()) {
        if (callback) callback(std::nullopt);
        return;
    }
    const std::string url = OCRHost() + "/" + RequestType_General + "?access_token=" + _token;
    std::string body = "image=" + UrlEncode(base64) + "&recognize_granularity=small";
    // The handler captures only the callback, not the helper, so it does not depend on the helper
    // still being alive when the answer arrives.
    Post(url, std::move(body), OCRContentType, [callback = std::move(callback)](const std::string& text) {
        Log("text data is : " + text);
        const std::string processed = ProcessResultJson(text);
        Log("result is : " + processed);
        std::string error;
        auto result = ParseResult(processed, &error);
        if (!result) Log(engine::ReplaceAll("exception during parsing data: {0}", "{0}", error));
        if (callback) callback(std::move(result));
    });
}

void OCRRequestHelper::RequestAccessToken(TokenCallback callback) {
    Log("request new toke.");
    // The credentials go in the query as they are; the log's secret rule hides them.
    const std::string url = AuthHost() + "?grant_type=client_credentials&client_id=" + _clientId +
                            "&client_secret=" + _clientSecret;
    Post(url, "", TokenContentType, [callback = std::move(callback)](const std::string& text) {
        auto data = ParseTokenAnswer(text);
        if (callback) callback(std::move(data));
    });
}

std::optional<TokenData> OCRRequestHelper::ParseTokenAnswer(const std::string& text) {
    OCRAccessTokenResponse response;
    // An answer that is empty or only white space is turned away before the parser sees it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos || !engine::Json::FromJson(text, response)) {
        Log("exception during converting response data.");
        return std::nullopt;
    }
    if (response.access_token.empty() || response.expires_in <= 0) {
        // The service's error object: holding an empty token would only send requests it refuses.
        Log("the token answer holds no token.");
        return std::nullopt;
    }
    // At this point the first field holds a lifetime in seconds, not a moment in time; SaveToken
    // turns it into one.
    return TokenData{response.expires_in, response.access_token};
}

void OCRRequestHelper::RefreshToken() {
    _refreshing = true;
    // The pending request does not keep the helper alive, and an answer that arrives after its end
    // is dropped.
    std::weak_ptr<OCRRequestHelper> weak = weak_from_this();
    RequestAccessToken([weak](std::optional<TokenData> data) {
        auto self = weak.lock();
        if (!self) return;
        if (data) {
            // The token and its expiry are in place before FinishRefresh runs, because the waiting
            // callbacks send their requests straight away.
            self->_token = data->token;
            self->SaveToken(*data);
        }
        self->FinishRefresh(data.has_value());
    });
}

void OCRRequestHelper::FinishRefresh(bool success) {
    // The flag is cleared and the list moved out before anyone is called. A callback may therefore
    // call EnsureToken again, starting a new refresh or adding to the list, without disturbing the
    // loop below.
    _refreshing = false;
    auto waiting = std::move(_waiting);
    _waiting.clear();
    OnInitializeFinish.Invoke(success);
    for (auto& callback : waiting)
        if (callback) callback(success);
}

// The helper's own token and expiry change only when the cached one is usable. A token whose
// expiry equals the current second already counts as expired.
bool OCRRequestHelper::HasValidToken(std::string& token) {
    token.clear();
    TokenData data;
    const std::string text = engine::ProtectedPrefs::GetString(CacheKey, "");
    if (text.empty() || !engine::Json::FromJson(text, data)) {
        Log("can't load valid token data from cache.");
        return false;
    }
    if (GetCurrentTimeStamp() < data.expireTimeStamp && !data.token.empty()) {
        token = data.token;
        _token = data.token;
        _expireTimeStamp = data.expireTimeStamp;
        Log("has valid token.");
    } else {
        Log("current cached token is expired.");
    }
    return !token.empty();
}

void OCRRequestHelper::SaveToken(TokenData data) {
    // Lifetime becomes expiry: 3600 seconds received at time 1000 are stored as 4600. Calling this
    // with an already absolute time would push the expiry far into the future.
    data.expireTimeStamp += GetCurrentTimeStamp();
    // Set before the write, so the token works for this run even if it cannot be stored.
    _expireTimeStamp = data.expireTimeStamp;
    // A credential: sealed, never kept in the clear (then it is simply asked for again next run).
    if (engine::ProtectedPrefs::SetString(CacheKey, engine::Json::ToJson(data))) engine::PlayerPrefs::Save();
}

// Whole seconds since the epoch in UTC, the unit in which expiry times are stored and compared.
int64_t OCRRequestHelper::GetCurrentTimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(TB::QL::QLDateTime::UtcNow().time_since_epoch()).count();
}

// Every byte is escaped, even letters, which is valid and needs no table of exceptions. `A`
// becomes `%41` and `+` becomes `%2b`; a bare plus sign in a form body would be read as a space.
// The result is exactly three times as long, hence the reserve.
std::string OCRRequestHelper::UrlEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += Hex[byte >> 4];
        encoded += Hex[byte & 0x0f];
    }
    return encoded;
}

// `char` is a C++ keyword and cannot name a struct member, so the key is renamed before parsing.
// The quotes are part of the match, which leaves a key such as `chars` alone.
std::string OCRRequestHelper::ProcessResultJson(std::string text) { return engine::ReplaceAll(text, "\"char\"", "\"character\""); }

// `error` may be null; if given, it receives the reason whenever nothing is returned.
std::optional<OCRResultData> OCRRequestHelper::ParseResult(const std::string& text, std::string* error) {
    OCRResultData result;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (error) *error = "no answer text";
        return std::nullopt;
    }
    if (!engine::Json::FromJson(text, result, error)) return std::nullopt;
    return result;
}

void OCRRequestHelper::Log(const std::string& text) { engine::Debug::Log(std::string(ClassName) + ": " + text); }

}  // namespace Utils::OCR
