/*
 * Checks sign-in with outside accounts at two levels. The first fixture brings up the Huawei and
 * Xiaomi bridges on simulated SDKs for one channel and watches what a provider hands to
 * OnLoginComplete: the prepared result text, or an empty text when the sign-in gives none. The
 * second fixture adds a development account service on a loopback server and takes that text on
 * through the account manager to log in, bind and unbind. Start() writes the settings before it
 * creates anything that reads them, so it has to come before a provider is used.
 */
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "AccountBackend.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/AccountServiceProviderId.h"
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceHelper.h"
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceProvider.h"
#include "TBFramework/TBAccount/ThirdParty/XiaomiAccountServiceProvider.h"
#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseXiaomiProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"
#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/huawei/SimulatedHuaweiAccount.h"
#include "sdk/xiaomi/SimulatedXiaomiAccount.h"

namespace TB::Account::ThirdParty {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::signin::SignInOutcome;

// A sign-in result as the kits write it: escaped slashes and quotes, and a secret code.
constexpr const char* EscapedResult = R"({"openId":"hw-42","authorizationCode":"SECRET-AUTH-7","avatar":"https:\/\/x\/a.png"})";
// The same text with each escaped slash turned into a plain one. The tests compare it character by
// character, so preparing a result must also keep the order of its keys.
constexpr const char* PreparedResult = R"({"openId":"hw-42","authorizationCode":"SECRET-AUTH-7","avatar":"https://x/a.png"})";

// The account module with the Huawei and Xiaomi bridges on their simulated SDKs, for a build of
// one channel (its settings give both kits their ids).
class ThirdPartyAccountServicesTest : public engine::testing::EngineTest {
protected:
    // Both kits get their ids whatever the channel is. A provider that is missing in a test is
    // therefore missing because of the channel and not because of its settings.
    void Start(const std::string& channel) {
        WriteResource("TBBaseRuntimeData.json",
                      nlohmann::json{{"buildInformationData", {{"platform", channel},
                                                               {"bundleVersion", "1.0.0"},
                                                               {"bundleIdentifier", "com.example.app"}}},
                                     {"accountInformationData", {{"enabled", true}}},
                                     {"huaweiInformationData", {{"huaweiAppID", "hw-app-1"}}},
                                     {"xiaomiInformationData", {{"appID", "xm-app-1"}, {"appKey", "xm-key-1"}}}}
                          .dump());
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseHuaweiProxy, Huawei::TBBaseHuaweiProxy>("TBBaseHuaweiProxy");
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseXiaomiProxy, Xiaomi::TBBaseXiaomiProxy>("TBBaseXiaomiProxy");
        Base::TBBaseHuaweiProxyManager::Instance().Initialize();
        Base::TBBaseXiaomiProxyManager::Instance().Initialize();
        // The modules start their kits, as the module manager has them do after the facades.
        Huawei::TBHuaweiProxy().Initialize();
        xiaomiModule = std::make_unique<Xiaomi::TBXiaomi>();
        xiaomiModule->Initialize();
        // The module is created but not initialised, so it has no third-party manager of its own
        // and the one made by hand below is the one being tested.
        account = &TBAccount::CreateInstance();
        manager = std::make_unique<TBAccountThirdPartyAccountServicesManager>();
        manager->Initialize();
    }
    void TearDown() override {
        // These two belong to the fixture and not to the engine, so they are destroyed before the
        // engine objects they were built on.
        manager.reset();
        xiaomiModule.reset();
        EngineTest::TearDown();
    }
    // A new process for the next case.
    void Again() {
        // Start() must follow before the fixture is used again: until then there is no manager,
        // and `account` still refers to the previous run.
        manager.reset();
        xiaomiModule.reset();
        Restart();
    }

