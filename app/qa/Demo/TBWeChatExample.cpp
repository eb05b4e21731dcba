/*
 * Runs a small test screen for the WeChat module. A template is instantiated, the component is
 * attached to it, and engine callbacks do the rest: Awake subscribes to the framework's launch
 * event and then asks for the launch, Start wires the buttons, and OnDestroy takes the
 * subscription back. The one piece of state is the flag that tells whether the subscription was
 * made.
 */
#include "app/qa/Demo/TBWeChatExample.h"

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatSDK.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/core/Delegate.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"

namespace TB::QL::QA {

TBWeChatExample* TBWeChatExample::Create() {
    auto* object = InstantiateTemplate(TemplateName, "TBWeChatExample");
    // A template that cannot be instantiated gives nullptr, so callers have to test the result.
    return object ? object->AddComponent<TBWeChatExample>() : nullptr;
}

std::string TBWeChatExample::SharedPictureUrl() {
    const auto& data = MyCenter::TBMyCenter::MyCenterData();
    // The list is tested before front() is called, which is undefined on an empty vector.
    if (!data || data->newsPageData.newsPageList.empty()) return {};
    return data->newsPageData.newsPageList.front().iconUrl;
}

void TBWeChatExample::Awake() {
    auto* base = Base::TBBase::Instance();
    if (!base) return;
    // Subscribing comes before the launch request, so that a launch reported during that very call
    // is still heard.
    base->OnUtilitiesAndModulesLaunched.Add(engine::Bind(this, &TBWeChatExample::HandleLaunched));
    _subscribed = true;
    base->LaunchUtilitiesAndModules();
}

void TBWeChatExample::OnDestroy() {
    // Without the flag, a component whose Awake found no base would try to remove a handler it
    // never added.
    if (auto* base = Base::TBBase::Current(); base && _subscribed)
        base->OnUtilitiesAndModulesLaunched.Remove(engine::Bind(this, &TBWeChatExample::HandleLaunched));
    _subscribed = false;
}

void TBWeChatExample::Start() {
    const std::pair<const char*, void (TBWeChatExample::*)()> buttons[] = {{"FollowPopupButton", &TBWeChatExample::ShowFollowPopup},
                                                                          {"AuthLoginButton", &TBWeChatExample::AuthLogin},
                                                                          {"ShareTestButton", &TBWeChatExample::ShareTest}};
    // A button the template does not have is passed over, and the others still work.
    for (const auto& [name, action] : buttons)
        if (auto* button = FindNamedComponent<engine::ui::Button>(transform(), name))
            button->onClick().AddListener([this, action = action] { (this->*action)(); });
}

void TBWeChatExample::HandleLaunched() {
    const auto config = ::TB::WeChat::TBWeChatSDKConfigManager::MakeWeChatConfig();
    Base::TBLogger::Log("TBWeChatExample", "WeChat app id: " + config.AppID + ", template id: " + config.TemplateID);
}

void TBWeChatExample::ShowFollowPopup() {
    auto* wechat = ::TB::WeChat::TBWeChat::Instance();
    // A missing module and a popup that declines to show end in the same log line.
    if (!wechat || !wechat->AnimateInWeChatPopup()) engine::Debug::Log("TBWeChatExample: the follow popup is not shown now.");
}

void TBWeChatExample::AuthLogin() {
    ::TB::WeChat::TBWeChat::AuthLoginWeChat([](const std::string&) { engine::Debug::Log("Hello"); });
}

void TBWeChatExample::ShareTest() {
    const std::string url = SharedPictureUrl();
    if (url.empty()) {
        engine::Debug::LogError("TBWeChatExample: no picture address has come from the backend yet.");
    } else {
        ::TB::WeChat::TBWeChat::ShareImageUrlToFriend(url);
    }
    engine::Debug::LogError(std::string("Is WeChat Installed: ") + (::TB::WeChat::TBWeChat::IsWeChatAppInstalled() ? "True" : "False"));
}

}  // namespace TB::QL::QA
