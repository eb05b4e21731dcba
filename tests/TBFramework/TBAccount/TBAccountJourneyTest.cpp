/*
 * Tests the account module from single transitions up to whole sign-ups. Tables of rows first
 * drive the China and Global flows by raising step statuses directly, without pages or a service.
 * Next, single steps run against a loopback service with scripted answers, to check what is sent
 * and which error is shown. Last, the complete module runs against the development account
 * backend, through named panel actions and through the real input fields and buttons. Throughout,
 * the account configuration is delivered before the flow or step that reads it starts, and waits
 * step the engine, since answers arrive only while it runs.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AccountBackend.h"
#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/UI/AccountLayoutFiles.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowRegional.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepConnect.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepMobileAuthentication.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepOneClickLogin.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsEmail.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelOneClickLogin.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountChinaAuthenticationAgreementPopup.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/phonelogin/SimulatedPhoneLogin.h"

namespace TB::Account {
namespace {

using Core::TBAccountHelper;
using UI::TBAccountStandInPanel;
using namespace Core::Flow;
using namespace Core::Flow::Unified;

// Selects the phone journey with loginType 2, while GlobalData selects e-mail with loginType 1.
// Both flowConfig flags are on in both texts, so the tables below say nothing about the routes
// with a flag off.
constexpr const char* ChinaData =
    R"({"loginType":2,"urlTermsOfService":"http://terms.invalid","profileLimit":3,
        "flowConfig":{"showCompleteProfileAfterRegisterEmail":true,"showCompleteProfileAfterRegisterMobile":true}})";
constexpr const char* GlobalData =
    R"({"loginType":1,"urlTermsOfService":"http://terms.invalid",
        "flowConfig":{"showCompleteProfileAfterRegisterEmail":true,"showCompleteProfileAfterRegisterMobile":true}})";

// A regional flow whose moves a test may make itself.
template <class Flow>
struct Exposed : Flow {
    using TBAccountFlow::MoveToStep;
};

std::string CurrentOf(const TBAccountFlow& flow) {
    // The dereference makes typeid give the step's actual class and not TBAccountFlowStep. A flow
    // without a current step yields "(none)", which keeps the comparisons readable when they fail.
    return flow.CurrentStep() ? engine::ShortTypeName(typeid(*flow.CurrentStep())) : std::string("(none)");
}

// The flows of both regions on the module's account configuration, nobody logged in.
class TBAccountFlowTransitionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::TBFrameworkRegistry::RegisterPrefabs();
        TBAccount::CreateInstance();
    }
    // Hands the text straight to the data manager, so these tests need neither its Initialize nor
    // the event aggregator.
    void Configure(const char* data) { TBAccount::Instance()->DataManager()->OnDataReceived(data); }

public:
    // Public: the table player takes its address, which a test body may only do for a public member.
    template <class Flow>
    void MoveTo(Exposed<Flow>& flow, const std::string& step) {
        for (const auto& candidate : flow.Steps())
            if (engine::ShortTypeName(typeid(*candidate)) == step) return flow.MoveToStep(candidate.get());
        // FAIL leaves only this function. The caller notices through its own check that the wanted
        // step has become the current one.
        FAIL() << step << " is not registered";
    }
};

struct Row {
    const char* via;  // the step before, or none
    const char* from;
    int status;
    const char* expected;
    bool myCenter = false;
    bool forceSkip = false;  // the region's welcome-skipping flag and ForceSkipProfile
};

template <class Flow>
void PlayRows(TBAccountFlowTransitionTest& test, const std::vector<Row>& rows, const char* region,
              void (TBAccountFlowTransitionTest::*moveTo)(Exposed<Flow>&, const std::string&)) {
    // One flow plays all the rows of a table. A row without a via step starts from wherever the
    // row before it ended, so reordering the rows can change what the flow holds as its previous
    // step.
    Exposed<Flow> flow;
    flow.Initialize();
    for (const auto& row : rows) {
        // These flags are static members of the helper and outlive the row, so every row sets all
        // of them, including those it wants off.
        TBAccountHelper::IsOpenFromMyCenter = row.myCenter;
        TBAccountHelper::ForceSkipWelcomePageChina = TBAccountHelper::ForceSkipWelcomePageGlobal = row.forceSkip;
        TBAccountHelper::ForceSkipProfile = row.forceSkip;
        // Going through another step first makes that step the previous one. Profile with status 0
        // returns to AccountSettings when it was entered from there, and goes to LandingPage in
        // the row without a via step.
        if (row.via) (test.*moveTo)(flow, row.via);
        (test.*moveTo)(flow, row.from);
        // Starting a step can complete it at once and move the flow on. This check makes sure that
        // the status below is raised on the step the row names.
        ASSERT_EQ(CurrentOf(flow), row.from);
        // Raises the status on the step's event directly, so neither its page nor the account
        // service has a part in the transition.
        flow.CurrentStep()->OnComplete.Invoke(row.status);
        EXPECT_EQ(CurrentOf(flow), row.expected)
            << region << ": " << row.from << " status " << row.status << (row.via ? std::string(" after ") + row.via : "");
    }
}

TEST_F(TBAccountFlowTransitionTest, EveryStepStatusOfBothRegionsLeadsToItsNextStep) {
    Configure(ChinaData);
    // The two trailing flags are myCenter and forceSkip. LandingPage with status 0 leads to
    // Welcome, but with forceSkip it goes straight to MobileAuthentication. MobileAuthentication
    // with status 1 leads to LandingPage, but with myCenter it goes back to AccountSettings.
    // Statuses are the steps' own numbers, so the same number means different things in different
    // rows.
    const std::vector<Row> china = {
        {nullptr, "TBAccountFlowStepLandingPage", 0, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepLandingPage", 0, "TBAccountFlowStepMobileAuthentication", false, true},
        {nullptr, "TBAccountFlowStepNonSkippable", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepNonSkippable", 1, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepWelcome", 2, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepWelcome", 3, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 0, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 0, "TBAccountFlowStepLandingPage", false, true},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 1, "TBAccountFlowStepAccountSettings", true},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 2, "TBAccountFlowStepLandingPage", false, true},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 3, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepMobileAuthentication", 5, "TBAccountFlowStepOneClickLogin"},
        {nullptr, "TBAccountFlowStepOneClickLogin", 1, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepOneClickLogin", 2, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepOneClickLogin", 3, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepOneClickLogin", 4, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepGetOneClickLoginPhoneInfo", 0, "TBAccountFlowStepOneClickLogin"},
        {nullptr, "TBAccountFlowStepGetOneClickLoginPhoneInfo", 1, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 2, "TBAccountFlowStepSignUpWithEmail"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 3, "TBAccountFlowStepForgotPassword"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 4, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepSignUpWithEmail", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepSignUpWithEmail", 1, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepSignUpWithEmail", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepForgotPassword", 0, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepForgotPassword", 1, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepAccountSettings", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepAccountSettings", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepAccountSettings", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepAccountSettings", 4, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepAccountSettings", 5, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepProfile", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepProfile", 1, "TBAccountFlowStepLandingPage"},
        {"TBAccountFlowStepAccountSettings", "TBAccountFlowStepProfile", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepProfile", 1, "TBAccountFlowStepAccountSettings", true},
        {nullptr, "TBAccountFlowStepProfile", 3, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepProfile", 4, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepEditAccount", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepEditAccount", 1, "TBAccountFlowStepUpdateEmail"},
        {nullptr, "TBAccountFlowStepEditAccount", 2, "TBAccountFlowStepDeleteAccountMobileNumber"},
        {nullptr, "TBAccountFlowStepUpdateEmail", 0, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepUpdateEmail", 1, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepDeleteAccount", 0, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepDeleteAccount", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepDeleteAccountMobileNumber", 0, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepDeleteAccountMobileNumber", 1, "TBAccountFlowStepLandingPage"},
        // No outside provider is picked in this build: its login ends at once, cancelled, on the phone page.
        {nullptr, "TBAccountFlowStepWelcome", 4, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepThirdPartyLoginBind", 0, "TBAccountFlowStepMobileAuthentication"},
        {nullptr, "TBAccountFlowStepThirdPartyLoginBind", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepThirdPartyLoginBind", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepEditAccount", 3, "TBAccountFlowStepAccountBindingRequest_AccountSettings"},
        {nullptr, "TBAccountFlowStepEditAccount", 4, "TBAccountFlowStepAccountUnbindingRequest"},
        {nullptr, "TBAccountFlowStepEditAccount", 5, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepEditAccount", 6, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepAccountBindingRequest_AccountSettings", 0, "TBAccountFlowStepAccountBindingQRCodePage_AccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingRequest_AccountSettings", 1, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingRequest_AccountSettings", 3, "TBAccountFlowStepAccountBindingSucceed_AccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingQRCodePage_AccountSettings", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingQRCodePage_AccountSettings", 1, "TBAccountFlowStepAccountBindingSucceed_AccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingSucceed_AccountSettings", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepAccountBindingRequest_SignUp", 2, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepAccountBindingRequest_SignUp", 4, "TBAccountFlowStepAccountBindingPage_SignUp"},
        {nullptr, "TBAccountFlowStepAccountBindingPage_LoggedIn", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepAccountUnbindingRequest", 1, "TBAccountFlowStepAccountSettings"},
    };
    PlayRows<TBAccountFlowChina>(*this, china, "China", &TBAccountFlowTransitionTest::MoveTo<TBAccountFlowChina>);

    // The China flow was local to PlayRows and is gone by now, so changing the configuration here
    // affects only the Global flow made next.
    Configure(GlobalData);
    // The same step and status can lead elsewhere than in China. With forceSkip the LandingPage
    // goes to LoginWithEmail and not to the phone page, and AccountSettings with status 1 ends on
    // Welcome and not on LandingPage.
    const std::vector<Row> global = {
        {nullptr, "TBAccountFlowStepLandingPage", 0, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepLandingPage", 0, "TBAccountFlowStepLoginWithEmail", false, true},
        {nullptr, "TBAccountFlowStepWelcome", 0, "TBAccountFlowStepSignUpWithEmail"},
        {nullptr, "TBAccountFlowStepWelcome", 1, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepWelcome", 3, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 0, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 0, "TBAccountFlowStepLandingPage", false, true},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 2, "TBAccountFlowStepSignUpWithEmail"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 3, "TBAccountFlowStepForgotPassword"},
        {nullptr, "TBAccountFlowStepSignUpWithEmail", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepAccountSettings", 0, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepAccountSettings", 1, "TBAccountFlowStepWelcome"},
        {nullptr, "TBAccountFlowStepAccountSettings", 2, "TBAccountFlowStepProfile"},
        {nullptr, "TBAccountFlowStepAccountSettings", 4, "TBAccountFlowStepEditAccount"},
        {nullptr, "TBAccountFlowStepEditAccount", 0, "TBAccountFlowStepAccountSettings"},
        {nullptr, "TBAccountFlowStepDeleteAccount", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepLoginWithEmail", 4, "TBAccountFlowStepMobileSignInOversea"},
        {nullptr, "TBAccountFlowStepMobileSignInOversea", 1, "TBAccountFlowStepLandingPage"},
        {nullptr, "TBAccountFlowStepMobileSignInOversea", 2, "TBAccountFlowStepForgotPassword"},
        {nullptr, "TBAccountFlowStepMobileSignInOversea", 3, "TBAccountFlowStepLoginWithEmail"},
        {nullptr, "TBAccountFlowStepWelcome", 4, "TBAccountFlowStepWelcome"},
    };
    PlayRows<TBAccountFlowGlobal>(*this, global, "Global", &TBAccountFlowTransitionTest::MoveTo<TBAccountFlowGlobal>);
}

TEST_F(TBAccountFlowTransitionTest, AStatusWithoutANextStepKeepsTheCurrentStep) {
    Configure(GlobalData);
    Exposed<TBAccountFlowGlobal> flow;
    flow.Initialize();
    MoveTo(flow, "TBAccountFlowStepWelcome");
    // In the China table this same status leads to the phone page. Global has no next step for it
    // and must stay where it is, not end up without a step.
    flow.CurrentStep()->OnComplete.Invoke(2);  // the phone button, which Global never shows
    EXPECT_EQ(CurrentOf(flow), "TBAccountFlowStepWelcome");
}

// A step of the module on its own, against a loopback account service that answers as told.
class TBAccountStepTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::TBFrameworkRegistry::RegisterPrefabs();
        service = std::make_unique<testing::AccountTestServer>();
        auto& account = TBAccount::CreateInstance();
        account.UserAccountManager()->Initialize();
    }
    void TearDown() override {
        // The step goes first, while the module and panels it works with still exist. The service
        // goes last, after the engine's world has ended.
        step.reset();
        EngineTest::TearDown();
        service.reset();
    }
    template <class T>
    TBAccountStandInPanel& StartStep(const char* data, const char* panelType) {
        TBAccount::Instance()->DataManager()->OnDataReceived(data);
        step = std::make_unique<T>();
        // The handler is added before Start, so a status raised during Start is recorded as well.
        step->OnComplete.Add([this](int status) { statuses.push_back(status); });
        step->Start();
        auto* panel = TBAccountStandInPanel::FindOpen(panelType);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Counts by prefix, since rfind with position 0 matches only at the start. A query string
    // after the path does not matter, but a longer path with the same beginning would be counted
    // too.
    int Sent(const std::string& path) {
        int count = 0;
        for (const auto& seen : service->Requests()) count += seen.target.rfind(path, 0) == 0 ? 1 : 0;
        return count;
    }
    // Sets the answer for a path from now on. The message is always "m", so the sentences the
    // tests expect on a panel must come from the code: Answer(path, 1012) sends
    // {"code":1012,"message":"m","data":{}}.
    void Answer(const std::string& path, int code) {
        service->Answer(path, {R"({"code":)" + std::to_string(code) + R"(,"message":"m","data":{}})"});
    }
    bool AwaitError(TBAccountStandInPanel& panel, int errors) {
        // ErrorCount adds up over the panel's life, so callers that expect several errors pass a
        // running total and not 1 each time.
        return StepUntilRealTime([&] { return panel.ErrorCount() >= errors; });
    }

    std::unique_ptr<testing::AccountTestServer> service;
    std::unique_ptr<Core::Flow::TBAccountFlowStep> step;
    std::vector<int> statuses;
};

TEST_F(TBAccountStepTest, ThePhoneLoginSendsNothingBeforeTheTermsAndThenTheEntriesItHolds) {
    auto& panel = StartStep<TBAccountFlowStepMobileAuthentication>(ChinaData, TBAccountFlowStepMobileAuthentication::PanelType);
    ASSERT_TRUE(panel.Raise("LoginSignUp", {"13800001111", "86", "123456"}));
    // A request would need some time to reach the loopback service. Checking the count at once
    // would pass even if one had been sent.
    StepForRealTime(0.2);
    EXPECT_EQ(Sent("/cn/account/mobile-login-register-bind"), 0) << "the terms are not accepted";
    EXPECT_FALSE(panel.Text("AgreementPopup").empty());

    ASSERT_TRUE(panel.Raise("AuthenticationAgreement", {"false"}));
    StepForRealTime(0.2);
    EXPECT_EQ(Sent("/cn/account/mobile-login-register-bind"), 0) << "declined";

    // A failing code is chosen on purpose: the error on the panel tells that the answer has
    // arrived, and the step stays on its page.
    Answer("/cn/account/mobile-login-register-bind", 1012);
    // Only the agreement is raised here, with no entries. The number and the code in the request
    // below are therefore the ones the step kept from the LoginSignUp that it held back.
    ASSERT_TRUE(panel.Raise("AuthenticationAgreement", {"true"}));
    ASSERT_TRUE(AwaitError(panel, 1));
    const auto requests = service->Requests();
    ASSERT_EQ(Sent("/cn/account/mobile-login-register-bind"), 1);
    const auto body = nlohmann::json::parse(requests.back().body);
    // The key joins the country code and the number: "86" and "13800001111" become
    // "+8613800001111".
    EXPECT_EQ(body.value("key", ""), "+8613800001111");
    EXPECT_EQ(body.value("code", ""), "123456");
    EXPECT_TRUE(statuses.empty());
}

TEST_F(TBAccountStepTest, ThePhoneLoginShowsEachFailureWithItsMessageAndCode) {
    auto& panel = StartStep<TBAccountFlowStepMobileAuthentication>(ChinaData, TBAccountFlowStepMobileAuthentication::PanelType);
    // Ticks the terms in advance. Otherwise LoginSignUp would stop at the agreement popup and no
    // error would ever arrive.
    panel.Raise(TBAccountStandInPanel::AgreementCheckBox, {"true"});
    struct Case {
        const char* action;
        const char* path;
        int code;
        const char* message;
        const char* codeText;
    };
    // The code is shown bare for a failed SMS request, as "1045", and with a prefix for a failed
    // login, as "AccB1012". The prefix goes before a negative code too, giving "AccB-2". Codes
    // 1005 and 4032 have no sentence of their own here and show the general one.
    const std::vector<Case> cases = {
        {"RequestSMSCode", "/cn/code/send", 1045, "Please enter a valid mobile number", "1045"},
        {"RequestSMSCode", "/cn/code/send", 1005, "Something went wrong, please try again.", "1005"},
        {"LoginSignUp", "/cn/account/mobile-login-register-bind", 1012, "Incorrect validation code, please try again.", "AccB1012"},
        {"LoginSignUp", "/cn/account/mobile-login-register-bind", 1006, "Validation code expired. Please try again.", "AccB1006"},
        {"LoginSignUp", "/cn/account/mobile-login-register-bind", -2, "Your account has been suspended", "AccB-2"},
        {"LoginSignUp", "/cn/account/mobile-login-register-bind", 4032, "Something went wrong, please try again.", "AccB4032"},
    };
    int errors = 0;
    for (const auto& c : cases) {
        Answer(c.path, c.code);
        panel.Raise(c.action, {"13800001111", "86", "123456"});
        // Each failure has to add exactly one error, so the total waited for grows by one per case
        // and an error from an earlier case cannot end the wait.
        ASSERT_TRUE(AwaitError(panel, ++errors)) << c.code;
        EXPECT_EQ(panel.LastErrorMessage(), c.message) << c.code;
        EXPECT_EQ(panel.LastErrorCode(), c.codeText);
    }
    EXPECT_TRUE(statuses.empty()) << "every failure keeps the page";
}

TEST_F(TBAccountStepTest, TheEmailLoginTakesOnlyAValidAddressAndSaysWhyALoginFailed) {
    auto& panel = StartStep<TBAccountFlowStepLoginWithEmail>(GlobalData, TBAccountFlowStepLoginWithEmail::PanelType);
    // The last two addresses lack a dot in the domain and an "@" respectively. The password is
    // filled in, so only the address can be what holds the login back.
    for (const char* address : {"", "   ", "parent@example", "parent.example.com"}) {
        panel.Raise("Login", {address, "secret-pass"});
    }
    panel.Raise("Login", {"parent@example.com", ""});
    StepForRealTime(0.2);
    // Covers all five attempts above, the one with a valid address and an empty password included.
    EXPECT_EQ(Sent("/g/account/login"), 0);

    // Code -1 is shown as a connection problem, although here it comes in an answer from the
    // service.
    const std::vector<std::pair<int, const char*>> cases = {
        {1010, "Your password is incorrect"},
        {1041, "We couldn't verify your details, please check that your email address is correct and try again."},
        {4026, "Login unsuccessful. Please verify your email address to log in."},
        {-1, "An error occurred, please check your internet connection and try again."},
    };
    int errors = 0;
    for (const auto& [code, message] : cases) {
        Answer("/g/account/login", code);
        panel.Raise("Login", {"parent@example.com", "secret-pass"});
        ASSERT_TRUE(AwaitError(panel, ++errors)) << code;
        EXPECT_EQ(panel.LastErrorMessage(), message);
        // Unlike the phone login, the e-mail login shows its code without a prefix.
        EXPECT_EQ(panel.LastErrorCode(), std::to_string(code));
    }
    // One request for each coded case, so the refused entries at the top have not been sent late
    // either.
    EXPECT_EQ(Sent("/g/account/login"), 4);
}

TEST_F(TBAccountStepTest, AFailedRefreshAtStartLogsOutOnlyForATokenTheServiceRefused) {
    struct Case {
        int code;
        bool staysLoggedIn;
    };
    // Only 1070 and 1080 end the login. A server error such as 500, or -1, says nothing about the
    // token, so the parent stays logged in.
    for (const auto& c : std::vector<Case>{{500, true}, {-1, true}, {1070, false}, {1080, false}}) {
        SCOPED_TRACE(c.code);
        auto& manager = *TBAccount::Instance()->UserAccountManager();
        // The token is given beside the body as the answer's second member. The login is needed
        // first, because the connect step can only refresh a user who is logged in.
        service->Answer("/cn/account/login", {R"({"code":0,"data":{"id":"u-1","phoneNumber":"13800001111","kidProfileDatas":[{"id":5}]}})",
                                              std::string("tok-1")});
        std::optional<int> login;
        manager.LoginMobileNumber("13800001111", "4321", [&](int code) { login = code; });
        ASSERT_TRUE(StepUntilRealTime([&] { return login.has_value(); }));
        ASSERT_TRUE(manager.IsUserLoggedIn());
        Answer("/cn/account/refresh", c.code);
        TBAccount::Instance()->DataManager()->OnDataReceived(ChinaData);
        // Made anew for each case and not through StartStep, since this test looks at the step's
        // status and the login and opens no panel.
        TBAccountFlowStepConnect connect;
        std::vector<int> done;
        connect.OnComplete.Add([&](int status) { done.push_back(status); });
        connect.Start();
        ASSERT_TRUE(StepUntilRealTime([&] { return !done.empty(); }));
        // A single 0 whichever code came: a failed refresh affects the login, but it does not stop
        // the module from going online.
        EXPECT_EQ(done, std::vector<int>{0}) << "online either way";
        EXPECT_EQ(manager.IsUserLoggedIn(), c.staysLoggedIn);
        // Puts the module back to logged out, so that the check after the next login cannot pass
        // on the strength of this one.
        manager.LogOut();
    }
}

// The whole module against the development account service: the China sign-up by phone from the
// opening of the module to the saved kid profile, then the profile switch and the deletion.
class TBAccountJourneyTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // AccountInformation() brings its own leading comma and is placed before the last brace,
        // so an empty text leaves valid JSON as well. It is called from SetUp and not from a
        // constructor, so the override of a derived fixture is reached.
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"],
                          "platform":"Android","bundleVersion":"1.0.0","bundleIdentifier":"com.example.app"})" +
                                                    AccountInformation() + "}");
        WriteResource("TBAccount/Language/English.po", "msgid \"Close\"\nmsgstr \"Close\"\n");
        // The layouts have to be in place before the module starts, since tests further down
        // expect the real panels to open from them.
        UI::testing::WriteAccountLayoutFiles([this](const std::string& path, const std::string& text) { WriteResource(path, text); });
        std::string error;
        backend = devbackend::AccountBackend::Open(dataPath() / "backend", nullptr, [](const std::string&) {}, error);
        ASSERT_TRUE(backend) << error;
        backend->Mount(server.server(), true);
        // Closes each connection after one request, so that no idle keep-alive connection occupies
        // a thread of the server.
        server.server().set_keep_alive_max_count(1);
        server.Start();
        // Both regions lead to the same server, so the endpoint is right whichever region a
        // request is meant for.
        coreData.gameInformationData.regionsEndpoints = {{"Global", server.Url("/")}, {"China", server.Url("/")}};
        Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
        Base::TBFrameworkRegistry::RegisterPrefabs();
        // Registered under its name before the proxy manager is initialized, so that the manager
        // can find the implementation.
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBaseAccountProxyManager::Instance().Initialize();
        // The account configuration has come before the module connects, as the framework's start-up brings it.
        auto& account = TBAccount::CreateInstance();
        account.DataManager()->Initialize();
        account.DataManager()->OnDataReceived(ChinaData);
        // Attached before the proxy starts the module, so the first entry of the list is the first
        // panel opened at all.
        TBAccountStandInPanel::OnOpened().Add([this](TBAccountStandInPanel* panel) { opened.push_back(panel->Type()); });
        proxy.Initialize();
        ASSERT_TRUE(StepUntilRealTime([] { return TBAccount::IsUIReady(); }));
        // A ready UI is not enough: until the connect step has finished, the current flow is still
        // the first one and a test would not find the landing page.
        ASSERT_TRUE(StepUntilRealTime([] { return TBAccount::Instance()->FlowManager()->IsOnline(); }));
    }
    // More members of the runtime data (",\"accountInformationData\":{…}").
    virtual std::string AccountInformation() const { return ""; }
    void TearDown() override {
        // The event is static and its handler holds this fixture, so it has to be cleared before
        // the fixture is destroyed.
        TBAccountStandInPanel::OnOpened().Clear();
        EngineTest::TearDown();
        server.Stop();
    }
    // The open panel of the type, once it shows.
    TBAccountStandInPanel& Await(const std::string& type) {
        EXPECT_TRUE(StepUntilRealTime([&] { return TBAccountStandInPanel::FindOpen(type) != nullptr; })) << type;
        // Returned when the panel does not show, so the test can go on and report its further
        // failures without touching a null pointer. It is static because a reference to it leaves
        // the function.
        static TBAccountStandInPanel none("none");
        auto* panel = TBAccountStandInPanel::FindOpen(type);
        return panel ? *panel : none;
    }
    std::string Current() { return CurrentOf(*TBAccount::Instance()->FlowManager()->CurrentFlow()); }
    std::string SmsCode(const std::string& key) {
        // Asks the backend directly and not over the server. The key is written as in a query,
        // with "%2B" for the plus sign. A code that is not there yet reads as an empty string,
        // which callers use as the condition of their wait.
        return nlohmann::json::parse(backend->HandleSmsCode("phone=" + key))["data"].value("smsCode", "");
    }
    Core::TBAccountManager& Manager() { return *TBAccount::Instance()->UserAccountManager(); }
    // The agreement popup's sentence, or "(none)" while no popup shows.
    std::string AgreementOnScreen() {
        // One step lets a popup that was just raised or answered appear or go before it is looked
        // up.
        Step();
        auto* ui = Base::testing::popups::PopupUI();
        return ui ? ui->messageText->text() : std::string("(none)");
    }
    // Follows each link of the popup's sentence by its id (with its quotes), as a tap on it does
    // (the generic popup's own tests tap them where they are drawn), and answers the pages opened,
    // one for each, the popup still showing after every one.
    std::vector<std::string> FollowEachLink(const std::vector<std::string>& ids) {
        std::vector<std::string> pages;
        for (const auto& id : ids) {
            auto* ui = Base::testing::popups::PopupUI();
            if (!ui) {
                ADD_FAILURE() << "no popup for the link " << id;
                return pages;
            }
            const auto& links = ui->messageText->hrefInfos();
            // Invoking the event with an unknown id would still reach its listeners, so the id is
            // first looked up among the links that the sentence really has.
            EXPECT_TRUE(std::any_of(links.begin(), links.end(), [&](const auto& l) { return l.name == id; })) << "the sentence shows " << id;
            // The list of opened addresses keeps growing, so a new page is recognized by the count
            // and not by the last entry, which may be an old one.
            const size_t before = engine::Application::OpenedURLs().size();
            ui->messageText->OnLinkClicked.Invoke(id);
            Step();
            const auto& urls = engine::Application::OpenedURLs();
            EXPECT_EQ(urls.size(), before + 1) << "one page for the link " << id;
            // Adds an entry even when nothing opened, which keeps the result in step with the ids
            // it is compared against.
            pages.push_back(urls.size() > before ? urls.back() : std::string());
            EXPECT_NE(Base::testing::popups::PopupUI(), nullptr) << "the popup stays after " << id;
        }
        return pages;
    }

    engine::testing::LoopbackServer server;
    // The server's routes lead into this object. TearDown stops the server before the members are
    // destroyed, so no request can reach a backend that is gone.
    std::unique_ptr<devbackend::AccountBackend> backend;
    Base::TBBaseRuntimeCoreData coreData;
    TBAccountProxy proxy;
    std::vector<std::string> opened;
};

TEST_F(TBAccountJourneyTest, AParentSignsUpByPhoneNamesTheKidAddsASecondSwitchesAndDeletesTheAccount) {
    EXPECT_EQ(Current(), "TBAccountFlowStepLandingPage");
    // All the flags are off and no configuration is registered for "Hub", so the full journey with
    // the Welcome page runs.
    TBAccount::Instance()->OpenAccountModule("Hub", false, false, false, false, false, false);
    Await("TBAccountUIPanelWelcome").Raise("LogInSignUp");
    auto& login = Await(TBAccountFlowStepMobileAuthentication::PanelType);
    // With the terms ticked first, LoginSignUp goes straight to the service and the agreement
    // popup does not come up.
    login.Raise(TBAccountStandInPanel::AgreementCheckBox, {"true"});
    login.Raise("RequestSMSCode", {"13700005555", "86"});
    std::string code;
    // The assignment within the condition keeps the code once it is there, so it need not be asked
    // for again after the wait.
    ASSERT_TRUE(StepUntilRealTime([&] { return !(code = SmsCode("%2B8613700005555")).empty(); }));
    login.Raise("LoginSignUp", {"13700005555", "86", code});

    auto& hooray = Await(UI::TBAccountUIGenericPopup::ClassName);
    EXPECT_EQ(hooray.Text("Message"), "Hooray! Your account is complete.");
    EXPECT_TRUE(Manager().IsUserLoggedIn());
    // The popup holds the flow on the login step. Its button lets the step complete, and the
    // profile page follows at once.
    hooray.Raise("ButtonOne");
    EXPECT_EQ(Current(), "TBAccountFlowStepProfile");
    Await("TBAccountUIPanelProfile").Raise("Continue", {"Mia", "5", "F"});
    // The flow leaves the profile page only after the service has answered, so the kid list is
    // read after this wait.
    ASSERT_TRUE(StepUntilRealTime([&] { return Current() == "TBAccountFlowStepLandingPage"; }));
    ASSERT_EQ(Manager().AccountUserData().data.kidProfileDatas.size(), 1u);
    EXPECT_EQ(Manager().AccountUserData().data.kidProfileDatas[0].name, "Mia");

    // A second kid from the account home, then the switch to it.
    TBAccount::Instance()->OpenAccountModule("TBMyCenter", false, false, false, false, false, false);
    Await("TBAccountUIPanelAccountSettings").Raise("AddKid");
    Await("TBAccountUIPanelProfile").Raise("Continue", {"Leo", "7", "M"});
    ASSERT_TRUE(StepUntilRealTime([&] { return Current() == "TBAccountFlowStepAccountSettings"; }));
    // A copy, so the ids stay readable while the account data changes. The second kid's id is
    // taken from here because the service assigns it.
    const auto kids = Manager().AccountUserData().data.kidProfileDatas;
    ASSERT_EQ(kids.size(), 2u);
    const int64_t leo = kids[1].id;
    // Selecting a kid only asks for confirmation. The switch happens with the popup's button and
    // shows at once, without a wait.
    Await("TBAccountUIPanelAccountSettings").Raise("SelectKid", {std::to_string(leo)});
    Await(UI::TBAccountUIGenericPopup::ClassName).Raise("ButtonOne");
    EXPECT_EQ(Manager().CurrentKidProfileData().id, leo);

    // Deletion with the SMS code sent to the account's number.
    Await("TBAccountUIPanelAccountSettings").Raise("EditAccount");
    // Deletion passes two gates: the confirmation popup, and then the SMS code entered on the
    // panel awaited below.
    Await("TBAccountUIPanelEditAccount").Raise("DeleteAccount");
    Await(UI::TBAccountUIGenericPopup::ClassName).Raise("ButtonOne");
    auto& codePanel = Await("TBAccountUIPanelValidateMobileNumberCode");
    ASSERT_TRUE(StepUntilRealTime([&] { return !(code = SmsCode("%2B8613700005555")).empty(); }));
    codePanel.Raise("CodeEntered", {code});
    // The account is gone only when the service has answered, and the parent being logged out is
    // the sign of it. The last popup then has to be closed before the flow returns to the landing
    // page.
    ASSERT_TRUE(StepUntilRealTime([&] { return !Manager().IsUserLoggedIn(); }));
    Await(UI::TBAccountUIGenericPopup::ClassName).Raise("ButtonOne");
    EXPECT_EQ(Current(), "TBAccountFlowStepLandingPage");
    // The first panel opened since the start of the module, so connecting did not put a page of
    // its own on the screen.
    EXPECT_EQ(opened.front(), "TBAccountUIPanelWelcome");
    EXPECT_FALSE(log().Contains(code)) << "the code stays out of the app's log";
}

// The phone panel for real: the entries typed through the input path, its buttons pressed as
// a tap presses them, the code read from the loopback account service.
TEST_F(TBAccountJourneyTest, AParentTypesTheNumberAndTheSmsCodeIntoThePhonePanelAndIsSignedIn) {
    TBAccount::Instance()->OpenAccountModule("Hub", false, false, false, false, false, false);
    Await("TBAccountUIPanelWelcome").Raise("LogInSignUp");
    // The handle and the panel below stand for the same page: the handle gives its flags by name,
    // the panel its real widgets.
    auto& handle = Await(TBAccountFlowStepMobileAuthentication::PanelType);
    auto* panel = TBAccount::Instance()->UIManager()->GetPanel<UI::TBAccountUIPanelMobileAuthentication>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShowing()) << "the real panel opens, not a stand-in";
    auto* w = panel->AuthenticationWidgets();
    ASSERT_NE(w, nullptr);
    auto type = [&](UI::TBAccountUIInputFieldController& controller, const std::string& text) {
        // The last of the controller's fields is the one typed into. It must be active before the
        // text is injected, as injected text goes through the general input and not to a given
        // field. The step between injecting and deactivating lets the field take the text in.
        auto* field = controller.InputFields().back()->InputField();
        field->ActivateInputField();
        engine::Input::InjectText(text);
        Step();
        field->DeactivateInputField();
        Step();
    };
    auto press = [&](engine::ui::Button& button) {
        // Calls the button's own click handler with a pointer event, so the button's interactable
        // state counts as it does for a tap.
        engine::ui::PointerEventData click(engine::ui::EventSystem::current());
        button.OnPointerClick(click);
        Step();
    };
    EXPECT_FALSE(w->BtnLoginSignUp->IsInteractable());
    EXPECT_FALSE(w->BtnSMSCode->IsInteractable()) << "no number yet";
    type(*w->MobileNumberInputFieldController, "13700006666");
    EXPECT_TRUE(w->BtnSMSCode->IsInteractable()) << "a valid number makes the code button usable";
    EXPECT_FALSE(w->BtnLoginSignUp->IsInteractable()) << "no code yet";
    press(*w->BtnSMSCode);
    // The number is still valid, so only the count-down can have disabled the button.
    EXPECT_FALSE(w->BtnSMSCode->IsInteractable()) << "the retry count-down runs";
    std::string code;
    ASSERT_TRUE(StepUntilRealTime([&] { return !(code = SmsCode("%2B8613700006666")).empty(); }));
    type(*w->SmsCodeInputFieldController, code);
    EXPECT_TRUE(w->BtnLoginSignUp->IsInteractable()) << "both entries valid";

    // Without the terms ticked the flow asks for them with the agreement, and signs nobody in; each
    // of its links opens its page, 取消 leaves everything as it was, 同意 ticks the terms and signs in.
    using Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup;
    press(*w->BtnLoginSignUp);
    EXPECT_FALSE(Manager().IsUserLoggedIn());
    EXPECT_EQ(AgreementOnScreen(), TBAccountChinaAuthenticationAgreementPopup::PopupMessageMobileSignIn);
    EXPECT_EQ(FollowEachLink({"\"tos\"", "\"pp\"", "\"childrenprotection\""}),
              (std::vector<std::string>{"http://terms.invalid", Base::TBPrivacyPolicy::GetURL(), Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection()}));
    Base::testing::popups::TapLeft(runtime());
    EXPECT_EQ(AgreementOnScreen(), "(none)");
    // A login wrongly started by the left button would need time to come back from the service.
    // The wait gives it the chance to show before the checks.
    StepForRealTime(0.3);
    EXPECT_FALSE(Manager().IsUserLoggedIn());
    EXPECT_FALSE(handle.Flag(TBAccountStandInPanel::ToSAccepted));
    // Refusing is not final: the same button brings the agreement up again, with the entries still
    // in place.
    press(*w->BtnLoginSignUp);
    ASSERT_NE(AgreementOnScreen(), "(none)");
    Base::testing::popups::TapRight(runtime());
    EXPECT_TRUE(handle.Flag(TBAccountStandInPanel::ToSAccepted)) << "同意 ticks the terms";
    ASSERT_TRUE(StepUntilRealTime([&] { return Manager().IsUserLoggedIn(); })) << "and the login goes on without a second tap";
    // Looks for the number within the identifier, so a country code before it does not matter.
    EXPECT_EQ(Manager().AccountUserData().data.userLoginIdentifier.find("13700006666") != std::string::npos, true);
    EXPECT_FALSE(log().Contains(code)) << "the code stays out of the app's log";
}

// The carrier's one-click login for real: the SIM's masked number on the panel, the terms ticked
// on it, and the carrier's login screen (its stand-in) agreeing with a code the loopback account
// service issued for that number.
class TBAccountOneClickJourneyTest : public TBAccountJourneyTest {
protected:
    std::string AccountInformation() const override {
        // Begins with a comma because it is inserted after another member of the runtime data.
        // With these switches on and a valid SIM card, the Welcome page's button leads to the
        // one-click page, where the base fixture's tests get the phone page.
        return R"(,"accountInformationData":{"enabled":true,"udcClientId":"dev-udc","enableUDCOneClickLogin":true})";
    }
    std::string CarrierCode(const std::string& phone) {
        // The backend issues the code for this number, so the login that follows is checked
        // against a code it knows.
        return nlohmann::json::parse(backend->HandleCarrierLoginCode("phone=" + phone))["data"].value("loginCode", "");
    }
};

TEST_F(TBAccountOneClickJourneyTest, AParentTicksTheTermsOnTheOneClickPanelAndTheCarrierSignsTheSimsNumberUp) {
    auto sim = sdk::phonelogin::SimulatedPhoneLogin::Current();
    ASSERT_NE(sim, nullptr);
    // The switch is static and would still hold in later tests, which is why the test turns it off
    // again as its last step.
    sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
    using Answer = sdk::phonelogin::SimulatedPhoneLogin::CarrierAnswer;
    // The answers are used up in order, one for each time the carrier's screen opens: the first
    // Continue is cancelled and the second agrees with the issued code.
    sim->ScriptCarrierScreen({Answer{Answer::Kind::Cancel, "", sdk::phonelogin::SimulatedPhoneLogin::CarrierCancelledErrorCode, "已取消"},
                              Answer{Answer::Kind::Agree, CarrierCode("%2B8613700008888")}});
    TBAccount::Instance()->OpenAccountModule("Hub", false, false, false, false, false, false);
    Await("TBAccountUIPanelWelcome").Raise("LogInSignUp");
    auto& handle = Await(TBAccountFlowStepOneClickLogin::PanelType);
    // Held by an engine::Ref because the panel is destroyed during the test. The reference then
    // reads as empty, as checked at the end, where a raw pointer would still look valid.
    engine::Ref<UI::TBAccountUIPanelOneClickLogin> panel(TBAccount::Instance()->UIManager()->GetPanel<UI::TBAccountUIPanelOneClickLogin>());
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_TRUE(panel->IsShowing()) << "the real panel opens, not a stand-in";
    auto* w = panel->OrientationComponent();
    EXPECT_NE(w->MobileNumberText->text().find("*"), std::string::npos) << "the SIM's number, masked: " << w->MobileNumberText->text();
    EXPECT_NE(w->ClickableTextAgreement->text().find(sdk::phonelogin::SimulatedPhoneLogin::SimulatedPrivacyName), std::string::npos);
    EXPECT_FALSE(panel->IsToSAccepted()) << "the flow unticks it before it opens";
    auto press = [&](engine::ui::Button& button) {
        engine::ui::PointerEventData click(engine::ui::EventSystem::current());
        button.OnPointerClick(click);
        Step();
    };
    // Ticks the real toggle on the page. The flag read through the handle next shows that both
    // sides see the same state.
    w->ToggleAgreement->SetIsOn(true);
    EXPECT_TRUE(handle.Flag(TBAccountStandInPanel::ToSAccepted));
    press(*w->BtnContinue);
    ASSERT_TRUE(StepUntilRealTime([&] { return handle.ErrorCount() == 1; })) << "the parent backed out of the carrier's screen";
    EXPECT_FALSE(Manager().IsUserLoggedIn());
    // The terms stay ticked after the cancelled attempt, so Continue goes to the carrier again
    // without asking.
    press(*w->BtnContinue);
    auto& hooray = Await(UI::TBAccountUIGenericPopup::ClassName);
    EXPECT_EQ(hooray.Text("Message"), "Hooray! Your account is complete.");
    EXPECT_TRUE(Manager().IsUserLoggedIn());
    // Both scripted answers are used, so the carrier's screen opened once for each press and not
    // more.
    EXPECT_EQ(sim->CarrierAnswersLeft(), 0u);
    hooray.Raise("ButtonOne");
    Await("TBAccountUIPanelProfile");
    // Gives the engine a frame in which to remove the panel that the finished step has closed.
    Step();
    EXPECT_FALSE(panel) << "the one-click step is over and its panel gone";
    sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(false);
}

TEST_F(TBAccountOneClickJourneyTest, AParentWhoContinuesWithoutTheTermsReadsTheCarriersTermsFirstAndAgreesOnThePopup) {
    using Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup;
    auto sim = sdk::phonelogin::SimulatedPhoneLogin::Current();
    ASSERT_NE(sim, nullptr);
    sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
    using Answer = sdk::phonelogin::SimulatedPhoneLogin::CarrierAnswer;
    // Only one answer is scripted, so the count of answers left tells whether the carrier's screen
    // has been opened: 1 means not yet, 0 means once.
    sim->ScriptCarrierScreen({Answer{Answer::Kind::Agree, CarrierCode("%2B8613700008899")}});
    TBAccount::Instance()->OpenAccountModule("Hub", false, false, false, false, false, false);
    Await("TBAccountUIPanelWelcome").Raise("LogInSignUp");
    auto& handle = Await(TBAccountFlowStepOneClickLogin::PanelType);
    auto* panel = TBAccount::Instance()->UIManager()->GetPanel<UI::TBAccountUIPanelOneClickLogin>();
    ASSERT_NE(panel, nullptr);
    engine::ui::PointerEventData click(engine::ui::EventSystem::current());
    // Pressed with the terms unticked, so the agreement must come up before anything is sent to
    // the carrier.
    panel->OrientationComponent()->BtnContinue->OnPointerClick(click);

    std::string expected = TBAccountChinaAuthenticationAgreementPopup::PopupMessageOneClick;
    // The message constant carries a placeholder where the page puts the name of the carrier's
    // agreement. If the word were absent, replace would throw and the test would fail here.
    expected.replace(expected.find("OperatorAgreement"), std::string("OperatorAgreement").size(),
                     sdk::phonelogin::SimulatedPhoneLogin::SimulatedPrivacyName);
    EXPECT_EQ(AgreementOnScreen(), expected);
    // The address behind the carrier's link comes with the masked phone number, so the bridge must
    // have the info by the time the page is open.
    const auto& info = UDC::TBUDC::Instance().MaskPhoneInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(FollowEachLink({"\"pponeclick\"", "\"tos\"", "\"pp\"", "\"childrenprotection\""}),
              (std::vector<std::string>{info->PrivacyUrl, "http://terms.invalid", Base::TBPrivacyPolicy::GetURL(),
                                        Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection()}));
    // FollowEachLink gives an empty string for a link that opened nothing, so an empty address
    // here could match it by accident.
    EXPECT_FALSE(info->PrivacyUrl.empty());
    EXPECT_EQ(sim->CarrierAnswersLeft(), 1u) << "nothing goes to the carrier before the answer";

    Base::testing::popups::TapLeft(runtime());
    EXPECT_EQ(AgreementOnScreen(), "(none)");
    EXPECT_FALSE(panel->IsToSAccepted()) << "取消 leaves the page as it was";
    EXPECT_EQ(sim->CarrierAnswersLeft(), 1u);

    // Continue after a refusal has to bring up the same sentence again, with the carrier's name
    // filled in as before.
    panel->OrientationComponent()->BtnContinue->OnPointerClick(click);
    ASSERT_EQ(AgreementOnScreen(), expected);
    Base::testing::popups::TapRight(runtime());
    EXPECT_TRUE(panel->IsToSAccepted()) << "同意 ticks the terms";
    EXPECT_TRUE(handle.Flag(TBAccountStandInPanel::ToSAccepted));
    // The popup comes up only after the carrier's code has been accepted by the service, so the
    // login can be checked without a further wait.
    Await(UI::TBAccountUIGenericPopup::ClassName);
    EXPECT_TRUE(Manager().IsUserLoggedIn()) << "and the carrier's login goes on without a second tap";
    EXPECT_EQ(sim->CarrierAnswersLeft(), 0u);
    // The popup's close event is static. A handler left on it would still refer to a page that no
    // longer exists.
    EXPECT_TRUE(TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().empty()) << "the page let go of the popup";
    sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(false);
}

// The phone-login bridge made before the account module is let go before it when the test world
// ends, as any test that reaches the bridge first leaves it: the one-click page, still open, then
// outlives the bridge it listens to.
class TBAccountOneClickBridgeFirstTest : public TBAccountOneClickJourneyTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which makes the account module. Called after it, the
        // bridge would be the younger of the two and the order of destruction under test would not
        // occur.
        UDC::TBUDC::Instance();
        TBAccountOneClickJourneyTest::SetUp();
    }
};

TEST_F(TBAccountOneClickBridgeFirstTest, TheOneClickPageOpenWhileTheBridgeGoesFirstEndsCleanly) {
    sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
    TBAccount::Instance()->OpenAccountModule("Hub", false, false, false, false, false, false);
    Await("TBAccountUIPanelWelcome").Raise("LogInSignUp");
    // A reference is enough here, because the page stays open until the body returns.
    auto& page = Await(TBAccountFlowStepOneClickLogin::PanelType);
    // The parent has ticked the terms and continued: the carrier's answer is still to come.
    page.SetFlag(TBAccountStandInPanel::ToSAccepted, true);
    // No carrier answer is scripted and nothing is awaited, so the login is still under way when
    // TearDown begins. The test has no expectation of its own at the end: it passes when the
    // teardown gets through.
    page.Raise("Continue");
    // The world ends here, the bridge first and the module with its open step after it.
}

}  // namespace
}  // namespace TB::Account