    HuaweiAccountServiceProvider* Huawei() {
        // Null unless the channel enables Huawei, so tests that use the result directly start with
        // the "Huawei" channel.
        return manager->GetSupportedAccountServiceProvider<HuaweiAccountServiceProvider>(AccountServiceProviderId::Huawei);
    }
    // Looked up at each call instead of being kept, because a restart can replace the simulated
    // kit.
    static sdk::huawei::SimulatedHuaweiAccount& HuaweiKit() { return *sdk::huawei::SimulatedHuaweiAccount::Current(); }
    // Every OnLoginComplete of one TryLogIn (and of late answers), in order.
    std::vector<std::string> SignInWithHuawei() {
        std::vector<std::string> answers;
        // The handler refers to this call's local list and stays subscribed after the return, so
        // use this helper once per Start().
        Huawei()->OnLoginComplete.Add([&answers](std::string data) { answers.push_back(data); });
        Huawei()->TryLogIn();
        // Runs half a second past the time-out. A countdown that an answer failed to stop would
        // then add a second, empty entry to the list.
        RunFor(HuaweiAccountServiceProvider::LoginTimeOut + 0.5f);
        return answers;
    }

    TBAccount* account = nullptr;
    std::unique_ptr<TBAccountThirdPartyAccountServicesManager> manager;
    std::unique_ptr<Xiaomi::TBXiaomi> xiaomiModule;
};

TEST_F(ThirdPartyAccountServicesTest, OnlyTheHuaweiChannelEnablesAProviderAndMakesTheHelper) {
    struct Case {
        std::string channel;
        std::vector<std::string> supported;
    };
    // "HuaweiKe" shows that the whole channel name has to match, not its beginning. "Huawei" must
    // stay the last case, because the checks after the loop use the manager it leaves behind.
    for (const Case& c : std::vector<Case>{{"HuaweiKe", {}}, {"Xiaomi", {}}, {"Google", {}}, {"", {}}, {"Huawei", {"Huawei"}}}) {
        SCOPED_TRACE(c.channel);
        Again();
        Start(c.channel);
        EXPECT_EQ(manager->SupportedServiceProviderIds(), c.supported);
        // The helper object must exist exactly when a provider is enabled, so the other channels
        // do not carry an unused one.
        EXPECT_EQ(engine::GameObject::Find(HuaweiAccountServiceHelper::ClassName) != nullptr, !c.supported.empty());
        EXPECT_EQ(Huawei() != nullptr, !c.supported.empty());
        EXPECT_EQ(manager->GetSupportedAccountServiceProvider<XiaomiAccountServiceProvider>(AccountServiceProviderId::Xiaomi),
                  nullptr);
        // The wrong class for an id finds nothing.
        EXPECT_EQ(manager->GetSupportedAccountServiceProvider<XiaomiAccountServiceProvider>(AccountServiceProviderId::Huawei),
                  nullptr);
    }
    manager->SupportedServiceProviderIds().clear();
    EXPECT_THAT(manager->SupportedServiceProviderIds(), ElementsAre("Huawei")) << "callers get a copy";
    EXPECT_TRUE(log().Contains("Enabling third party login provider: Huawei"));
}

// What each kit answer becomes: the prepared result text, or an empty text for every way a
// sign-in does not succeed.
TEST_F(ThirdPartyAccountServicesTest, EveryHuaweiAnswerBecomesOneLoginCompleteWithPreparedOrEmptyData) {
    struct Case {
        const char* name;
        bool installed;
        SignInOutcome outcome;
        bool editor;
        std::string expected;
        const char* logLine;
    };
    // The numeric codes reach the log but not the listener, who gets the same empty text for a
    // cancelled, a failed and an impossible sign-in. "Not installed" wins over a scripted success.
    // In the editor the scripted failure plays no part: the login counts as a success, though with
    // empty data.
    const std::vector<Case> cases = {
        {"success", true, SignInOutcome::Success, false, PreparedResult, "Login success"},
        {"canceled", true, SignInOutcome::Canceled, false, "", "Login failed: 6001"},
        {"failed", true, SignInOutcome::Failed, false, "", "Login failed: 6002"},
        {"not installed", false, SignInOutcome::Success, false, "", "Login failed: 6004"},
        {"editor", true, SignInOutcome::Failed, true, "", "Login success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        Start("Huawei");
        const auto platform = engine::Application::platform();
        // Set after Start(), so the bridges are built as for the other cases and just the sign-in
        // itself meets the editor platform.
        if (c.editor) engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
        HuaweiKit().Script().SetInstalled(c.installed);
        HuaweiKit().Script().SetOutcome(c.outcome);
        HuaweiKit().Script().SetResultText(EscapedResult);
        // Matches a list of exactly one element, so both a missing and a repeated answer fail the
        // case.
        EXPECT_THAT(SignInWithHuawei(), ElementsAre(c.expected)) << "one answer, and no time-out after it";
        EXPECT_TRUE(log().Contains(c.logLine));
        engine::Application::SetPlatform(platform);
    }
}

TEST_F(ThirdPartyAccountServicesTest, AHuaweiKitThatNeverStartsTimesOutAfterFiveSecondsAndIsCanceled) {
    HuaweiKit().SetStartsUp(false);  // the kit stays off and the facade forwards nothing
    Start("Huawei");
    std::vector<std::string> answers;
    Huawei()->OnLoginComplete.Add([&answers](std::string data) { answers.push_back(data); });
    Huawei()->TryLogIn();
    // The two runs enclose the five-second limit: nothing at 4.8 seconds, one empty answer by 5.2.
    RunFor(4.8f);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.4f);
    EXPECT_THAT(answers, ElementsAre(""));
    EXPECT_TRUE(log().Contains("OnLoginTimeOut"));
    // The kit was never asked, so the empty answer can have come from the time-out alone.
    EXPECT_EQ(HuaweiKit().Script().SignInRequests(), 0);
}

TEST_F(ThirdPartyAccountServicesTest, ASecondTryRestartsTheCountdownAndALateAnswerArrivesOnce) {
    Start("Huawei");
    // The kit takes the requests but keeps its answers until they are released, which leaves the
    // countdown as the one source of answers for now.
    HuaweiKit().Script().SetHoldAnswers(true);
    std::vector<std::string> answers;
    Huawei()->OnLoginComplete.Add([&answers](std::string data) { answers.push_back(data); });
    Huawei()->TryLogIn();
    RunFor(3.0f);
    Huawei()->TryLogIn();
    // The second try comes at 3.0 seconds, so this run ends at 7.5. The first countdown would have
    // ended at 5.0 and the restarted one ends at 8.0, which the next run passes.
    RunFor(4.5f);
    EXPECT_THAT(answers, IsEmpty()) << "the countdown started again at the second try";
    RunFor(1.0f);
    EXPECT_THAT(answers, ElementsAre(""));
    // The kit answers the first try late: still prepared and raised, once.
    HuaweiKit().Script().SetResultText(EscapedResult);
    ASSERT_TRUE(HuaweiKit().Script().ReleaseHeldAnswer());
    // The late answer carries the kit's own openId and not "hw-42": it was made when the try
    // began, before the result text was changed just above.
    EXPECT_THAT(answers, ElementsAre("", testing::StartsWith(R"({"openId":"huawei-openid-0001")")));
    // The second try's answer is released too, so the kit does give it, but nobody is subscribed
    // to it any more.
    ASSERT_TRUE(HuaweiKit().Script().ReleaseHeldAnswer());
    EXPECT_EQ(answers.size(), 2u) << "its subscription ended with the first answer";
}

TEST_F(ThirdPartyAccountServicesTest, XiaomiAnswersArePreparedAndItsFailuresAreEmpty) {
    Start("Xiaomi");
    XiaomiAccountServiceProvider xiaomi;  // available on no channel: set up by hand
    xiaomi.Initialize();
    std::vector<std::string> answers;
    xiaomi.OnLoginComplete.Add([&answers](std::string data) { answers.push_back(data); });
    auto& kit = *sdk::xiaomi::SimulatedXiaomiAccount::Current();
    kit.Script().SetResultText(EscapedResult);
    xiaomi.TryLogIn();
    // The tries answer within the call, so no frames are stepped between them. The outcome stays
    // Canceled for the third one, where the missing installation is added.
    kit.Script().SetOutcome(SignInOutcome::Canceled);
    xiaomi.TryLogIn();
    kit.Script().SetInstalled(false);
    xiaomi.TryLogIn();
    EXPECT_THAT(answers, ElementsAre(PreparedResult, "", ""));
    EXPECT_TRUE(log().Contains("SignIn Failed: -1002 canceled"));
    EXPECT_EQ(kit.AppId(), "xm-app-1") << "the id comes from the build's settings";
}

TEST_F(ThirdPartyAccountServicesTest, TheSelectionAndTheLatestLoginFollowTheMessengerAndLogOut) {
    Start("Huawei");
    auto& messenger = account->EventManager();
    // There are two states without a selection: no value at all before the first one, and an empty
    // text after a completed flow. HasSelectedThirdPartyAccountServiceForAction() is false for
    // both, and for a text of blanks as well.
    EXPECT_FALSE(manager->SelectedThirdPartyAccountServiceId().has_value());
    EXPECT_FALSE(manager->HasSelectedThirdPartyAccountServiceForAction());
    messenger.SendOnThirdPartyAccountServiceSelectedForActionEvent("Huawei");
    EXPECT_EQ(manager->SelectedThirdPartyAccountServiceId(), "Huawei");
    EXPECT_TRUE(manager->HasSelectedThirdPartyAccountServiceForAction());
    messenger.SendOnThirdPartyAccountServiceSelectedForActionEvent("  ");
    EXPECT_FALSE(manager->HasSelectedThirdPartyAccountServiceForAction());
    messenger.SendOnThirdPartyAccountServiceFlowCompletedEvent();
    EXPECT_EQ(manager->SelectedThirdPartyAccountServiceId(), "");
    EXPECT_FALSE(manager->HasSelectedThirdPartyAccountServiceForAction());

    messenger.SendOnThirdPartyAccountLoginSuccessfulEvent("Huawei", PreparedResult);
    EXPECT_EQ(manager->LatestLoginData().ProviderId, "Huawei");
    EXPECT_EQ(manager->LatestLoginData().ProviderLoginData, PreparedResult);
    // A finished login or sign-up uses up the outside login data, so a later flow cannot pick up
    // an old result.
    messenger.SendOnLoginOrSignupFlowCompletedEvent();
    EXPECT_EQ(manager->LatestLoginData().ProviderId, "");

    messenger.SendOnThirdPartyAccountLoginSuccessfulEvent("Huawei", PreparedResult);
    // The list names the platforms bound to the account. The kept login data is dropped whatever
    // the list holds, but the Huawei kit is signed out of only if "huawei" is in it.
    manager->LogOut({"wechat"});
    EXPECT_EQ(manager->LatestLoginData().ProviderLoginData, "");
    EXPECT_EQ(HuaweiKit().SignOutCount(), 0);
    manager->LogOut({"wechat", "huawei"});
    EXPECT_EQ(HuaweiKit().SignOutCount(), 1) << "bound platforms are named in lower case";
}

TEST_F(ThirdPartyAccountServicesTest, TheAccountModuleCreatesTheManagerAtItsStart) {
    Start("Huawei");
    // The manager made by Start() is removed first, so the selection sent below can be received by
    // the module's own manager alone.
    manager.reset();
    EXPECT_EQ(account->ThirdPartyAccountServicesManagerManager(), nullptr);
    account->Initialize();
    auto* made = account->ThirdPartyAccountServicesManagerManager();
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(made->SupportedServiceProviderIds(), ElementsAre("Huawei"));
    account->EventManager().SendOnThirdPartyAccountServiceSelectedForActionEvent("Huawei");
    EXPECT_EQ(made->SelectedThirdPartyAccountServiceId(), "Huawei");
}

// The outside sign-in against the development account service on a real loopback server: an
// unknown Huawei account needs a phone login that binds it, then logs in by itself; unbinding
// and binding again (with the SMS code the service asks for). No credential reaches the log.
class ThirdPartyAccountServicesBackendTest : public ThirdPartyAccountServicesTest {
protected:
    static constexpr const char* Phone = "13700001234";

