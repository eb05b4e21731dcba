/*
 * Sends game data and files to the account backend as POST requests and reduces each outcome to
 * one (success, text) callback. Upload and download differ only in their path and share
 * GameDataPostRequest, which sends a JSON body with a hash of address and body; UploadFile builds
 * a multipart form instead. Arguments are checked first, and a refused call is answered before the
 * method returns. Otherwise the callback moves into shared storage, from which the completion
 * handler takes it once, then checks for a request error, a parsing error and the backend's code,
 * in that order.
 */
#include "TBFramework/TBAccount/TBAccountGameDataManager.h"

#include <memory>

#include "TBFramework/TBAccount/Core/TBAccountEndpoints.h"
#include "TBFramework/TBAccount/TBAccountGameData.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace TB::Account {
namespace {

using Base::TBWebRequest;
using Base::TBWebRequestResponseData;

void LogError(const std::string& message) { Base::TBLogger::Log(engine::LogType::Error, TBAccountGameDataManager::ClassName, message); }

void ReportEvent(const std::string& name, Analytics::TBAnalyticsParameters parameters) {
    Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(name, parameters);
}

// A request without a token (blanks are none) or for no child is answered as failed at once.
bool CanRequestGameData(const char* verb, int64_t childId, const std::string& token,
                        const TBAccountGameDataManager::CompletionCallback& onDone) {
    // Child 0 is accepted; -1, like any negative id, is refused. On refusal onDone runs inside the
    // caller's own call, so callers must be ready for an answer before UploadGameData or
    // DownloadGameData returns.
    if (childId >= 0 && !engine::Utf::IsBlank(token)) return true;
    LogError(std::string("Token or Child ID is not valid, won't try to ") + verb + " GameData. id: " + std::to_string(childId));
    onDone(false, std::string());
    return false;
}

void GameDataPostRequest(const std::string& url, const std::string& accountId, int64_t childId,
                         const std::string& token, const std::string& data,
                         TBAccountGameDataManager::CompletionCallback onDone,
                         TBAccountGameDataManager::RestartCallback onRestart) {
    const TBAccountGameData body{accountId, childId, engine::Application::identifier(), data};
    // Serialized once, and the same text is both hashed and sent. Building it a second time for
    // either use could make the key differ from the body that travels.
    const std::string bodyText = engine::Json::ToJson(body);
    // The hash covers the address followed directly by the body, with no separator. Any change to
    // the address or the body text must therefore be made before this line.
    const std::string apiKey = Base::TBBaseCryptoHelper::MD5Hash(url + bodyText);
    std::map<std::string, std::string> headers = {
        {"Content-Type", "application/json"}, {"x-api-key", apiKey}, {"Authorization", token}};
    Base::TBLogger::Log(TBAccountGameDataManager::ClassName,
                        "Game data request: " + url + " | key: " + apiKey + " | body: " + bodyText);
    auto configuration = std::make_shared<TBWebRequest::PostRequestConfiguration>(url, std::move(headers), bodyText,
                                                                                 "application/json");
    // Copying a std::function copies what it holds, so the callback sits behind a shared pointer:
    // every copy of the lambdas below sees the same one, and emptying it through one copy empties
    // it for all.
    auto done = std::make_shared<TBAccountGameDataManager::CompletionCallback>(std::move(onDone));
    TBWebRequest::Create(configuration, [done, onRestart, url](TBWebRequest& request) {
        // Added only when given, since the restart callback defaults to an empty function and
        // calling one throws.
        if (onRestart) request.OnRequestWillRestart.Add(engine::Delegate<void(int)>(onRestart));
        request.OnRequestDone.Add(engine::Delegate<void(const TBWebRequestResponseData&)>(
            [done, url](const TBWebRequestResponseData& response) {
                // A later completion of the same request finds the callback gone and stops here.
                if (!*done) return;
                // Taken out and set to null before it is called, so a completion raised from
                // within the callback is ignored too. The explicit null is needed because a
                // moved-from std::function is not guaranteed to be empty.
                auto callback = std::move(*done);
                *done = nullptr;
                // Checked before parsing, as a failed request need not carry a readable answer.
                // The caller gets an empty text; the error message goes only to the log and
                // analytics.
                if (response.HasError) {
                    ReportEvent("TBAccount_GameDataWebRequestError", {{"Url", url}, {"WebRequestError", response.ErrorMessage}});
                    LogError("Game data request failed: " + response.ErrorMessage);
                    callback(false, std::string());
                    return;
                }
                Base::TBLogger::Log(TBAccountGameDataManager::ClassName, "Trying to parse response data:\n" + response.TextData());
                // The code starts at -1, so a success requires that a 0 was actually read from the
                // answer.
                TBAccountGameDataResponse parsed;
                std::string error;
                if (!engine::Json::FromJson(response.TextData(), parsed, &error)) {
                    LogError("Failed to parse response data: " + error);
                    ReportEvent("TBAccount_GameDataResponseParsing_Failed", {{"Url", url}, {"Error", error}});
                    callback(false, std::string());
                    return;
                }
                Base::TBLogger::Log(TBAccountGameDataManager::ClassName, "Response data parsed");
                // A refusal by the backend is reported but does not end the handler. With code 5
                // and data "x", analytics gets "Code_5" and the caller gets (false, "x").
                if (parsed.code != 0) {
                    ReportEvent("TBAccount_GameDataInvalidResponse",
                                {{"Url", url}, {"ResponseCode", "Code_" + std::to_string(parsed.code)}});
                }
                Base::TBLogger::Log(TBAccountGameDataManager::ClassName, "Game data request response - Code: " +
                                                                             std::to_string(parsed.code) + " | Game Data:\n" +
                                                                             parsed.data.gameData);
                callback(parsed.code == 0, parsed.data.gameData);
            }));
    });
}

}  // namespace

