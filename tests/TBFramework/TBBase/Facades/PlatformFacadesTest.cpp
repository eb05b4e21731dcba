/*
 * Checks six facades that sit between game code and platform modules, using fake modules. A test
 * registers a fake type under a key, calls the facade's Initialize, and the fake that gets built
 * leaves its address in its static last pointer. Commands run from facade to fake, which writes
 * them into the shared Journal. Events run the other way: the test raises them through last, and
 * listeners on the facade collect them in heard. Registration must come before Initialize.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseXiaomiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using ::testing::ElementsAre;

namespace {

// One list serves the different fakes, so entries from two modules keep their relative order.
// Being a function-local static, it lives until the process ends and keeps its entries between
// tests unless SetUp clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class FakeWeChat : public ITBBaseWeChatProxy {
public:
    // Set by the constructor, since the test never creates the fake itself. It does not own the
    // object and the fixture does not reset it, so a test reads it only after its own Initialize
    // call has built the fake.
    static inline FakeWeChat* last = nullptr;
    engine::Event<> friendShared, momentsShared, openedFromWeChat;
    engine::Event<std::string> miniProgram;
    FakeWeChat() { last = this; }
    engine::Event<>& OnShareToFriendSucceed() override { return friendShared; }
    engine::Event<>& OnShareToMomentsSucceed() override { return momentsShared; }
    engine::Event<>& OnSDKOpenAppFromWeChat() override { return openedFromWeChat; }
    engine::Event<std::string>& OnWeChatMiniProgramOpenApp() override { return miniProgram; }
    // Raises the share event from inside the start call. The WeChat test uses this to fix an order
    // in the facade: it starts the module first and subscribes afterwards, so this event reaches
    // none of its listeners.
    void Initialize() override {
        Journal().push_back("wechat Initialize");
        friendShared.Invoke();  // before the facade listens
    }
    bool IsWeChatAppInstalled() override { return true; }
    void OpenWeChatApp() override { Journal().push_back("OpenWeChatApp"); }
    void ShareImageToFriend(const std::string& d) override { Journal().push_back("ShareImageToFriend " + d); }
    void ShareImageToMoments(const std::string& d) override { Journal().push_back("ShareImageToMoments " + d); }
    void ShareImageUrlToFriend(const std::string& u) override { Journal().push_back("ShareImageUrlToFriend " + u); }
    void ShareImageUrlToMoments(const std::string& u) override { Journal().push_back("ShareImageUrlToMoments " + u); }
    void ShareUrlToFriend(const std::string& t, const std::string& d, const std::string& w, const std::string& i) override {
        Journal().push_back("ShareUrlToFriend " + t + "|" + d + "|" + w + "|" + i);
    }
    void ShareUrlToMoments(const std::string& t, const std::string&, const std::string&, const std::string&) override {
        Journal().push_back("ShareUrlToMoments " + t);
    }
    bool OpenWeChatMiniProgram(const std::string& id, const std::string& path) override {
        Journal().push_back("OpenWeChatMiniProgram " + id + " " + path);
        return false;
    }
    bool IsWeChatPopupInteractionTurnedOff() override { return true; }
};

class FakeHuawei : public ITBBaseHuaweiProxy {
public:
    static inline FakeHuawei* last = nullptr;
    // Static because the choice has to be made before the facade builds the fake, when there is no
    // instance to set it on. The value outlives a test, so SetUp puts it back to false.
    static inline bool startsAtOnce = false;
    engine::Event<bool> initialized;
    engine::Event<std::string, bool> signIn, signOut;
    FakeHuawei() { last = this; }
    engine::Event<bool>& OnInitialized() override { return initialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return signIn; }
    engine::Event<std::string, bool>& OnAccountSignOut() override { return signOut; }
    // With startsAtOnce set, the success report is raised before this call returns; otherwise
    // nothing is reported and the test raises initialized itself through last.
    void Initialize() override {
        if (startsAtOnce) initialized.Invoke(true);
    }
    void AccountSignIn() override { Journal().push_back("huawei AccountSignIn"); }
    void AccountSignOut() override { Journal().push_back("huawei AccountSignOut"); }
    void AccountCancelSignIn() override { Journal().push_back("huawei AccountCancelSignIn"); }
    void RevokeAccountAccess() override { Journal().push_back("huawei RevokeAccountAccess"); }
};

class FakeXiaomi : public ITBBaseXiaomiProxy {
public:
    static inline FakeXiaomi* last = nullptr;
    engine::Event<> starting;
    engine::Event<bool, std::string> initialized;
    engine::Event<std::string, bool> signIn;
    FakeXiaomi() { last = this; }
    engine::Event<>& OnStartSDKInitialize() override { return starting; }
    engine::Event<bool, std::string>& OnSDKInitialized() override { return initialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return signIn; }
    // Raises the starting event synchronously, while the result is left for the test to raise
    // later. The Xiaomi test expects to hear this event, so the facade has to subscribe before it
    // calls the module's Initialize.
    void Initialize() override { starting.Invoke(); }
    void AccountSignIn() override { Journal().push_back("xiaomi AccountSignIn"); }
};

class FakePush : public ITBBasePushNotificationsProxy {
public:
    static inline FakePush* last = nullptr;
    engine::Event<std::string, std::string> received, opened;
    FakePush() { last = this; }
    engine::Event<std::string, std::string>& OnPushNotificationReceived() override { return received; }
    engine::Event<std::string, std::string>& OnPushNotificationOpened() override { return opened; }
    // Calls back before returning, so the test can read the result without waiting. An empty
    // std::function throws when called, hence the check.
    void RegisterUserForPushNotifications(const std::string& userId, std::function<void(bool, int)> done) override {
        Journal().push_back("register " + userId);
        if (done) done(true, 200);
    }
    void UnregisterUserForPushNotifications(const std::string& userId, std::function<void(bool, int)>) override {
        Journal().push_back("unregister " + userId);
    }
};

class FakeStarter : public IStarterProxy {
public:
    static inline FakeStarter* last = nullptr;
    engine::Event<> introComplete, releaseStart;
    FakeStarter() { last = this; }
    engine::Event<>& OnIntroComplete() override { return introComplete; }
    engine::Event<>& OnReleaseStart() override { return releaseStart; }
    void Initialize() override { Journal().push_back("starter Initialize"); }
    bool IsShowingIntro() override { return true; }
};

// The number makes each instantiation a type of its own, with its own last pointer, so three
// settings modules can be registered side by side. It also marks the journal entries: variant 2
// writes "settings 2 Dispose".
template <int Variant>
class FakeGameSettings : public ITBGameSettingsProxy {
public:
    static inline FakeGameSettings* last = nullptr;
    engine::Event<TBGameSettingsProxySetting, bool> changed;
    FakeGameSettings() { last = this; }
    engine::Event<TBGameSettingsProxySetting, bool>& OnSettingChanged() override { return changed; }
    void Dispose() override { Journal().push_back("settings " + std::to_string(Variant) + " Dispose"); }
    // The answer depends on the setting, true for Music and false for SFX, so a test can see that
    // the argument gets through and the answer comes back.
    bool GetSettingState(TBGameSettingsProxySetting setting) override {
        Journal().push_back("settings " + std::to_string(Variant) + " Get " + ToString(setting));
        return setting == TBGameSettingsProxySetting::Music;
    }
};

class PlatformFacadesTest : public engine::testing::EngineTest {
protected:
    // The base set-up runs first; the two lines after it reset statics, which would otherwise
    // carry an earlier test's state into this one. A new static switch on a fake needs its reset
    // here too.
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        FakeHuawei::startsAtOnce = false;
    }
    std::vector<std::string> heard;
};

// No fake is registered here, so each facade starts with nothing to find. The expected result is a
// quiet no-op: queries say false, commands return, the registration callback is not called, and
// nothing is logged as selected.
TEST_F(PlatformFacadesTest, WithoutModulesQueriesAnswerFalseAndCommandsDoNothing) {
    auto& weChat = TBBaseWeChatProxyManager::Instance();
    auto& huawei = TBBaseHuaweiProxyManager::Instance();
    auto& xiaomi = TBBaseXiaomiProxyManager::Instance();
    auto& push = TBBasePushNotificationsProxyManager::Instance();
    auto& starter = TBBaseStarterProxyManager::Instance();
    auto& settings = TBGameSettingsProxyManager::Instance();
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // six lambdas would have six different types, and the braced list in the loop would not
    // compile.
    for (auto init : {+[] { TBBaseWeChatProxyManager::Instance().Initialize(); },
                      +[] { TBBaseHuaweiProxyManager::Instance().Initialize(); },
                      +[] { TBBaseXiaomiProxyManager::Instance().Initialize(); },
                      +[] { TBBasePushNotificationsProxyManager::Instance().Initialize(); },
                      +[] { TBBaseStarterProxyManager::Instance().Initialize(); },
                      +[] { TBGameSettingsProxyManager::Instance().Initialize(); }})
        init();

    EXPECT_FALSE(weChat.IsWeChatAppInstalled());
    EXPECT_FALSE(weChat.IsWeChatPopupInteractionTurnedOff());
    weChat.ShareImageToFriend("data");
    weChat.ShareUrlToMoments("t", "d", "w", "i");
    weChat.OpenWeChatMiniProgram("id", "path");
    huawei.AccountSignIn();
    xiaomi.AccountSignIn();
    EXPECT_FALSE(TBBaseHuaweiProxyManager::IsInitialized());
    EXPECT_FALSE(TBBaseXiaomiProxyManager::IsInitialized());
    bool called = false;
    push.RegisterUserForPushNotifications("u1", [&](bool, int) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(starter.IsShowingIntro());
    EXPECT_FALSE(settings.GetSettingState(TBGameSettingsProxySetting::SFX));
    EXPECT_FALSE(settings.GetSettingState(TBGameSettingsProxySetting::Music));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(log().Contains("Selected"));
}

// Listeners are added before Initialize, so the silence checked straight after it comes from the
// facade's order of work and not from a missing listener.
TEST_F(PlatformFacadesTest, WeChatForwardsAndHearsOnlyWhatComesAfterItsModuleStarted) {
    TBBaseReflectionHelper::Register<ITBBaseWeChatProxy, FakeWeChat>("TBBaseWeChatProxy");
    auto& weChat = TBBaseWeChatProxyManager::Instance();
    weChat.OnShareToFriendSucceed.Add([this] { heard.push_back("friend"); });
    weChat.OnWeChatMiniProgramOpenApp.Add([this](std::string m) { heard.push_back("mini " + m); });
    weChat.Initialize();
    EXPECT_TRUE(heard.empty());  // the share raised during the module's start came before the facade listened

    EXPECT_TRUE(weChat.IsWeChatAppInstalled());
    weChat.ShareUrlToFriend("t", "d", "w", "i");
    weChat.OpenWeChatMiniProgram("gh_1", "pages/index");  // the module's false is not passed on
    EXPECT_THAT(Journal(), ElementsAre("wechat Initialize", "ShareUrlToFriend t|d|w|i", "OpenWeChatMiniProgram gh_1 pages/index"));
    // The event that went unheard during the start is raised again; now the facade passes it on,
    // which gives exactly one friend entry.
    FakeWeChat::last->friendShared.Invoke();
    FakeWeChat::last->miniProgram.Invoke("hello");
    EXPECT_THAT(heard, ElementsAre("friend", "mini hello"));
}

// Takes the started state through false, true and false again. A command given while it is false
// is dropped, not queued: the two AccountSignIn calls leave a single journal entry, and the
// AccountSignOut after the failure report leaves none.
TEST_F(PlatformFacadesTest, HuaweiCommandsWaitForASuccessfulSdkStart) {
    TBBaseReflectionHelper::Register<ITBBaseHuaweiProxy, FakeHuawei>("TBBaseHuaweiProxy");
    auto& huawei = TBBaseHuaweiProxyManager::Instance();
    huawei.OnAccountSignIn.Add([this](std::string r, bool ok) { heard.push_back(r + " " + std::to_string(ok)); });
    huawei.Initialize();
    EXPECT_TRUE(log().Contains("TBBaseHuaweiProxyManager: Selected Huawei Proxy: TBBaseHuaweiProxy"));

    huawei.AccountSignIn();
    EXPECT_TRUE(Journal().empty());
    FakeHuawei::last->initialized.Invoke(true);
    EXPECT_TRUE(TBBaseHuaweiProxyManager::IsInitialized());
    huawei.AccountSignIn();
    huawei.RevokeAccountAccess();
    FakeHuawei::last->signIn.Invoke("ok-text", true);
    FakeHuawei::last->initialized.Invoke(false);  // a later report replaces the first
    huawei.AccountSignOut();
    EXPECT_THAT(Journal(), ElementsAre("huawei AccountSignIn", "huawei RevokeAccountAccess"));
    EXPECT_THAT(heard, ElementsAre("ok-text 1"));
}

// The switch is set before Initialize because the fake reads it during that call. The report is
// raised inside the module's Initialize, so the facade must already be listening by then;
// subscribing afterwards, as the WeChat facade does, would miss it and leave IsInitialized false.
TEST_F(PlatformFacadesTest, HuaweiSeesAStartThatCompletesAtOnce) {
    FakeHuawei::startsAtOnce = true;
    TBBaseReflectionHelper::Register<ITBBaseHuaweiProxy, FakeHuawei>("TBBaseHuaweiProxy");
    TBBaseHuaweiProxyManager::Instance().Initialize();
    EXPECT_TRUE(TBBaseHuaweiProxyManager::IsInitialized());
}

TEST_F(PlatformFacadesTest, XiaomiStartReportIsKeptAndReRaised) {
    TBBaseReflectionHelper::Register<ITBBaseXiaomiProxy, FakeXiaomi>("TBBaseXiaomiProxy");
    auto& xiaomi = TBBaseXiaomiProxyManager::Instance();
    xiaomi.OnStartSDKInitialize.Add([this] { heard.push_back("starting"); });
    // Reads IsInitialized from inside the callback to pin an order: the facade stores the result
    // before it raises its own event. With the order reversed, the first entry would end in 0 and
    // the second in 1.
    xiaomi.OnSDKInitialized.Add([this](bool ok, std::string text) {
        heard.push_back(std::to_string(ok) + " " + text + " seen as " + std::to_string(TBBaseXiaomiProxyManager::IsInitialized()));
    });
    xiaomi.Initialize();
    EXPECT_TRUE(log().Contains("TBBaseXiaomiProxyManager: Selected Xiaomi Proxy: TBBaseXiaomiProxy"));
    FakeXiaomi::last->initialized.Invoke(true, "fine");
    xiaomi.AccountSignIn();
    FakeXiaomi::last->initialized.Invoke(false, "no network");
    // The failure report has put the facade back to not started, so this call adds nothing and the
    // journal keeps the one entry from the earlier call.
    xiaomi.AccountSignIn();
    EXPECT_THAT(heard, ElementsAre("starting", "1 fine seen as 1", "0 no network seen as 0"));
    EXPECT_THAT(Journal(), ElementsAre("xiaomi AccountSignIn"));
}

// Unlike Huawei and Xiaomi, these two take commands straight after Initialize, with no success
// report raised in between.
TEST_F(PlatformFacadesTest, PushAndStarterForwardAndReRaise) {
    TBBaseReflectionHelper::Register<ITBBasePushNotificationsProxy, FakePush>("TBBasePushNotificationsProxy");
    TBBaseReflectionHelper::Register<IStarterProxy, FakeStarter>("TBStarterProxy");
    auto& push = TBBasePushNotificationsProxyManager::Instance();
    auto& starter = TBBaseStarterProxyManager::Instance();
    push.OnPushNotificationOpened.Add([this](std::string k, std::string d) { heard.push_back("opened " + k + " " + d); });
    starter.OnReleaseStart.Add([this] { heard.push_back("release"); });
    push.Initialize();
    starter.Initialize();
    EXPECT_TRUE(log().Contains("TBBasePushNotificationsProxyManager: Selected TBPushNotificationsProxy: TBBasePushNotificationsProxy"));
    EXPECT_TRUE(log().Contains("TBBaseStarterProxyManager: Selected Starter Proxy: TBStarterProxy"));

    std::vector<int> codes;
    push.RegisterUserForPushNotifications("u1", [&](bool, int code) { codes.push_back(code); });
    push.UnregisterUserForPushNotifications("u1");
    EXPECT_TRUE(starter.IsShowingIntro());
    FakePush::last->opened.Invoke("lesson", "{}");
    FakeStarter::last->releaseStart.Invoke();
    // The push fake journals no start of its own, so the first entry is the starter's although
    // push is initialized first.
    EXPECT_THAT(Journal(), ElementsAre("starter Initialize", "register u1", "unregister u1"));
    EXPECT_THAT(codes, ElementsAre(200));
    EXPECT_THAT(heard, ElementsAre("opened lesson {}", "release"));
}

// Three modules compete. The one registered first is expected to stay, and the others get Dispose
// in the order of registration, variant 2 and then variant 3.
TEST_F(PlatformFacadesTest, GameSettingsKeepsTheFirstAndDisposesTheRest) {
    TBBaseReflectionHelper::Register<ITBGameSettingsProxy, FakeGameSettings<1>>("TBGameSettingsProxy");
    TBBaseReflectionHelper::Register<ITBGameSettingsProxy, FakeGameSettings<2>>("OtherSettingsProxy");
    TBBaseReflectionHelper::Register<ITBGameSettingsProxy, FakeGameSettings<3>>("ThirdSettingsProxy");
    auto& settings = TBGameSettingsProxyManager::Instance();
    settings.OnSettingChanged.Add([this](TBGameSettingsProxySetting s, bool on) { heard.push_back(std::string(ToString(s)) + std::to_string(on)); });
    settings.Initialize();
    // The repeated start has to be a no-op: logging the error or disposing a second time would
    // break the count of 1 or the exact journal below.
    settings.Initialize();
    EXPECT_EQ(log().Count(engine::LogType::Error, "TBGameSettingsProxyManager: More than 1 ITBGameSettingsProxy exists."), 1);
    EXPECT_TRUE(log().Contains("TBGameSettingsProxyManager: Selected settings proxy: TBGameSettingsProxy"));
    EXPECT_FALSE(settings.GetSettingState(TBGameSettingsProxySetting::SFX));
    EXPECT_TRUE(settings.GetSettingState(TBGameSettingsProxySetting::Music));
    FakeGameSettings<1>::last->changed.Invoke(TBGameSettingsProxySetting::SFX, true);
    EXPECT_THAT(Journal(), ElementsAre("settings 2 Dispose", "settings 3 Dispose", "settings 1 Get SFX", "settings 1 Get Music"));
    EXPECT_THAT(heard, ElementsAre("SFX1"));
}

}  // namespace
