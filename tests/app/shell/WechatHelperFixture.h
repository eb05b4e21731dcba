#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"
#include "app/shell/UserGuide/UserGuideTemplates.h"
#include "app/shell/UserStateHelper.h"
#include "app/shell/WechatHelper.h"
#include "app/studycenter/StudyCenter.h"
#include "engine/core/Application.h"
#include "platform/engine/ui/UITest.h"
#include "sdk/wechat/SimulatedWeChat.h"

namespace wechat_test {

using TB::Account::TBAccount;
using TB::Account::TBAccountData;
using TB::Base::EventAggregator::OnAccountBindingCanceled;
using TB::Base::EventAggregator::OnAccountBindingComplete;
using TB::Base::EventAggregator::OnAccountBindingEnabled;
using TB::Base::EventAggregator::OnWeChatReceiveDataEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::QL::GameManager;
using TB::QL::QLParentsLockAccessPoint;
using TB::QL::QLPlayerPrefsHelper;
using TB::QL::Common::Popup::QLPopupManager;
using TB::QL::Core::ScreenCover;
using TB::QL::GameManagement::CRMWeCorpFollowedEvent;
using TB::QL::GameManagement::WechatHelper;
using BindResult = WechatHelper::BindResult;
using Tag = WechatHelper::MiniProgramTag;
using Quillora::Popup::QLAutoFitPopup;
using FollowWindow = TB::QL::Core::UserGuide::FollowOfficialWeChatAccountPopup;

// The account module online with a WeChat module that announced binding, the app's popups, a
// tester's device and the parental gate switched off.
constexpr const char* Configs =
    R"({"cmsDataVersion":"t","miniProgramConfigs":[{"id":"gh_off","tag":"OfficialAccount","path":"pages/report"},)"
    R"({"id":"gh_corp","tag":"EnterpriseWeChat","path":"pages/corp"}]})";

// An account module whose screens come on screen when it is opened (and go when a test says).
class ScreensAccountProxy : public TB::Account::TBBaseAccountProxy {
public:
    void OpenAccountModule(const std::string&, bool, bool, bool, bool) override {
        TB::Base::TBBase::Current()->OnIsOnScreen.Invoke("TBAccount", true);
    }
};

class WechatHelperTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true,"killParentsLock":true}})");
        RegisterAccountProxy();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        TB::QL::Common::Popup::QLPopupTemplates::Register();
        TB::QL::Core::ShellUtilityTemplates::Register();
        TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        TB::Base::TBBase::Instance();
        TB::Base::TBBaseTestMode::Instance()->SetPermitted(true);  // a tester's device
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        TB::QL::QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        TB::QL::RunModes::EditorDirectRunMode = false;
        weChat.Initialize();
        TB::QL::Core::UserGuide::UserGuideTemplates::Register();
        // The WeChat SDK module's announcement, after which the account module hears its answers.
        TBBaseEventAggregator::GetEvent<OnAccountBindingEnabled>().Publish("WeChat", {});
    }

    static std::shared_ptr<sdk::wechat::SimulatedWeChat> WeChatApp() { return sdk::wechat::SimulatedWeChat::Current(); }

    virtual void RegisterAccountProxy() {
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, ScreensAccountProxy>("ScreensAccountProxy");
    }

    static TB::Account::testing::TestAccount Account() { return {"u-42", "token-42", {1001}}; }
    void SignIn() {
        service.Hold(Account());
        TB::Account::testing::SignIn(Account());
    }
    // The account's record as the service returns it, bound to WeChat with what it follows.
    void BoundToWeChat(bool officialAccount, bool weCorp, bool scrmWeCorp) {
        auto account = Account();
        account.bound.push_back(TB::Account::testing::WeChatBinding(officialAccount, weCorp, scrmWeCorp));
        service.Hold(account);
        TB::Account::testing::AnswerRefresh(account);
    }
    // The service's record once a binding to WeChat has been made there, following nothing yet.
    void HoldBoundToWeChat() {
        auto account = Account();
        account.bound.push_back(TB::Account::testing::WeChatBinding());
        service.Hold(account);
    }
    static WechatHelper& Helper() { return GameManager::WechatUtility(); }
    std::function<void(BindResult)> Record() {
        return [this](BindResult result) { results.push_back(result); };
    }

    TB::Account::testing::AccountRecordService service;
    TB::WeChat::TBWeChat weChat;
    std::vector<BindResult> results;
};

}  // namespace wechat_test
