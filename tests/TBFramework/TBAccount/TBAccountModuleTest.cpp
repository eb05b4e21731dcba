/*
 * Starts the account module against a loopback service and checks when it reports itself ready,
 * what its message table returns and how a suspended account is logged out. SetUp() creates the
 * module and adds listeners from several event sources, all writing to `news`, so their order can
 * be compared in one list. The module starts with proxy.Initialize(); its texts load over later
 * frames, and the module's own event and the framework-wide one follow. Tests that need a ready
 * module call Start() first.
 */
#include "TBFramework/TBAccount/TBAccount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Account {
namespace {

using Core::TBAccountMessages;
using namespace Base::EventAggregator;

// The account module as the framework starts it, with its English texts and a loopback account service.
class TBAccountModuleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
        // The translations differ from their keys, "Close" becoming "Shut", so a looked-up text
        // can be told from a key that was merely passed through.
        WriteResource("TBAccount/Language/English.po",
                      "msgid \"Close\"\nmsgstr \"Shut\"\n\nmsgid \"Your account has been suspended\"\nmsgstr \"Suspended!\"\n");
        service = std::make_unique<testing::AccountTestServer>();
        Base::TBFrameworkRegistry::RegisterPrefabs();
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBaseAccountProxyManager::Instance().Initialize();
        Base::TBBaseAccountProxyManager::Instance().OnUserLoginStateChanged.Add(
            [this](bool in) { news.push_back(in ? "state in" : "state out"); });
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
            [this](const std::string& key) { news.push_back("module initialized " + key); });
        // The instance is made here but started later by proxy.Initialize(), which leaves time to
        // add the handlers before anything is announced.
        auto& account = TBAccount::CreateInstance();
        account.OnAccountModuleInitialized.Add([this] { news.push_back("initialized"); });
        account.OnAccountLogOut.Add([this] {
            // The notice's state is written down at the moment of the logout. Asked for
            // afterwards, it could not show which of the two came first.
            news.push_back(std::string("logout, notice ") + (TBAccount::Instance()->IsAccountSuspendedPopupVisible() ? "up" : "down"));
        });
        account.EventManager().OnCloseSuspendedPopup.Add([this] { news.push_back("close suspended popup"); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        service.reset();
    }
    void Start() {
        proxy.Initialize();
        // Waits for the framework-wide line because it comes after the module's own "initialized".
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(StepUntilRealTime([this] { return std::ranges::count(news, "module initialized TBAccount") == 1; }));
    }

    std::unique_ptr<testing::AccountTestServer> service;
    TBAccountProxy proxy;
    std::vector<std::string> news;
};

TEST_F(TBAccountModuleTest, TheModuleReportsItselfOnlyOnceItsTextsAreLoadedAndItsScreensCanBeMade) {
    proxy.Initialize();
    EXPECT_TRUE(TBAccount::IsInitialized());
    // Directly after the call the instance counts as initialised while its UI manager is still
    // null. Code that needs a screen has to wait for the ready event, not for IsInitialized().
    EXPECT_EQ(TBAccount::Instance()->UIManager(), nullptr) << "no screens before the texts";
    EXPECT_TRUE(news.empty());
    ASSERT_TRUE(StepUntilRealTime([this] { return !news.empty(); }));
    // The wait ends at the first line, yet both are expected, so the two reports must come in the
    // same step.
    EXPECT_EQ(news, (std::vector<std::string>{"initialized", "module initialized TBAccount"}));
    auto* manager = TBAccount::Instance()->UIManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), UI::TBAccountUIManager::TBSubUIManagerName);
    EXPECT_EQ(manager->gameObject()->transform()->parent(), TBAccount::Instance()->gameObject()->transform());
    EXPECT_EQ(TBAccountMessages::GetLocalizedMessage("Close"), "Shut") << "the table reads the loaded texts";

    proxy.Initialize();
    // Half a second is left for a second report to appear, in case the repeated Initialize()
    // loaded the texts again.
    RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(news, "module initialized TBAccount"), 1) << "reported once";
}

