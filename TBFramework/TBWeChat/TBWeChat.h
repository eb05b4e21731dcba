#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBWeChat/TBWeChatSDK.h"
#include "engine/text/Json.h"

namespace TB::WeChat {

// A WeChat mini program the backend offers, matched by its tag ("OfficialAccount", "CRM",
// "EnterpriseWeChat").
struct TBWeChatMiniProgramConfig {
    std::string id;
    std::string tag;
    std::string path;
};
ENGINE_JSON_RECORD(TBWeChatMiniProgramConfig, id, tag, path)

// The WeChat module's section of the backend data.
struct TBWeChatData {
    std::string cmsDataVersion;
    std::vector<TBWeChatMiniProgramConfig> miniProgramConfigs;
};
ENGINE_JSON_RECORD(TBWeChatData, cmsDataVersion, miniProgramConfigs)

// The WeChat module's proxy for the framework. It reports initialised and launched as soon as
// it is asked, and from then on keeps the mini-program configurations of the backend data.
// Installing and opening go to the WeChat SDK. Main thread only.
class TBWeChat : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBWeChat";

    TBWeChat();
    ~TBWeChat() override;

    void Initialize() override;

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

    TBWeChatSDKManager* SDKManager() const { return _sdkManager.get(); }

    // The backend's section; false (nothing changed) for a text that is not such a record.
    static bool TryParse(std::string_view json, TBWeChatData& out);

private:
    void HandleOnReceiveData(const std::string& json);
    void HandleOnOpenSocialAppRequested(const std::string& sdkKey);

    static TBWeChatSDKManager* UsableSDK();

    TBWeChatData _data;
    bool _subscribed = false;
    std::unique_ptr<TBWeChatSDKManager> _sdkManager;
};

}  // namespace TB::WeChat
