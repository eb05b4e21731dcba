#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// The account journeys as a parent plays them: taps and typing on the real panels, against the
// development backend of the region the journey belongs to.
class AccountJourneysRunnerTest : public QuilloraRunnerTest {
protected:
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";

    std::vector<std::string> Headless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", (root / ("data" + std::to_string(++runs))).string(), "--headless", "--stepped-clock"});
        return args;
    }
    int runs = 0;
};

// Sign-up, logout and login with an address typed into the e-mail panels; the address is one new
// to the backend, so the same journey on the same store signs up again.
TEST_F(AccountJourneysRunnerTest, TheGlobalEmailSignUpAndLoginAreTypedToTheirLastPage) {
    const DevBackendProcess backend(content, root / "devbackend", {}, {"--account-region", "Global"});
    {
        std::string err;
        const std::string out = RunOnDevBackend(
            backend,
            Headless({"--seconds", "25", "--account-journey",
                      "answers:open Hub;TBAccountUIPanelCompletePopup OK;TBAccountUIPanelProfile Continue Mia,5,F;open TBMyCenter;"
                      "TBAccountUIPanelAccountSettings Logout;TBAccountUIGenericPopup ButtonOne;TBAccountUIGenericPopup ButtonOne;"
                      "TBAccountUIPanelAccountSettings Close",
                      "--ui-click", "BtnSignUp,EmailInput,PasswordInput,BtnNext,BtnLogin,EmailInput,PasswordInput,BtnSignIn", "--type",
                      "{new email}", "--type", "journey-pass-1", "--type", "{new email}", "--type", "journey-pass-1"}),
            err);
        ExpectInOrder(err, {"TBAccountPanel: opens TBAccountUIPanelSignUpEmail", "TBAccountPanel: opens TBAccountUIPanelCompletePopup",
                            "TBAccountUIPanelAccountSettings Logout", "TBAccountPanel: opens TBAccountUIPanelSignInEmail",
                            "TBAccountUIPanelAccountSettings Close", "quillora: account journey: over"});
        ExpectInOrder(out, {"Card/BtnNext", "Card/BtnSignIn"});
        EXPECT_EQ(err.find("account journey: failed"), std::string::npos) << err;
        EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
    }
}

// The login of a number outside mainland China, reached from the e-mail login: the number typed,
// the code asked for and typed, the login tapped. The count-down starts once the backend knows
// the number.
TEST_F(AccountJourneysRunnerTest, TheOverseasPhoneLoginIsTypedOnItsOwnPanelFromTheEmailLogin) {
    const DevBackendProcess backend(content, root / "devbackend", {}, {"--account-region", "Global"});
    std::string err;
    const std::string out = RunOnDevBackend(
        backend,
        Headless({"--seconds", "25", "--account-journey", "answers:open Hub;TBAccountUIPanelWelcome LogIn", "--ui-click",
                  "BtnMobileLogin,MobileNumberInput,BtnSMSCode,SmsCodeInput,BtnLoginSignUp", "--type", "13800138000", "--type",
                  "{sms +8613800138000}"}),
        err);
    ExpectInOrder(err, {"TBAccountPanel: opens TBAccountUIPanelMobileSignInOversea", "shows RetryCountdown: started",
                        "HandleOnLoginRequestCompleted: 0", "TBAccountPanel: closes TBAccountUIPanelMobileSignInOversea",
                        "quillora: account journey: over"});
    ExpectInOrder(out, {"typing: 11 characters into MobileNumberInput", "TBAccountUIPanelMobileSignInOversea(Clone)/Landscape/Card/BtnSMSCode",
                        "typing: 6 characters into SmsCodeInput"});
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << "every panel the steps open has its screen";
}

// The China sign-up, profiles and deletion without a number of their own sign up one new to the
// backend, so they run again on the same store.
TEST_F(AccountJourneysRunnerTest, TheDocumentedChinaJourneysSignUpANumberNewToTheBackend) {
    const DevBackendProcess backend(content, root / "devbackend");
    std::string err;
    RunOnDevBackend(backend,
                    Headless({"--seconds", "90", "--ui-click", "none", "--account-journey", "china-phone-signup", "--account-journey", "profiles",
                              "--account-journey", "delete"}),
                    err);
    ExpectInOrder(err, {"TBAccountUIPanelMobileAuthentication RequestSMSCode 137", "TBAccountUIPanelProfile Continue Leo,7,M",
                        "/s/account/delete", "quillora: account journey: over"});
    EXPECT_EQ(err.find("account journey: failed"), std::string::npos) << err;
}

// A journey that waits for a panel that never opens (here offline: no flow runs) fails the run,
// naming the panel.
TEST_F(AccountJourneysRunnerTest, AJourneyWaitingForAPanelThatNeverOpensFailsTheRunWithItsName) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run(Headless({"--content", content.string(), "--seconds", "5", "--ui-click", "none", "--account-journey",
                                   "answers:TBAccountUIPanelEmailUpdate Confirm a,b"}));
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("account journey: failed: answers:TBAccountUIPanelEmailUpdate Confirm a,b waited for "
                       "TBAccountUIPanelEmailUpdate to take 'TBAccountUIPanelEmailUpdate Confirm a,b', and it never opened"),
              std::string::npos)
        << err;
}

}  // namespace

#endif