// Gives all three requests their address. The cast carries over only the number, so a value
// changed in one enumeration must change in the other, or an account would be matched to the wrong
// endpoint.
std::string TBAccountGameDataManager::GetEndpointApiBaseOnAccountType(TBAccountData::LoginTypes accountType,
                                                                      const std::string& path) {
    // Both login-type enumerations share their values (None 0, Email 1, PhoneNumber 2).
    return Core::TBAccountEndpoints::ForAccountType(static_cast<Core::Data::TBAccountData::LoginTypes>(accountType), path);
}

void TBAccountGameDataManager::UploadGameData(TBAccountData::LoginTypes accountType, const std::string& accountId,
                                              int64_t childId, const std::string& token, const std::string& data,
                                              CompletionCallback onDone, RestartCallback onRestart) {
    // Has to run before onDone is moved into the request below, because a refusal calls it here.
    if (!CanRequestGameData("upload", childId, token, onDone)) return;
    GameDataPostRequest(GetEndpointApiBaseOnAccountType(accountType, UploadGameDataPath), accountId, childId, token,
                        data, std::move(onDone), std::move(onRestart));
}

void TBAccountGameDataManager::DownloadGameData(TBAccountData::LoginTypes accountType, const std::string& accountId,
                                                int64_t childId, const std::string& token, const std::string& data,
                                                CompletionCallback onDone, RestartCallback onRestart) {
    if (!CanRequestGameData("download", childId, token, onDone)) return;
    // The download sends the caller's data text in its body as well, in the same record as an
    // upload.
    GameDataPostRequest(GetEndpointApiBaseOnAccountType(accountType, DownloadGameDataPath), accountId, childId, token,
                        data, std::move(onDone), std::move(onRestart));
}

// Unlike the game data requests, this one carries no account or child id, no key header and no
// restart callback.
void TBAccountGameDataManager::UploadFile(TBAccountData::LoginTypes accountType, const std::string& token,
                                          const std::string& category, const std::vector<uint8_t>& fileBytes,
                                          const std::string& fileName, const std::string& extraData,
                                          CompletionCallback onDone) {
    if (engine::Utf::IsBlank(token)) {
        // The token is blank here; nothing secret is written.
        LogError("Account Token is empty or fileBytes is null, won't try to upload. Token: ");
        onDone(false, std::string());
        return;
    }
    // An empty file is refused like a blank name or category, so a zero-byte upload never reaches
    // the backend. Extra data is optional and not checked here.
    if (engine::Utf::IsBlank(category) || engine::Utf::IsBlank(fileName) || fileBytes.empty()) {
        LogError("File Uploading Failed, one of the following is null or empty, Category: " + category +
                 ", FileName: " + fileName + ", FileBytes Length is greater than 0: " + (fileBytes.empty() ? "False" : "True"));
        onDone(false, std::string());
        return;
    }
    const std::string url = GetEndpointApiBaseOnAccountType(accountType, UploadFilePath);
    std::vector<engine::MultipartFormSection> sections;
    sections.emplace_back("file", fileBytes, fileName, "application/octet-stream");
    sections.emplace_back("category", category);
    sections.emplace_back("bundleId", engine::Application::identifier());
    // Blank extra data leaves the section out altogether instead of sending an empty one.
    if (!engine::Utf::IsBlank(extraData)) sections.emplace_back("extraData", extraData);
    Base::TBLogger::Log(ClassName, "File upload: " + url + " | category: " + category + " | bytes: " +
                                       std::to_string(fileBytes.size()) + " | extra data: " + extraData);
    // Only the token header is set. A multipart Content-Type has to name the boundary between
    // sections, which is not known at this point.
    auto configuration = std::make_shared<TBWebRequest::PostRequestConfiguration>(
        url, std::map<std::string, std::string>{{"Authorization", token}}, std::move(sections));
    auto done = std::make_shared<CompletionCallback>(std::move(onDone));
    TBWebRequest::Create(configuration, [done, url](TBWebRequest& request) {
        request.OnRequestDone.Add(engine::Delegate<void(const TBWebRequestResponseData&)>(
            [done, url](const TBWebRequestResponseData& response) {
                // The same once-only handover as in GameDataPostRequest: check, take, clear, then
                // call.
                if (!*done) return;
                auto callback = std::move(*done);
                *done = nullptr;
                // Shares its analytics event name with the game data requests, so only the Url
                // parameter tells a failed file upload apart.
                if (response.HasError) {
                    ReportEvent("TBAccount_GameDataWebRequestError", {{"Url", url}, {"WebRequestError", response.ErrorMessage}});
                    callback(false, std::string());
                    return;
                }
                TBAccountFileUploadResponse parsed;
                std::string error;
                // A parsing failure is logged without an analytics event, unlike in the game data
                // handler.
                if (!engine::Json::FromJson(response.TextData(), parsed, &error)) {
                    LogError("Failed to parse file upload response data: " + error);
                    callback(false, std::string());
                    return;
                }
                Base::TBLogger::Log(ClassName, "File upload response - Code: " + std::to_string(parsed.code) +
                                                   " | File Url: " + parsed.data.fileUrl);
                // Code 0 yields (true, file address). With any other code the caller still gets
                // whatever address was parsed, so it must look at the flag before using the text.
                callback(parsed.code == 0, parsed.data.fileUrl);
            }));
    });
}

}  // namespace TB::Account