    void SetUp() override {
        // The service is opened and its server started before the endpoints are read from it, and
        // the endpoints are in place before the account manager is created.
        ThirdPartyAccountServicesTest::SetUp();
        std::string error;
        backend = devbackend::AccountBackend::Open(dataPath() / "backend", nullptr, [](const std::string&) {}, error);
        ASSERT_TRUE(backend) << error;
        backend->Mount(server.server(), true);
        // One request per connection: no kept-alive connection holds the server's stop.
        server.server().set_keep_alive_max_count(1);
        server.Start();
        // Both regions lead to the same server, so the test does not depend on which one is
        // chosen.
        coreData.gameInformationData.regionsEndpoints = {{"Global", server.Url("/")}, {"China", server.Url("/")}};
        // Hands out the address of a fixture member, which exists until after TearDown(). The
        // settings file written by Start() holds no endpoints, so they have to come from here.
        Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
        Start("Huawei");
        // A separate account manager, not the module's: the tests pass the sign-in data from the
        // provider to it by hand.
        accounts = std::make_unique<Core::TBAccountManager>();
        accounts->Initialize();
        Huawei()->OnLoginComplete.Add([this](std::string answer) { lastSignIn = answer; });
    }
    void TearDown() override {
        // The manager goes before the server stops, so no new request can start while the service
        // is shutting down.
        accounts.reset();
        server.Stop();
        ThirdPartyAccountServicesTest::TearDown();
    }