// Of the requests made while the files are read only the latest's callback runs: the module
// must not wait for a callback that another request took the place of.
TEST_F(TBAccountModuleTest, AnotherRequestForTheTextsDoesNotLeaveTheModuleWaiting) {
    proxy.Initialize();
    // No frame is stepped between the two calls, so the module's own request is still under way
    // when this one, which has no callback, replaces it.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(TBAccountMessages::ModuleKey);
    ASSERT_TRUE(StepUntilRealTime([this] { return !news.empty(); }));
    EXPECT_EQ(news, (std::vector<std::string>{"initialized", "module initialized TBAccount"}));
    EXPECT_TRUE(TBAccount::IsUIReady());
}

TEST_F(TBAccountModuleTest, TheMessageTableKeepsItsOrderAndPassesOtherTextsThrough) {
    const auto& all = TBAccountMessages::All();
    // Positions are checked as well as texts, so an entry inserted or moved breaks the test. With
    // 64 entries back() is index 63, directly after "Exit" at 62.
    ASSERT_EQ(all.size(), 64u);
    EXPECT_STREQ(all.front(), "OK");
    EXPECT_STREQ(all[14], "Your account has been suspended");
    EXPECT_STREQ(all[40], "Your account will be permanently deleted");
    EXPECT_STREQ(all[62], "Exit");
    EXPECT_STREQ(all.back(), "Request code") << "the code button's first label is translated like its later ones";
    EXPECT_TRUE(std::ranges::none_of(all, [](const char* text) { return text == nullptr || *text == '\0'; }));
    Start();
    // These texts have no translation in the loaded file, so the lookup has to return its argument
    // unchanged and not an empty text.
    for (const char* text : {"Unlinked", "[ThirdParty]", "Not a message"})
        EXPECT_EQ(TBAccountMessages::GetLocalizedMessage(text), text);
    EXPECT_EQ(TBAccountMessages::GetLocalizedMessage("Try again after [Time] seconds"), "Try again after [Time] seconds")
        << "an untranslated message is its English text";
    // The input is five characters: a, backslash, n, b, backslash. The pair backslash and n
    // becomes one line feed, and the last backslash has nothing after it and must stay, which
    // gives four characters.
    EXPECT_EQ(TBAccountMessages::ConvertLiteralLineFeeds("a\\nb\\"), "a\nb\\");
}

// The notice is up before the logout that follows it is heard; its button takes it away.
TEST_F(TBAccountModuleTest, ASuspendedAccountSeesTheNoticeThenIsLoggedOut) {
    Start();
    auto* manager = TBAccount::Instance()->UIManager();
    // The camera is switched off so that finding it active further down shows that the notice
    // switched it on.
    manager->ToggleCamera(false);
    news.clear();
    service->Answer("/cn/account/login",
                    {R"({"code":0,"data":{"id":"u-3","phoneNumber":"13700000000","isSuspended":true}})", "tok-suspended"});
    // The callback is empty because a suspended login ends in the logout event and does not report
    // through its callback.
    TBAccount::Instance()->UserAccountManager()->LoginMobileNumber("13700000000", "1234", [](int) {});
    ASSERT_TRUE(StepUntilRealTime([this] { return !news.empty(); }, 5.0, 0.001f));
    EXPECT_EQ(news, (std::vector<std::string>{"state out", "logout, notice up"}));
    EXPECT_TRUE(TBAccount::Instance()->IsAccountSuspendedPopupVisible());
    EXPECT_TRUE(manager->UICamera()->gameObject()->activeSelf());

    auto* popup = engine::GameObject::FindObjectOfType<UI::TBAccountUIGenericPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShowing());
    auto* widgets = popup->Widgets();
    EXPECT_EQ(widgets->Message->text(), "Suspended!");
    EXPECT_FALSE(widgets->Title->gameObject()->activeSelf());
    // The notice uses the two-button popup with the second button hidden, so closing it is the
    // single choice offered.
    EXPECT_FALSE(widgets->ButtonTwo.Button->gameObject()->activeSelf());
    EXPECT_EQ(widgets->ButtonOne.ButtonText->text(), "Shut");
    EXPECT_TRUE(widgets->Icons[1]->activeSelf()) << "the mascot with a question";

    // The handle turns false once the popup is destroyed, which the raw pointer could not tell.
    // The notice counts as closed right after the press, while the object itself is checked one
    // step later.
    engine::Ref<UI::TBAccountUIGenericPopup> alive(popup);
    widgets->ButtonOne.Button->Press();
    EXPECT_EQ(news.back(), "close suspended popup");
    EXPECT_FALSE(TBAccount::Instance()->IsAccountSuspendedPopupVisible());
    Step();
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace TB::Account
