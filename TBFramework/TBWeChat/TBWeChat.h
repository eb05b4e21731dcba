#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBWeChat/TBWeChatAccountBinding.h"
#include "TBFramework/TBWeChat/TBWeChatData.h"
#include "TBFramework/TBWeChat/TBWeChatPopup.h"
#include "TBFramework/TBWeChat/TBWeChatRuntimeHelper.h"
#include "TBFramework/TBWeChat/TBWeChatSDK.h"
#include "engine/text/Json.h"

namespace TB::WeChat {

struct TBWeChatAPIVersion {
    static constexpr const char* APIVersion = "1";
};

// The WeChat module: the SDK bridge, the backend's WeChat data and the official-account follow
// popup. It reports initialised and launched as soon as it is asked. Main thread only.
class TBWeChat : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBWeChat";
    static constexpr const char* ClassName = "TBWeChat";

    TBWeChat();
    ~TBWeChat() override;

    void Initialize() override;
    // On screen while it shows the follow popup or one of its own popups. It never moves to the
    // screen or behind on the framework's request.
    bool IsModuleOnScreen() override;
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;

    // Shows the follow popup when nothing of the framework is on screen and the data allow it
    // (fewer shows than the configuration's count, and no follow record or a checked one that
    // says not following); else it waits for the picture. Answers whether the module holds the
    // screen. False before Initialize.
    bool AnimateInWeChatPopup();
    void AnimateOutWeChatPopup();
    // The backend's game-reward message in a one-button popup; the module holds the screen until
    // it closes. Nothing (an error line) before Initialize, without the backend's data or when a
    // text of the message is blank.
    void AnimateInGameRewardsUnlockedPopup();
    bool IsUserFollowing() const;
    // Empty before Initialize or without a follow record.
    std::string UserInitialFollowDate_UTC() const;
    bool IsWeChatSessionActive() const { return _isWeChatSessionActive; }
    bool IsWeChatPopupInteractionTurnedOff() const;
    bool GetCrmEnabledStatus() const;
    static engine::Event<>& OnWeChatPopupShown();
    // The follow record was updated (following, the backend's game parameters): with game rewards
    // on and game parameters given the first, with game rewards off the second; with rewards on
    // and no parameters neither.
    static engine::Event<bool, std::string>& OnUserAndGameDataUpdated();
    static engine::Event<bool, std::string>& OnUserDataUpdatedWithNoGameRewards();

    TBWeChatDataManager* DataManager() const { return _dataManager.get(); }
    TBWeChatPopupManager* PopupManager() const { return _popupManager.get(); }

    // The module that initialised last and still exists; null before.
    static TBWeChat* Instance();

    // Empty while the module is not initialised or the backend sent none.
    static std::vector<TBWeChatMiniProgramConfig> GetMiniProgramConfigs();
    // False while the module is not initialised.
    static bool IsWeChatAppInstalled();
    // False when the module is not initialised or WeChat is missing.
    static bool OpenWeChatMiniProgram(const std::string& miniProgramId, const std::string& miniProgramPath);
    // Opens the WeChat app when it is installed; nothing otherwise. The account module asks for
    // it on the bus (OnAccountOpenSocialAppRequested with the key "WeChat").
    static void OpenWeChat();
    // WeChat's authorisation for binding; the callback hears the code of this request only.
    static void AuthLoginWeChat(std::function<void(const std::string& code)> callback);
    // Shares, when the module is initialised and WeChat is installed; nothing otherwise. Image
    // data is Base64, with or without a "data:image/...;base64," prefix.
    static void ShareImageToFriend(const std::string& data);
    static void ShareImageToMoments(const std::string& data);
    static void ShareImageUrlToFriend(const std::string& imageUrl);
    static void ShareImageUrlToMoments(const std::string& imageUrl);
    static void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                 const std::string& thumbImageUrl);
    static void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                  const std::string& thumbImageUrl);
    // The launch data WeChat handed over, when usable and new; false with empty data otherwise.
    static bool TryGetNewWeChatLaunchAppData(std::string& data);
    // False before Initialize.
    static bool HasNewWeChatLaunchAppData();
    // The launch data the SDK holds, when usable; empty otherwise.
    static std::string GetCacheWeChatLaunchAppData();

    TBWeChatSDKManager* SDKManager() const { return _sdkManager.get(); }
    // Made once all backend data are in with WeChat CMS data; null before.
    TBWeChatAccountBindingManager* AccountBindingManager() const { return _accountBindingManager.get(); }
    TBWeChatRuntimeHelper* RuntimeHelper() const { return _runtimeHelper.get(); }

    // The backend's section; false (nothing changed) for a text that is not such a record.
    static bool TryParse(std::string_view json, TBWeChatData& out);

private:
    void HandleOnOpenSocialAppRequested(const std::string& sdkKey);
    void HandleOnModuleScreenGranted(const std::string& key);
    void HandleOnModuleScreenDenied(const std::string& key);
    void HandleOnApplicationPause();
    void Subscribe(bool subscribe);

    static TBWeChatSDKManager* UsableSDK();
    bool TryAnimateInPopup();
    void SetOnScreen(bool onScreen);
    void HandlePopupTapped();
    void HandleUserDataUpdated();
    void HandleImageLoaded(const std::string& bytes);

    bool _subscribed = false;
    bool _isOnScreen = false;
    bool _isWeChatSessionActive = false;
    std::unique_ptr<TBWeChatSDKManager> _sdkManager;
    std::unique_ptr<TBWeChatDataManager> _dataManager;
    std::unique_ptr<TBWeChatPopupManager> _popupManager;
    std::unique_ptr<TBWeChatAccountBindingManager> _accountBindingManager;
    engine::Ref<TBWeChatRuntimeHelper> _runtimeHelper;
};

}  // namespace TB::WeChat