    // One Huawei sign-in's login data, kept for the log check.
    std::string SignIn() {
        // Emptied first, so an answer left from an earlier sign-in cannot pass for this one's.
        lastSignIn.clear();
        Huawei()->TryLogIn();
        // No frames are stepped here: the simulated kit must answer within TryLogIn().
        EXPECT_FALSE(lastSignIn.empty());
        // A sign-in brings a new authorization code, so all of them are collected and not just the
        // last.
        secrets.push_back(nlohmann::json::parse(lastSignIn).at("authorizationCode").get<std::string>());
        return lastSignIn;
    }
    int Await(const std::function<void(Core::TBAccountManager::CodeCallback)>& call) {
        std::optional<int> code;
        call([&code](int answer) { code = answer; });
        EXPECT_TRUE(StepUntilRealTime([&] { return code.has_value(); }, 5.0, 0.001f));
        // When no answer comes in time, the expectation above fails and -100 is returned in place
        // of a code, so the caller's comparison fails as well.
        return code.value_or(-100);
    }
    std::string SmsCode() {
        // Asks the service directly instead of through the account manager, in the place of a user
        // reading the message on the phone.
        const auto answer = nlohmann::json::parse(backend->HandleSmsCode(std::string("phone=") + Phone));
        // A missing code becomes an empty text here, which the check on the collected secrets at
        // the end of the test rejects.
        std::string code = answer["data"].value("smsCode", "");
        secrets.push_back(code);
        return code;
    }
    std::vector<std::string> Bound() {
        std::vector<std::string> names;
        // Reads the record the manager holds, so the list shows what the last answer left there
        // and not what the service has stored.
        for (const auto& bound : accounts->AccountUserData().data.boundPlatformDatas) names.push_back(bound.platformName);
        return names;
    }

