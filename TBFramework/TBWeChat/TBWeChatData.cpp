/*
 * Keeps the backend's WeChat configuration and the user's follow record, caches both as JSON text
 * in PlayerPrefs, and decides from them whether the follow popup may show. Initialize loads the
 * cached copies first, then waits on the bus for fresh data. Each accepted configuration starts a
 * load of the popup picture and, when a follow record is known, a refresh of that record. Results
 * go out through events, some of them raised during the call that asked. The request helpers above
 * the manager also serve the account binding.
 */
#include "TBFramework/TBWeChat/TBWeChatData.h"

#include <algorithm>

#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBWeChat/TBWeChatAnalytics.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/UriEscape.h"

namespace TB::WeChat {
namespace {

using Base::TBWebRequest;
using Base::TBWebRequestResponseData;
using Base::EventAggregator::OnAllDataReceivedEvent;
using Base::EventAggregator::OnWeChatReceiveDataEvent;
using Base::EventAggregator::TBBaseEventAggregator;
using engine::PlayerPrefs;

constexpr const char* Messenger = "TBWeChatDataManager";

void Log(const std::string& message) { TBWeChatLogger::Log(Messenger, message); }
void LogError(const std::string& message) { TBWeChatLogger::LogError(Messenger, message); }

// Reads into a fresh record and moves it out only on success, so a failure leaves `out` as it was.
// Empty text fails without an error line, because on a first start there is simply nothing cached.
template <class Record>
bool Parse(const std::string& json, Record& out, const char* typeName) {
    if (json.empty()) return false;
    Record parsed;
    std::string reason;
    if (!engine::Json::FromJson(json, parsed, &reason)) {
        LogError(std::string("Problem setting ") + typeName + " JSON data: " + reason);
        return false;
    }
    out = std::move(parsed);
    return true;
}

// Attaches the completion handler in the setup callback given to Create. Callers keep the returned
// pointer so that they can stop the request later.
std::shared_ptr<TBWebRequest> Send(std::shared_ptr<TBWebRequest::Configuration> configuration,
                                   std::function<void(const TBWebRequestResponseData&)> done) {
    return TBWebRequest::Create(std::move(configuration), [done = std::move(done)](TBWebRequest& request) {
        request.OnRequestDone.Add(engine::Event<const TBWebRequestResponseData&>::Handler(done));
    });
}

// Status 200 (and, for a POST, 500) hands the body on; anything else is logged and answers empty.
std::function<void(const TBWebRequestResponseData&)> TextAnswer(TBWeChatAPIRequest::TextCallback callback, bool post) {
    return [callback = std::move(callback), post](const TBWebRequestResponseData& response) {
        // Status 500 passes this test even with the error flag set, and the next line then accepts
        // it for a POST only. So a POST with 500 hands its body on, while a GET with 500, a 404,
        // or a 200 with the error flag answers with empty text.
        const bool good = !response.HasError || response.ResponseCode == 500;
        if (good && (response.ResponseCode == 200 || (post && response.ResponseCode == 500))) {
            if (callback) callback(response.TextData());
            return;
        }
        TBWeChatLogger::LogError("TBWeChatAPIRequest", "HTTP Error: " + std::to_string(response.ResponseCode));
        if (callback) callback("");
    };
}

const Base::TBBaseRuntimeCoreData& CoreData() { return Base::TBBase::RuntimeCoreDataIfAny(); }

}  // namespace

// The match is exact and case-sensitive: "gameReward" counts, "gamereward" does not, and an empty
// list gives false.
bool TBWeChatDataUtils::IsGameReward(const std::vector<std::string>& rewardParameters) {
    return std::find(rewardParameters.begin(), rewardParameters.end(), "gameReward") != rewardParameters.end();
}

// Takes the part after the last slash and cuts off query and fragment: "a/b/pic.png?v=2" gives
// "pic.png". Without a slash the whole text is the name. A URL ending in a slash leaves an empty
// name and gives nullopt.
std::optional<std::string> TBWeChatDataUtils::PopupImageFileName(const std::string& url) {
    const auto slash = url.find_last_of('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    if (const auto query = name.find_first_of("?#"); query != std::string::npos) name.erase(query);
    // The tests look at the unescaped form, so that separators or dots written as escapes are seen
    // too. What is returned is the name as it stood in the URL. Two dots in a row are refused
    // anywhere, so "a..b.png" fails as well.
    const std::string plain = Base::TBBaseCacher::UnescapeFileName(name);
    if (plain.empty() || plain == "." || plain == ".." || plain.find_first_of("/\\:") != std::string::npos ||
        plain.find("..") != std::string::npos || !Base::TBBaseCacher::IsSafePathPart(name))
        return std::nullopt;
    return name;
}

// Hashes the path with the body directly behind it; for a GET it is the path alone. The path is
// the constant part, without host or query.
std::string TBWeChatAPIRequest::GetApiKey(const std::string& apiPath, const std::string& body) {
    return Base::TBBaseCryptoHelper::MD5Hash(apiPath + body);
}

std::shared_ptr<TBWebRequest> TBWeChatAPIRequest::GetRequest(const std::string& url, TextCallback callback) {
    return Send(std::make_shared<TBWebRequest::GetRequestConfiguration>(url), TextAnswer(std::move(callback), false));
}

// The string serves as a byte container and may hold zero bytes. A failure and a successful empty
// answer look the same to the callback: both give an empty string.
std::shared_ptr<TBWebRequest> TBWeChatAPIRequest::GetBytesRequest(const std::string& url, BytesCallback callback) {
    return Send(std::make_shared<TBWebRequest::GetRequestConfiguration>(url),
                [callback = std::move(callback)](const TBWebRequestResponseData& response) {
                    if (!response.HasError && response.ResponseCode == 200) {
                        const auto bytes = response.BinaryData();
                        if (callback) callback(std::string(bytes.begin(), bytes.end()));
                        return;
                    }
                    TBWeChatLogger::LogError("TBWeChatAPIRequest", "HTTP Error: " + std::to_string(response.ResponseCode));
                    if (callback) callback("");
                });
}

// A missing token is logged, yet the request still goes out, only without the Authorization
// header. PostRequest treats the same case differently and sends nothing.
std::shared_ptr<TBWebRequest> TBWeChatAPIRequest::GetRequest(const std::string& url, const std::string& apiPath,
                                                             const std::string& token, TextCallback callback) {
    std::map<std::string, std::string> headers = {{"x-api-key", GetApiKey(apiPath)}};
    if (token.empty()) {
        TBWeChatLogger::LogError("TBWeChatAPIRequest", "Token is null!");
    } else {
        headers["Authorization"] = token;
    }
    return Send(std::make_shared<TBWebRequest::GetRequestConfiguration>(url, headers), TextAnswer(std::move(callback), false));
}

std::shared_ptr<TBWebRequest> TBWeChatAPIRequest::PostRequest(const std::string& url, const std::string& apiPath,
                                                              const std::string& body, const std::string& token,
                                                              TextCallback callback) {
    if (token.empty()) {
        TBWeChatLogger::LogError("TBWeChatAPIRequest", "Account token is empty, will not do the request!");
        // Called before this function returns, so a caller must have its listeners ready
        // beforehand and must accept a null request.
        if (callback) callback("");
        return nullptr;
    }
    TBWeChatLogger::Log("TBWeChatAPIRequest", "URL is " + url);
    // The key is computed from the very body text that is sent below; changing the body after this
    // point would make the two disagree.
    const std::map<std::string, std::string> headers = {
        {"Content-Type", "application/json"}, {"x-api-key", GetApiKey(apiPath, body)}, {"Authorization", token}};
    return Send(std::make_shared<TBWebRequest::PostRequestConfiguration>(url, headers, body, "application/json"),
                TextAnswer(std::move(callback), true));
}

TBWeChatDataManager::TBWeChatDataManager() = default;

TBWeChatDataManager::~TBWeChatDataManager() {
    // The two subscriptions have separate flags because HandleOnReceiveData ends its own one
    // early.
    if (_subscribedToData)
        TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Unsubscribe(
            engine::Bind(this, &TBWeChatDataManager::HandleOnReceiveData));
    if (_subscribedToAll)
        TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Unsubscribe(
            engine::Bind(this, &TBWeChatDataManager::HandleOnAllDataReceived));
    for (auto* request : {&_imageRequest, &_userRequest, &_registrationRequest})
        if (*request) (*request)->StopRequest();
}

// A popup picture that is already cached is announced during this call, so whoever wants it must
// listen to OnPopupImageLoaded beforehand. The cache is loaded before subscribing, since
// HandleOnReceiveData compares new text with the cached one.
void TBWeChatDataManager::Initialize() {
    _popupShowCount = PlayerPrefs::GetInt(TBWeChatDataKeys::PopupShowCount, 0);
    LoadCachedData();
    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Subscribe(engine::Bind(this, &TBWeChatDataManager::HandleOnReceiveData));
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(
        engine::Bind(this, &TBWeChatDataManager::HandleOnAllDataReceived));
    _subscribedToData = _subscribedToAll = true;
}

void TBWeChatDataManager::LoadCachedData() {
    TBWeChatUserData user;
    if (Parse(PlayerPrefs::GetString(TBWeChatDataKeys::UserDataCache), user, "TBWeChatUserData")) _userData = user;
    _cachedCmsText = PlayerPrefs::GetString(TBWeChatDataKeys::DataCache);
    TBWeChatCMSData cms;
    if (Parse(_cachedCmsText, cms, "TBWeChatCMSData")) _cmsData = cms;
    // Stays empty without a cached configuration, and then the first one received does not reset
    // the show count.
    _cachedConfigTimestamp = _cmsData ? _cmsData->configTimestamp : std::string();
    CopyVersionToRuntimeData();
    if (_cmsData) RequestPopupImage();
    // Does nothing when no configuration was cached, because the backend's address comes from
    // there; HandleOnReceiveData asks again once one arrives.
    if (_userData) RequestUpdatedWeChatUserData(_userData->openID);
}

void TBWeChatDataManager::CopyVersionToRuntimeData() const {
    // A version made of blanks only counts as none, and the value in the runtime data is then left
    // alone.
    if (!_cmsData || _cmsData->cmsDataVersion.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().weChatInformationData.cmsDataVersion = _cmsData->cmsDataVersion;
}

void TBWeChatDataManager::HandleOnReceiveData(const std::string& json) {
    // Identical text changes nothing and keeps the subscription, so different text arriving later
    // is still heard. The first text that differs ends the subscription, whether or not it parses.
    if (!_cachedCmsText.empty() && _cachedCmsText == json) {
        Log("Cached data and backend data are the same, will not process backend data.");
        return;
    }
    Log("Received backend data: " + json);
    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Unsubscribe(engine::Bind(this, &TBWeChatDataManager::HandleOnReceiveData));
    _subscribedToData = false;
    TBWeChatCMSData cms;
    if (!Parse(json, cms, "TBWeChatCMSData")) return;
    _cmsData = cms;
    TBWeChatAnalyticsHelper::SendActiveRewardTypesEvent(cms.rewardParameters);
    CopyVersionToRuntimeData();
    // The text is stored as received and not rebuilt from the record, because the next start
    // compares it character by character.
    PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, json);
    _cachedCmsText = json;
    // A new configuration is a new campaign: its popup may be shown its own number of times.
    if (!_cachedConfigTimestamp.empty() && _cachedConfigTimestamp != cms.configTimestamp) {
        _popupShowCount = 0;
        PlayerPrefs::SetInt(TBWeChatDataKeys::PopupShowCount, 0);
    }
    _cachedConfigTimestamp = cms.configTimestamp;
    PlayerPrefs::Save();
    RequestPopupImage();
    // Comes after the new configuration is in place, so the refresh already uses its backend
    // address.
    if (_userData) RequestUpdatedWeChatUserData(_userData->openID);
    Log("CRM enabled status: " + std::string(cms.crmEnabled ? "True" : "False") +
        " | CRM mini program configs found: " + std::to_string(cms.miniProgramConfigs.size()));
}

// Passed on only when a configuration exists, cached or received; without one, listeners hear
// nothing.
void TBWeChatDataManager::HandleOnAllDataReceived() {
    if (_cmsData) OnAllDataReceived.Invoke();
}

void TBWeChatDataManager::IncrementCurrentPopupShownCount() {
    ++_popupShowCount;
    PlayerPrefs::SetInt(TBWeChatDataKeys::PopupShowCount, _popupShowCount);
    // Written out at once, so that a show still counts if the app is ended right afterwards.
    PlayerPrefs::Save();
}

bool TBWeChatDataManager::HasRequirementsForPopup() const {
    // With a maximum of 3, the counts 0, 1 and 2 allow another show and 3 does not; a maximum of 0
    // allows none.
    if (!_cmsData || _popupShowCount >= _cmsData->maxShowPopupTimes) return false;
    // A cached record may be out of date, so "not following" counts only after the server has
    // confirmed it. While a refresh is running, or after it failed, a known user therefore gets no
    // popup.
    return !_userData || (!_userData->isFollowing && _confirmedByServer);
}

std::optional<TBWeChatCustomPopupData> TBWeChatDataManager::GetCustomPopupData() const {
    if (!_cmsData) return std::nullopt;
    return TBWeChatCustomPopupData{_cmsData->openWeChatPopupInfoText, _cmsData->openWeChatPopupOKText,
                                   _cmsData->openWeChatPopupCloseText};
}

std::optional<TBWeChatCustomPopupData> TBWeChatDataManager::GetGameRewardPopupData() const {
    if (!_cmsData) return std::nullopt;
    // The close text is left empty because this popup has a single button.
    return TBWeChatCustomPopupData{_cmsData->gameRewardPopupInfo, _cmsData->gameRewardPopupOK, ""};
}

// Stops a running download first, so that the picture of an earlier configuration is not announced
// after the current one. A cached picture is announced before this call returns, a downloaded one
// later, and a failure raises no event.
void TBWeChatDataManager::RequestPopupImage() {
    if (_imageRequest) _imageRequest->StopRequest();
    _imageRequest.reset();
    const std::string url = _cmsData ? _cmsData->popupImageURL : std::string();
    if (url.empty()) {
        LogError("Popup Image URL is empty or NULL, please check the backend configuration!");
        return;
    }
    const auto fileName = TBWeChatDataUtils::PopupImageFileName(url);
    if (!fileName) {
        LogError("Popup Image URL does not end in a plain file name: " + url);
        return;
    }
    auto* cacher = Base::TBBaseCacher::Instance();
    std::string bytes;
    // The entry is found by file name alone, without the rest of the URL, so a new picture is
    // fetched only when it has a new file name.
    if (cacher && cacher->IsCached(CacheKey, *fileName) && cacher->ReadFromCacheNonAsync(CacheKey, *fileName, bytes)) {
        Log("Reading from cache for popup image.");
        OnPopupImageLoaded.Invoke(bytes);
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    _imageRequest = Send(std::make_shared<TBWebRequest::GetRequestConfiguration>(url),
                         [this, alive, name = *fileName](const TBWebRequestResponseData& response) {
                             if (!alive.lock()) return;
                             const auto data = response.BinaryData();
                             if (response.HasError || data.empty()) {
                                 LogError("Popup Image Request Failed With Code: " + std::to_string(response.ResponseCode));
                                 return;
                             }
                             Log("Popup image has been downloaded");
                             const std::string picture(data.begin(), data.end());
                             if (auto* cache = Base::TBBaseCacher::Instance()) cache->WriteToCache(CacheKey, name, picture);
                             OnPopupImageLoaded.Invoke(picture);
                         });
}

// The refresh and the step after authorisation share this one slot, so the later of the two stops
// the earlier. `answer` gets the body of a 200 and empty text for anything else. It may use the
// manager freely, because the alive check comes before it is called.
void TBWeChatDataManager::SendFollowRecordRequest(const std::string& userBackendUrl, const std::string& openId,
                                                  std::function<void(const std::string&)> answer) {
    if (_userRequest) _userRequest->StopRequest();
    // Both values are escaped, so that a character such as "&" in them cannot start another
    // parameter.
    const std::string url = userBackendUrl + "?openId=" + engine::UriEscape::EscapeDataString(openId) +
                            "&bundleId=" + engine::UriEscape::EscapeDataString(CoreData().buildInformationData.bundleIdentifier);
    const std::weak_ptr<bool> alive = _alive;
    _userRequest = Send(std::make_shared<TBWebRequest::GetRequestConfiguration>(url),
                        [alive, answer = std::move(answer)](const TBWebRequestResponseData& response) {
                            if (!alive.lock()) return;
                            const bool ok = !response.HasError && response.ResponseCode == 200;
                            const std::string text = ok ? response.TextData() : std::string();
                            // The record names the open id: only its length is logged.
                            const std::string line = "User Data Request Done With Code: " + std::to_string(response.ResponseCode) +
                                                     " Response JSON: " + std::to_string(text.size()) + " bytes";
                            ok ? Log(line) : LogError(line);
                            answer(text);
                        });
}

void TBWeChatDataManager::RequestUpdatedWeChatUserData(const std::string& openId) {
    if (openId.empty() || !_cmsData) return;
    // Withdrawn until the answer is in, which holds the popup back for a known user in the
    // meantime.
    _confirmedByServer = false;
    SendFollowRecordRequest(_cmsData->userBackendURL, openId, [this](const std::string& text) {
        // AcceptUserData raises the event itself when it succeeds, so this line covers only the
        // other outcomes; each answer raises it once.
        if (text.empty() || !AcceptUserData(text)) OnWeChatUserDataUpdated.Invoke();
    });
}

bool TBWeChatDataManager::AcceptUserData(const std::string& json) {
    TBWeChatUserData record;
    if (!Parse(json, record, "TBWeChatUserData")) return false;
    // Has to be read before the record is replaced below: the followed event is meant for the
    // first record only, not for each refresh.
    const bool first = !_userData.has_value();
    _confirmedByServer = true;
    _userData = record;
    if (first) TBWeChatAnalyticsHelper::SendUserFollowedEvent(_popupShowCount);
    PlayerPrefs::SetString(TBWeChatDataKeys::UserDataCache, json);
    PlayerPrefs::Save();
    // Raised last, so that listeners find the new record, its confirmation and the cached copy in
    // place. Unreadable text returns earlier, without an event and with the old record kept.
    OnWeChatUserDataUpdated.Invoke();
    return true;
}

// Works in two steps: it registers the open id with the backend by POST, and when that is accepted
// it fetches the follow record. An empty open id or a missing configuration ends it with no event.
void TBWeChatDataManager::RequestUserDataAfterAuthorization(const std::string& openId) {
    if (openId.empty() || !_cmsData) return;
    // Copied, because the second step runs after the answer, when another configuration may have
    // replaced this one.
    const std::string backend = _cmsData->userBackendURL;
    const auto slash = backend.find_last_of('/');
    // Replaces the last path part: "host/wechat/user" becomes
    // "host/wechat/subscribe/oneTimeMessage". An address without a slash is kept whole.
    const std::string url = (slash == std::string::npos ? backend : backend.substr(0, slash)) + "/subscribe/oneTimeMessage";
    TBWeChatSendOpenIDAndURLToBackendRequestData body;
    body.bundleId = CoreData().buildInformationData.bundleIdentifier;
    body.openId = openId;
    body.templateId = CoreData().weChatInformationData.weChatTemplateID;
    body.url = _cmsData->h5Url;
    body.platform = CoreData().buildInformationData.platform;
    const std::weak_ptr<bool> alive = _alive;
    // The common end of both steps, where empty text means failure. It uses the manager without a
    // check of its own, so it may only be called after the alive flag was tested, as both callers
    // do. For a readable record, OnWeChatUserDataUpdated comes before the completion event.
    const auto finished = [this](const std::string& text) {
        if (text.empty()) {
            OnUserDataAfterAuthorizationRequestFailed.Invoke();
            return;
        }
        AcceptUserData(text);
        OnUserDataAfterAuthorizationRequestComplete.Invoke();
    };
    _registrationRequest = Send(
        std::make_shared<TBWebRequest::PostRequestConfiguration>(url, std::map<std::string, std::string>{{"Content-Type", "application/json"}},
                                                                 engine::Json::ToJson(body), "application/json"),
        [this, alive, backend, openId, finished](const TBWebRequestResponseData& response) {
            if (!alive.lock()) return;
            TBWeChatSendOpenIDAndURLToBackendResponseData answer;
            const bool ok = !response.HasError && response.ResponseCode == 200 &&
                            engine::Json::FromJson(response.TextData(), answer);
            if (ok) Log("Got response for send openID and url to back-end : " + std::to_string(answer.code));
            // The record is fetched only after a readable 200 answer with code 0 and its data set;
            // anything else ends in the failed event.
            if (!ok || answer.code != 0 || !answer.data) {
                if (response.ResponseCode != 200)
                    LogError("Send openID and url to back-end Request Failed With Code: " + std::to_string(response.ResponseCode));
                finished("");
                return;
            }
            SendFollowRecordRequest(backend, openId, finished);
        });
}

}  // namespace TB::WeChat
