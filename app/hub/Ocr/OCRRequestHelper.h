#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/OCRResultData.h"
#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace Utils::OCR {

// The token service's answer.
struct OCRAccessTokenResponse {
    int64_t expires_in = 0;
    std::string access_token;
};
ENGINE_JSON_RECORD(OCRAccessTokenResponse, expires_in, access_token)

// A token with its validity: seconds of validity on the way from the answer to SaveToken, the
// absolute expiry (seconds since 1970-01-01 UTC) once stored.
struct TokenData {
    int64_t expireTimeStamp = 0;
    std::string token;
};
ENGINE_JSON_RECORD(TokenData, expireTimeStamp, token)

// The client of the cloud OCR service: obtains the access token with the client credentials,
// keeps it (with its expiry) in the protected store under "OCRToken", and sends pictures for
// recognition with per-character boxes. The secret and the token never reach a log.
// Main thread only: the HTTP component answers on the main thread.
class OCRRequestHelper : public std::enable_shared_from_this<OCRRequestHelper> {
public:
    using ResultCallback = std::function<void(std::optional<OCRResultData>)>;
    using TokenCallback = std::function<void(std::optional<TokenData>)>;

    static constexpr const char* CacheKey = "OCRToken";
    static constexpr const char* AuthPath = "/oauth/2.0/token";
    static constexpr const char* OCRPath = "/rest/2.0/ocr/v1";
    static constexpr const char* RequestType_General = "general";
    static constexpr const char* OCRContentType = "application/x-www-form-urlencoded;charset=UTF-8";
    static constexpr const char* TokenContentType = "application/json;charset=UTF-8";
    static constexpr const char* ClassName = "OCRRequestHelper";

    // Raised when a token request ends, with whether a usable token came.
    engine::Event<bool> OnInitializeFinish;

    // Takes a valid cached token, or requests one (call Start once the object is shared).
    OCRRequestHelper(std::string serviceUrl, std::string clientId, std::string clientSecret);
    void Start();

    bool IsReady() const { return !_token.empty(); }
    // Calls back true at once while a token is held that has not expired; otherwise once a new
    // token request ends (one request serves every waiting caller).
    void EnsureToken(std::function<void(bool)> callback);

    void CheckCharactersInImage(const std::vector<uint8_t>& picture, ResultCallback callback);
    void Request(const std::string& base64, ResultCallback callback);
    void RequestAccessToken(TokenCallback callback);
    void RefreshToken();
    bool HasValidToken(std::string& token);
    void SaveToken(TokenData data);

    std::string AuthHost() const { return _serviceUrl + AuthPath; }
    std::string OCRHost() const { return _serviceUrl + OCRPath; }

    static int64_t GetCurrentTimeStamp();
    // Every byte of the UTF-8 text as "%" and two lower-case hex digits.
    static std::string UrlEncode(std::string_view text);
    // The service names a character's text "char"; the record's field is "character".
    static std::string ProcessResultJson(std::string text);
    // The answer text as a result; nothing when it is blank or no answer object.
    static std::optional<OCRResultData> ParseResult(const std::string& text, std::string* error = nullptr);
    // A token with its seconds of validity; nothing for an unreadable answer or one without a
    // token (the service's error object).
    static std::optional<TokenData> ParseTokenAnswer(const std::string& text);
    static void Log(const std::string& text);

private:
    void FinishRefresh(bool success);

    std::string _serviceUrl;
    std::string _clientId;
    std::string _clientSecret;
    std::string _token;
    int64_t _expireTimeStamp = 0;  // absolute; 0 while no token is held
    bool _refreshing = false;
    std::vector<std::function<void(bool)>> _waiting;
};

}  // namespace Utils::OCR
