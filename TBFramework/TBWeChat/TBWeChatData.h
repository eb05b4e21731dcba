#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Base {
class TBWebRequest;
}

namespace TB::WeChat {

// A WeChat mini program the backend offers, matched by its tag ("OfficialAccount", "CRM",
// "EnterpriseWeChat").
struct TBWeChatMiniProgramConfig {
    std::string id;
    std::string tag;
    std::string path;
};
ENGINE_JSON_RECORD(TBWeChatMiniProgramConfig, id, tag, path)
using TBWeChatMiniProgramConfigData = TBWeChatMiniProgramConfig;

// The WeChat module's section of the backend configuration (its CMS data).
struct TBWeChatCMSData {
    std::string cmsDataVersion;
    std::string popupImageURL;
    int maxShowPopupTimes = 1;
    std::string openWeChatPopupInfoText;
    std::string openWeChatPopupOKText;
    std::string openWeChatPopupCloseText;
    std::string gameRewardPopupInfo;
    std::string gameRewardPopupOK;
    std::string userBackendURL;
    std::string gameParameters;
    std::vector<std::string> rewardParameters;
    std::string h5Url;
    std::string configTimestamp;
    int boundCheckTimes = 12;
    int boundCheckInterval = 5;
    bool crmEnabled = false;
    std::vector<TBWeChatMiniProgramConfig> miniProgramConfigs;
    bool turnOffPopupInteraction = false;
};
ENGINE_JSON_RECORD(TBWeChatCMSData, cmsDataVersion, popupImageURL, maxShowPopupTimes, openWeChatPopupInfoText,
                   openWeChatPopupOKText, openWeChatPopupCloseText, gameRewardPopupInfo, gameRewardPopupOK, userBackendURL,
                   gameParameters, rewardParameters, h5Url, configTimestamp, boundCheckTimes, boundCheckInterval, crmEnabled,
                   miniProgramConfigs, turnOffPopupInteraction)
using TBWeChatData = TBWeChatCMSData;

// The user's follow record of the official account.
struct TBWeChatUserData {
    std::string openID;
    bool isFollowing = false;
    std::string initialFollowDate;
};
ENGINE_JSON_RECORD(TBWeChatUserData, openID, isFollowing, initialFollowDate)

struct TBWeChatSendOpenIDAndURLToBackendRequestData {
    std::string bundleId;
    std::string openId;
    std::string templateId;
    std::string url;
    std::string platform;
};
ENGINE_JSON_RECORD(TBWeChatSendOpenIDAndURLToBackendRequestData, bundleId, openId, templateId, url, platform)

struct TBWeChatSendOpenIDAndURLToBackendResponseData {
    bool data = false;
    int code = -1;
    std::string message;
};
ENGINE_JSON_RECORD(TBWeChatSendOpenIDAndURLToBackendResponseData, data, code, message)

struct TBWeChatCustomPopupData {
    std::string PopupDescriptionText;
    std::string PopupOKText;
    std::string PopupCloseText;
};

struct TBWeChatDataKeys {
    static constexpr const char* DataCache = "TBWeChatDataCache";
    static constexpr const char* UserDataCache = "TBWeChatUserDataCache";
    static constexpr const char* PopupShowCount = "TBWeChatPopupShowCount";
};

struct TBWeChatDataUtils {
    static bool IsGameReward(const std::vector<std::string>& rewardParameters);
    // The part after the address's last "/", or none when it would leave the cache's folder
    // (empty, ".", "..", a separator or a drive once unescaped).
    static std::optional<std::string> PopupImageFileName(const std::string& url);
};

// Requests of the WeChat account backend. "x-api-key" is the lower-case hex MD5 of the API path
// (GET) or of the path followed by the body (POST); the account token goes in "Authorization".
// Answers empty text (or no bytes) on any failure. Main thread only.
struct TBWeChatAPIRequest {
    using TextCallback = std::function<void(const std::string&)>;
    using BytesCallback = std::function<void(const std::string& bytes)>;