    engine::testing::LoopbackServer server;
    std::unique_ptr<devbackend::AccountBackend> backend;
    Base::TBBaseRuntimeCoreData coreData;
    std::unique_ptr<Core::TBAccountManager> accounts;
    std::vector<std::string> secrets;
    std::string lastSignIn;
};

TEST_F(ThirdPartyAccountServicesBackendTest, AnOutsideAccountIsBoundByAPhoneLoginThenLogsInUnbindsAndBindsAgain) {
    using Codes = Core::TBAccountAPIResponseCodes;
    // The phone number and SMS code are left empty in the call that follows, so the Huawei result
    // is the one credential, and the service does not know it yet.
    std::string data = SignIn();
    EXPECT_EQ(Await([&](auto done) { accounts->LoginOrSignupMobilePhone("", "", "Huawei", data, done); }),
              Codes::ThirdPartyAccountNotBoundToTB);
    EXPECT_FALSE(accounts->IsUserLoggedIn());

    // The phone login that follows carries the latest sign-in and binds it to the new account.
    ASSERT_EQ(Await([&](auto done) {
                  accounts->SendValidationCode(Phone, Core::TBAccountAPIValidationCodeType::MobileLoginRegisterBind, done);
              }),
              Codes::Success);
    // Uses the same sign-in data as the refused login, so that refusal must not have used it up.
    // The phone number is new to the service, hence the registration code instead of Success.
    EXPECT_EQ(Await([&](auto done) { accounts->LoginOrSignupMobilePhone(Phone, SmsCode(), "Huawei", data, done); }),
              Codes::MobileRegisterSuccess);
    // Kept so that the later login by Huawei alone can be shown to reach this same account and not
    // a second one.
    const std::string userId = accounts->AccountUserData().data.id;
    secrets.push_back(accounts->GetAccountToken());
    EXPECT_THAT(Bound(), ElementsAre("huawei"));
    accounts->LogOut();

    // A later sign-in of the same Huawei account, with a fresh code, logs it in by itself.
    data = SignIn();
    EXPECT_EQ(Await([&](auto done) { accounts->LoginOrSignupMobilePhone("", "", "Huawei", data, done); }), Codes::Success);
    EXPECT_TRUE(accounts->IsUserLoggedIn());
    EXPECT_EQ(accounts->AccountUserData().data.id, userId);
    secrets.push_back(accounts->GetAccountToken());

    EXPECT_EQ(Await([&](auto done) { accounts->UnbindFromThirdPartyLoginProvider("Huawei", done); }), Codes::Success);
    EXPECT_THAT(Bound(), IsEmpty());

    // Binding again: the service first asks for the code it sent to the account's number.
    data = SignIn();
    // The call without a code and the one with a wrong code share one sign-in. A new sign-in is
    // made before the call that succeeds.
    EXPECT_EQ(Await([&](auto done) { accounts->BindToThirdParty("Huawei", data, "", done); }), Codes::NeedVerificationCode);
    EXPECT_EQ(Await([&](auto done) { accounts->BindToThirdParty("Huawei", data, "000000", done); }),
              Codes::ValidationCodeIncorrect);
    data = SignIn();
    EXPECT_EQ(Await([&](auto done) { accounts->BindToThirdParty("Huawei", data, SmsCode(), done); }), Codes::Success);
    EXPECT_THAT(Bound(), ElementsAre("huawei"));

    // Eight values are collected: four authorization codes, two SMS codes and two account tokens.
    // Each must be non-empty first, since searching the log for an empty text would say nothing.
    for (const auto& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(log().Contains(secret)) << secret << " reached the log";
    }
    // The openId is not among the collected values, so it is checked on its own.
    EXPECT_FALSE(log().Contains(HuaweiKit().Script().OpenId()));
}

}  // namespace
}  // namespace TB::Account::ThirdParty
