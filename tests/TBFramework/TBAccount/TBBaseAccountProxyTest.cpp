#include "TBFramework/TBAccount/TBBaseAccountProxy.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountWebViewCallbackListener.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"

namespace TB::Account {
namespace {

using Base::TBBaseAccountProxyManager;

constexpr const char* Token = "tok-77-secret";
constexpr const char* PhoneAccount =
    R"({"code":0,"data":{"id":"u-1","phoneNumber":"13800001111","kidProfileDatas":[{"id":5,"name":"Ann"},{"id":6}],)"
    R"("boundPlatformDatas":[{"platformName":"WeChat","isFollowingWeCorpAccount":true}]}})";

// The account module with the framework's facade over its proxy, an account service on
// loopback, and a page of the app's own site in the web view.
class TBBaseAccountProxyTest : public Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        service = std::make_unique<testing::AccountTestServer>();
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, TBBaseAccountProxy>("TBBaseAccountProxy");
        auto& facade = Accounts();
        facade.Initialize();
        facade.OnUserDataRefreshRequestComplete.Add([this](bool ok) { news.push_back(ok ? "refresh ok" : "refresh failed"); });
        facade.OnInitialUserDataReceived.Add([this] { news.push_back("initial data"); });
        facade.OnUserLoginStateChanged.Add([this](bool in) { news.push_back(in ? "state in" : "state out"); });
        facade.OnAccountModuleOnline.Add([this] { news.push_back("online"); });
    }
    void TearDown() override {
        WebViewTest::TearDown();
        service.reset();
    }
    static TBBaseAccountProxyManager& Accounts() { return TBBaseAccountProxyManager::Instance(); }
    // The module as the framework starts it, with phone-number accounts configured.
    void StartModule() {
        auto& account = TBAccount::CreateInstance();
        account.OnActiveKidChanged.Add([this](int64_t kid) { news.push_back("kid " + std::to_string(kid)); });
        account.OnAccountLogIn.Add([this] { news.push_back("login"); });
        account.OnAccountLogOut.Add([this] { news.push_back("logout"); });
        account.OnAccountModuleInitialized.Add([this] { news.push_back("initialized"); });
        account.Initialize();
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAccountReceiveDataEvent>().Publish(
            R"({"loginType":2,"urlTermsOfService":"https://tos"})");
        // The module reports itself once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([this] { return std::find(news.begin(), news.end(), "initialized") != news.end(); }));
    }
    static Core::TBAccountManager& Manager() { return *TBAccount::Instance()->UserAccountManager(); }
    void LogInByPhone() {
        service->Answer("/cn/account/login", {PhoneAccount, Token});
        bool done = false;
        Manager().LoginMobileNumber("13800001111", "246810", [&](int) {
            news.push_back("callback");
            done = true;
        });
        ASSERT_TRUE(StepUntilRealTime([&] { return done; }, 5.0, 0.001f));
    }
    struct Answers {
        bool loggedIn;
        std::string type;
        int typeInt;
        std::string token;
        std::string userId;
        bool initialData;
        bool operator==(const Answers&) const = default;
    };
    static Answers Ask() {
        auto& a = Accounts();
        return {a.IsUserLoggedIn(),     a.GetUserAccountType().value_or("(none)"), a.GetUserAccountTypeInt(),
                a.GetAccountToken(),    a.GetAccountUserID().value_or("(none)"),    a.HasInitialUserData()};
    }

    std::unique_ptr<testing::AccountTestServer> service;
    std::vector<std::string> news;
};

TEST_F(TBBaseAccountProxyTest, BeforeTheModuleIsReadyEveryAnswerIsLoggedOut) {
    const Answers loggedOut{false, "None", 0, "", "", false};
    EXPECT_EQ(Ask(), loggedOut);  // no module
    testing::SignIn({"dev", "dev-token", {1}});
    EXPECT_EQ(Ask(), loggedOut) << "a module not yet initialised answers for nobody";
    TBAccount::Instance()->Initialize();
    EXPECT_EQ(Ask(), (Answers{true, "PhoneNumber", 2, "dev-token", "dev", true}));
    TBAccount::Instance()->LogOut();
    EXPECT_EQ(Ask(), loggedOut);
    EXPECT_EQ(Accounts().ActiveKidId(), 0);
    EXPECT_TRUE(Accounts().GetAllKidIDs().empty());
    std::vector<std::string> transfers;
    const auto note = [&](bool ok, std::string text) { transfers.push_back((ok ? "ok " : "no ") + text); };
    Accounts().UploadGameData(1, "{}", note);
    Accounts().DownloadGameData(1, "{}", note);
    EXPECT_EQ(transfers, (std::vector<std::string>{"no ", "no "})) << "refused at once without a login";
    bool following = true;
    EXPECT_FALSE(Accounts().IsUserBoundToWeChat(following));
    EXPECT_FALSE(following);
}

TEST_F(TBBaseAccountProxyTest, ALoginReachesEveryoneInOrderAndTheProxyAnswersForIt) {
    StartModule();
    EXPECT_EQ(news, (std::vector<std::string>{"online", "initialized"}));
    EXPECT_TRUE(Accounts().IsAccountModuleOnline());
    EXPECT_TRUE(Accounts().IsAccountEnabled());
    EXPECT_EQ(Ask(), (Answers{false, "None", 0, "", "", false}));

    news.clear();
    Accounts().OnActiveKidChanged.Add([this](int64_t kid) { news.push_back("facade kid " + std::to_string(kid)); });
    LogInByPhone();
    EXPECT_EQ(news, (std::vector<std::string>{"facade kid 5", "kid 5", "refresh ok", "initial data", "state in", "login",
                                              "callback"}));
    EXPECT_EQ(Ask(), (Answers{true, "PhoneNumber", 2, Token, "u-1", true}));
    EXPECT_TRUE(Accounts().IsCurrentAccountTypePhoneNumber());
    EXPECT_FALSE(Accounts().IsCurrentAccountTypeEmail());
    EXPECT_EQ(Accounts().ActiveKidId(), 5);
    EXPECT_EQ(Accounts().GetAllKidIDs(), (std::vector<int64_t>{5, 6}));
    std::string record;
    ASSERT_TRUE(Accounts().TryGetUserData(record));
    EXPECT_NE(record.find(R"("id":"u-1")"), std::string::npos) << record;
    // The three WeChat queries read the one "wechat" entry, each its own follow flag.
    bool official = true, weCorp = false, scrm = true;
    EXPECT_TRUE(Accounts().IsUserBoundToWeChat(official));
    EXPECT_TRUE(Accounts().IsUserBoundToWeCorp(weCorp));
    EXPECT_TRUE(Accounts().IsUserBoundToSCRMWeCorp(scrm));
    EXPECT_FALSE(official);
    EXPECT_TRUE(weCorp);
    EXPECT_FALSE(scrm);

    // A second login while logged in is refused at once, without a request.
    const size_t requests = service->Requests().size();
    std::vector<std::string> answers;
    Accounts().LoginWithToken("other", Base::TBBaseRegion::China,
                              [&](bool ok, int code) { answers.push_back((ok ? "ok " : "no ") + std::to_string(code)); });
    EXPECT_EQ(answers, std::vector<std::string>{"no -1"});
    EXPECT_EQ(service->Requests().size(), requests);

    news.clear();
    Accounts().LogOutUser();
    EXPECT_EQ(news, (std::vector<std::string>{"state out", "logout"})) << "no kid change follows a logout";
    EXPECT_EQ(Ask(), (Answers{false, "None", 0, "", "", false}));
}

// A second start changes nothing; without an SDK client id the phone-login SDK is never started.
TEST_F(TBBaseAccountProxyTest, TheModuleStartsOnceAndThePhoneLoginSdkOnlyWhenItIsInUse) {
    StartModule();
    TBAccount::Instance()->Initialize();
    EXPECT_TRUE(log().Contains("TBAccount: Already initialized. Skipping."));
    EXPECT_EQ(news, (std::vector<std::string>{"online", "initialized"})) << "initialised once";
    EXPECT_TRUE(log().Contains("TBAccount: IsUdcEnabled:False"));
    EXPECT_FALSE(UDC::TBUDC::Instance().IsInitialized());
}

TEST_F(TBBaseAccountProxyTest, ATokenLoginNeedsALoginTypeConfigured) {
    TBAccount::CreateInstance().Initialize();  // no account configuration yet
    EXPECT_FALSE(Accounts().IsAccountEnabled());
    std::vector<std::string> answers;
    Accounts().LoginWithToken(Token, Base::TBBaseRegion::China,
                              [&](bool ok, int code) { answers.push_back((ok ? "ok " : "no ") + std::to_string(code)); });
    EXPECT_EQ(answers, std::vector<std::string>{"no -1"});
    EXPECT_TRUE(service->Requests().empty());
}

TEST_F(TBBaseAccountProxyTest, TheAppsOwnPagesLogInWithTheirTokenForChinaAndOtherPagesCannot) {
    StartModule();
    service->Answer("/cn/account/refresh", {PhoneAccount});
    ASSERT_NE(Base::WebView::TBBaseWebView::OpenWebView(Url("/help")), -1);
    ASSERT_TRUE(WaitForPage());
    using Args = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        const char* path;
        Args args;
        const char* token;  // the token the login sends; none: no request
    };
    const Case cases[] = {
        {"both tokens: the SDK's wins", "weblogin", {{"soneltoken", "sonel-1"}, {"tbtoken", "tb-1"}}, "sonel-1"},
        {"a blank SDK token gives way", "weblogin", {{"soneltoken", "  "}, {"tbtoken", "tb-2"}}, "tb-2"},
        {"any letter case, any region", "WebLogin", {{"tbtoken", "tb-3"}, {"region", "Global"}}, "tb-3"},
        {"no token at all", "weblogin", {{"region", "China"}}, nullptr},
        {"another message", "checkpermission", {{"tbtoken", "tb-4"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = service->Requests().size();
        TBAccountWebViewCallbackListener::HandleOnWebViewMessageReceived("", c.path, c.args);
        if (!c.token) {
            EXPECT_EQ(service->Requests().size(), before);
            continue;
        }
        ASSERT_TRUE(StepUntilRealTime([&] { return Accounts().IsUserLoggedIn(); }, 5.0, 0.001f));
        const auto seen = service->Requests().back();
        EXPECT_EQ(seen.target.rfind("/cn/account/refresh", 0), 0u) << seen.target;
        EXPECT_EQ(seen.headers.find("Authorization")->second, c.token);
        EXPECT_FALSE(log().Contains(c.token)) << "the token is never logged";
        Accounts().LogOutUser();
    }

    // A page of a host that is not the app's own: nothing is sent.
    Base::WebView::TBBaseWebView::CloseWebView(false);
    Step();
    TrustHosts(R"(["tobrik.com"])");
    ASSERT_NE(Base::WebView::TBBaseWebView::OpenWebView(Url("/more")), -1);
    ASSERT_TRUE(WaitForPage());
    const size_t before = service->Requests().size();
    TBAccountWebViewCallbackListener::HandleOnWebViewMessageReceived("", "weblogin", {{"tbtoken", "tb-5"}});
    EXPECT_EQ(service->Requests().size(), before);
    EXPECT_FALSE(Accounts().IsUserLoggedIn());
}

}  // namespace
}  // namespace TB::Account