    static std::shared_ptr<Base::TBWebRequest> GetRequest(const std::string& url, TextCallback callback);
    static std::shared_ptr<Base::TBWebRequest> GetBytesRequest(const std::string& url, BytesCallback callback);
    static std::shared_ptr<Base::TBWebRequest> GetRequest(const std::string& url, const std::string& apiPath,
                                                          const std::string& token, TextCallback callback);
    // Not sent, and answered empty at once, without a token.
    static std::shared_ptr<Base::TBWebRequest> PostRequest(const std::string& url, const std::string& apiPath,
                                                           const std::string& body, const std::string& token,
                                                           TextCallback callback);
    static std::string GetApiKey(const std::string& apiPath, const std::string& body = "");
};

// The CMS data, the follow record, the follow popup's picture and show count, kept between runs
// in the preferences (the picture in the file cache). Main thread only.
class TBWeChatDataManager {
public:
    static constexpr const char* CacheKey = "TBWeChat";

    TBWeChatDataManager();
    ~TBWeChatDataManager();

    void Initialize();
    void RequestUserDataAfterAuthorization(const std::string& openId);
    void IncrementCurrentPopupShownCount();

    bool HasRequirementsForPopup() const;
    bool IsUserFollowing() const { return _userData && _userData->isFollowing; }
    std::string UserInitialFollowDate_UTC() const { return _userData ? _userData->initialFollowDate : std::string(); }
    std::string GameParameters() const { return _cmsData ? _cmsData->gameParameters : std::string(); }
    bool HasGameParameters() const { return _cmsData && !_cmsData->gameParameters.empty(); }
    bool IsGameReward() const { return _cmsData && TBWeChatDataUtils::IsGameReward(_cmsData->rewardParameters); }
    std::optional<TBWeChatCustomPopupData> GetCustomPopupData() const;
    std::optional<TBWeChatCustomPopupData> GetGameRewardPopupData() const;
    int GetBoundCheckTimes() const { return _cmsData ? _cmsData->boundCheckTimes : 0; }
    int GetBoundCheckInterval() const { return _cmsData ? _cmsData->boundCheckInterval : 0; }
    bool IsWeChatPopupInteractionTurnedOff() const { return _cmsData && _cmsData->turnOffPopupInteraction; }
    bool GetCrmEnabledStatus() const { return _cmsData && _cmsData->crmEnabled; }
    std::vector<TBWeChatMiniProgramConfig> GetMiniProgramConfigs() const {
        return _cmsData ? _cmsData->miniProgramConfigs : std::vector<TBWeChatMiniProgramConfig>{};
    }
    const std::optional<TBWeChatCMSData>& CMSData() const { return _cmsData; }
    int PopupShowCount() const { return _popupShowCount; }

    // The backend configuration's WeChat section (the bus event's handler).
    void HandleOnReceiveData(const std::string& json);
    void HandleOnAllDataReceived();

    engine::Event<std::string> OnPopupImageLoaded;  // the picture's bytes
    engine::Event<> OnWeChatUserDataUpdated;
    engine::Event<> OnUserDataAfterAuthorizationRequestComplete;
    engine::Event<> OnUserDataAfterAuthorizationRequestFailed;
    engine::Event<> OnAllDataReceived;

private:
    void LoadCachedData();
    void CopyVersionToRuntimeData() const;
    void RequestPopupImage();
    void RequestUpdatedWeChatUserData(const std::string& openId);
    void SendFollowRecordRequest(const std::string& userBackendUrl, const std::string& openId,
                                 std::function<void(const std::string&)> answer);
    bool AcceptUserData(const std::string& json);

    std::optional<TBWeChatCMSData> _cmsData;
    std::optional<TBWeChatUserData> _userData;
    int _popupShowCount = 0;
    std::string _cachedCmsText;
    std::string _cachedConfigTimestamp;
    bool _confirmedByServer = false;
    bool _subscribedToData = false;
    bool _subscribedToAll = false;
    std::shared_ptr<Base::TBWebRequest> _imageRequest;
    std::shared_ptr<Base::TBWebRequest> _userRequest;
    std::shared_ptr<Base::TBWebRequest> _registrationRequest;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::WeChat
