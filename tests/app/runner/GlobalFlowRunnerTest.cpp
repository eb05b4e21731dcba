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

// The parent of a signed-up e-mail account, its password and the new address typed into the
// e-mail update from edit account; the backend's store then knows the account by the new address
// only.
TEST_F(AccountJourneysRunnerTest, TheGlobalEmailChangeIsTypedOnTheEmailUpdateToTheAccountSettingsClosed) {
    const DevBackendProcess backend(content, root / "devbackend", {}, {"--account-region", "Global"});
    std::string err;
    const std::string out = RunOnDevBackend(
        backend,
        Headless({"--seconds", "25", "--account-journey",
                  "answers:open Hub;TBAccountUIPanelWelcome SignUp;TBAccountUIPanelSignUpEmail Continue mia.old@example.com,journey-pass-1,false;"
                  "TBAccountUIPanelCompletePopup OK;TBAccountUIPanelProfile Continue Mia,5,F;open TBMyCenter",
                  "--ui-click",
                  "BtnEditAccount,BtnUpdateEmail,InputPassword,InputEmail,BtnConfirm,BtnOK,TBAccountUIPanelEditAccount(Clone)/Landscape/Card/BtnClose,"
                  "TBAccountUIPanelAccountSettings(Clone)/Landscape/Card/BtnClose",
                  "--type", "journey-pass-1", "--type", "mia.new@example.com"}),
        err);
    ExpectInOrder(err, {"TBAccountPanel: opens TBAccountUIPanelEmailUpdate", "Request done. Url: http://127.0.0.1", "/account/reset-email | ResponseCode: 200",
                        "TBAccountPanel: closes TBAccountUIPanelEmailUpdate", "TBAccountPanel: opens TBAccountUIPanelCompletePopup",
                        "TBAccountPanel: closes TBAccountUIPanelAccountSettings", "quillora: account journey: over"});
    ExpectInOrder(out, {"typing: 14 characters into InputPassword", "typing: 19 characters into InputEmail",
                        "TBAccountUIPanelEmailUpdate(Clone)/Landscape/Card/Column/Buttons/BtnConfirm"});
    EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
    const std::string store = engine::testing::FileText(root / "devbackend" / "store" / "accounts.json");
    EXPECT_NE(store.find("mia.new@example.com"), std::string::npos) << store;
    EXPECT_EQ(store.find("mia.old@example.com"), std::string::npos) << store;
}

// Logged out, the parent opens the forgotten password from the e-mail login, types the address
// and sends it (the button is usable as soon as the address is whole, with no other field to move
// to); the backend writes the reset mail to that address, and the login closes after the notice.
TEST_F(AccountJourneysRunnerTest, TheGlobalForgottenPasswordIsTypedFromTheEmailLoginToTheResetMail) {
    const DevBackendProcess backend(content, root / "devbackend", {}, {"--account-region", "Global"});
    std::string err;
    const std::string out = RunOnDevBackend(
        backend,
        Headless({"--seconds", "25", "--account-journey",
                  "answers:open Hub;TBAccountUIPanelWelcome SignUp;TBAccountUIPanelSignUpEmail Continue mia@example.com,journey-pass-1,false;"
                  "TBAccountUIPanelCompletePopup OK;TBAccountUIPanelProfile Continue Mia,5,F;open TBMyCenter;TBAccountUIPanelAccountSettings Logout;"
                  "TBAccountUIGenericPopup ButtonOne;TBAccountUIPanelWelcome LogIn",
                  "--ui-click", "BtnForgotPassword,InputEmail,BtnConfirm,BtnOK,BtnHome", "--type", "mia@example.com"}),
        err);
    ExpectInOrder(err, {"TBAccountPanel: opens TBAccountUIPanelSignInEmail", "TBAccountPanel: opens TBAccountUIPanelForgotPassword",
                        "/gaccount/forget-pass | ResponseCode: 200", "TBAccountPanel: closes TBAccountUIPanelForgotPassword",
                        "TBAccountPanel: opens TBAccountUIPanelCompletePopup", "TBAccountPanel: closes TBAccountUIPanelSignInEmail",
                        "quillora: account journey: over"});
    ExpectInOrder(out, {"TBAccountUIPanelSignInEmail(Clone)/Landscape/Card/BtnForgotPassword", "typing: 15 characters into InputEmail",
                        "TBAccountUIPanelForgotPassword(Clone)/Landscape/Card/Column/Buttons/BtnConfirm"});
    EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
    std::vector<std::string> mails;
    for (const auto& entry : std::filesystem::directory_iterator(root / "devbackend" / "store" / "mail")) mails.push_back(engine::testing::FileText(entry.path()));
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].rfind("To: mia@example.com\n", 0), 0u) << mails[0];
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
