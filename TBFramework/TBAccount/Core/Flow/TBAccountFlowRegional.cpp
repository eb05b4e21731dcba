#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowRegional.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepConnect.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepMobileSignInOversea.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepThirdPartyLoginBind.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsBinding.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsThirdParty.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepMobileAuthentication.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepOneClickLogin.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsEmail.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsProfile.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Core::Flow {
namespace {

using namespace Unified;
using Analytics::TBAccountAnalyticsHelper;
using S = TBAccountStepSupport;

template <class E>
E As(int status) {
    return static_cast<E>(status);
}

bool FlowManagerOnline() {
    auto* account = TBAccount::Instance();
    return account && account->FlowManager() && account->FlowManager()->IsOnline();
}

bool NonSkippableFlowEnabled() {
    auto* account = TBAccount::Instance();
    return account && account->NonSkippableFlowManager() && account->NonSkippableFlowManager()->IsNonSkippableFlowEnabled();
}

bool UserLoggedIn() {
    auto* manager = S::Manager();
    return manager && manager->IsUserLoggedIn();
}

const Base::AccountInformationData& AccountInformation() { return Base::TBBase::RuntimeCoreDataIfAny().accountInformationData; }

void SplashScreenStartPoints() {
    TBAccountHelper::SignUpStartPointFrom = "SplashScreen";
    TBAccountHelper::LoginStartPointFrom = "SplashScreen";
    TBAccountHelper::WelcomePagePointFrom = "SplashScreen";
}

void NotImplemented(const char* handler) { TBAccountLogger::LogError(TBAccountFlowBase::ClassName, std::string(handler) + " is not implemented."); }

}  // namespace

bool& TBAccountFlowBase::IsFirstRun() {
    static bool firstRun = true;
    static const engine::StaticStateReset reset("TB::Account::Core::Flow::TBAccountFlowBase::IsFirstRun", [] { firstRun = true; });
    return firstRun;
}

void TBAccountFlowBase::Initialize() {
    HandleOnFlowSpecificInitialize();
    RegisterStep<TBAccountFlowStepLandingPage>([this](int s) { StepLandingPage_OnComplete(s); });
    RegisterStep<TBAccountFlowStepNonSkippable>([this](int s) { StepAccountNonSkippable_OnComplete(s); });
    RegisterStep<TBAccountFlowStepWelcome>([this](int s) { TBAccountUIPanelWelcome_OnComplete(s); });
    RegisterStep<TBAccountFlowStepProfile>([this](int s) { TBAccountFlowStepProfile_OnComplete(s); });
    RegisterStep<TBAccountFlowStepSignUpWithEmail>([this](int s) { StepSignUpWithEmail_OnComplete(s); });
    RegisterStep<TBAccountFlowStepLoginWithEmail>([this](int s) { StepLoginWithEmail_OnComplete(s); });
    RegisterStep<TBAccountFlowStepForgotPassword>([this](int s) { StepForgotPassword_OnComplete(s); });
    RegisterStep<TBAccountFlowStepAccountSettings>([this](int s) { StepAccountSettings_OnComplete(s); });
    RegisterStep<TBAccountFlowStepEditAccount>([this](int s) { StepEditAccount_OnComplete(s); });
    RegisterStep<TBAccountFlowStepUpdateEmail>([this](int s) { StepUpdateEmail_OnComplete(s); });
    RegisterStep<TBAccountFlowStepDeleteAccount>([this](int s) { StepDeleteAccount_OnComplete(s); });
    RegisterStep<TBAccountFlowStepDeleteAccountMobileNumber>([this](int s) { StepDeleteAccount_OnComplete(s); });
    RegisterBindingSteps();
}

void TBAccountFlowBase::RegisterBindingSteps() {
    using P = TBAccountFlowStepAccountBindingPage::Status;
    using R = TBAccountFlowStepAccountBindingRequest::Status;
    using Q = TBAccountFlowStepAccountBindingQRCodePage::Status;
    RegisterStep<TBAccountFlowStepAccountBindingPage_SignUp>([this](int s) {
        if (As<P>(s) == P::BtnAccountBindingClicked) return Go<TBAccountFlowStepAccountBindingRequest_SignUp>();
        TBAccountAnalyticsHelper::LogLoginSignUpQuit("Cancel_Binding_Phone_Popup");
        Go<TBAccountFlowStepLandingPage>();
    });
    RegisterStep<TBAccountFlowStepAccountBindingPage_LoggedIn>([this](int s) {
        if (As<P>(s) == P::BtnAccountBindingClicked) return Go<TBAccountFlowStepAccountBindingRequest_LoggedIn>();
        Go<TBAccountFlowStepAccountSettings>();
    });
    RegisterStep<TBAccountFlowStepAccountBindingRequest_SignUp>([this](int s) {
        switch (As<R>(s)) {
            case R::SocialAppNotInstalledDataRequestSucceed: return Go<TBAccountFlowStepAccountBindingQRCodePage_SignUp>();
            case R::AccountBindingCanceled:
                TBAccountAnalyticsHelper::LogLoginSignUpQuit("Cancel_Binding_Phone_Popup");
                return Go<TBAccountFlowStepLandingPage>();
            case R::AccountBindingRequestSucceed: return Go<TBAccountFlowStepAccountBindingSucceed_SignUp>();
            default: return Go<TBAccountFlowStepAccountBindingPage_SignUp>();
        }
    });
    RegisterStep<TBAccountFlowStepAccountBindingRequest_LoggedIn>([this](int s) {
        switch (As<R>(s)) {
            case R::SocialAppNotInstalledDataRequestSucceed: return Go<TBAccountFlowStepAccountBindingQRCodePage_LoggedIn>();
            case R::AccountBindingCanceled:
                TBAccountAnalyticsHelper::LogLoginSignUpQuit("Cancel_Binding_Phone_Popup");
                return Go<TBAccountFlowStepAccountSettings>();
            case R::AccountBindingRequestSucceed: return Go<TBAccountFlowStepAccountBindingSucceed_LoggedIn>();
            default: return Go<TBAccountFlowStepAccountBindingPage_LoggedIn>();
        }
    });
    RegisterStep<TBAccountFlowStepAccountBindingRequest_AccountSettings>([this](int s) {
        switch (As<R>(s)) {
            case R::SocialAppNotInstalledDataRequestSucceed: return Go<TBAccountFlowStepAccountBindingQRCodePage_AccountSettings>();
            case R::AccountBindingRequestSucceed: return Go<TBAccountFlowStepAccountBindingSucceed_AccountSettings>();
            default: return Go<TBAccountFlowStepAccountSettings>();
        }
    });
    RegisterStep<TBAccountFlowStepAccountBindingQRCodePage_SignUp>([this](int s) {
        if (As<Q>(s) == Q::AccountBindingSuccessful) return Go<TBAccountFlowStepAccountBindingSucceed_SignUp>();
        Go<TBAccountFlowStepAccountBindingPage_SignUp>();
    });
    RegisterStep<TBAccountFlowStepAccountBindingQRCodePage_LoggedIn>([this](int s) {
        if (As<Q>(s) == Q::AccountBindingSuccessful) return Go<TBAccountFlowStepAccountBindingSucceed_LoggedIn>();
        Go<TBAccountFlowStepAccountBindingPage_LoggedIn>();
    });
    RegisterStep<TBAccountFlowStepAccountBindingQRCodePage_AccountSettings>([this](int s) {
        if (As<Q>(s) == Q::AccountBindingSuccessful) return Go<TBAccountFlowStepAccountBindingSucceed_AccountSettings>();
        Go<TBAccountFlowStepAccountSettings>();
    });
    RegisterStep<TBAccountFlowStepAccountBindingSucceed_SignUp>([this](int) { Go<TBAccountFlowStepLandingPage>(); });
    RegisterStep<TBAccountFlowStepAccountBindingSucceed_LoggedIn>([this](int) { Go<TBAccountFlowStepAccountSettings>(); });
    RegisterStep<TBAccountFlowStepThirdPartyAccountLogin>([this](int s) { StepThirdPartyLogin_OnComplete(s); });
    RegisterStep<TBAccountFlowStepThirdPartyAccountBinding>([this](int s) { StepThirdPartyBinding_OnComplete(s); });
    RegisterStep<TBAccountFlowStepAccountUnbindingRequest>([this](int s) { StepAccountUnbindingRequest_OnComplete(s); });
    RegisterStep<TBAccountFlowStepAccountBindingSucceed_AccountSettings>([this](int) { Go<TBAccountFlowStepAccountSettings>(); });
    RegisterStep<TBAccountFlowStepThirdPartyAccountUnbinding>([this](int s) { StepThirdPartyBinding_OnComplete(s); });
}

void TBAccountFlowBase::StepLandingPage_OnComplete(int) { NotImplemented("StepLandingPage_OnComplete"); }
void TBAccountFlowBase::TBAccountUIPanelWelcome_OnComplete(int) { NotImplemented("TBAccountUIPanelWelcome_OnComplete"); }
void TBAccountFlowBase::StepLoginWithEmail_OnComplete(int) { NotImplemented("StepLoginWithEmail_OnComplete"); }
void TBAccountFlowBase::StepAccountSettings_OnComplete(int) { NotImplemented("StepAccountSettings_OnComplete"); }
void TBAccountFlowBase::StepThirdPartyLogin_OnComplete(int) { NotImplemented("StepThirdPartyLogin_OnComplete"); }

TBAccountFlowStep* TBAccountFlowBase::GetNextStepOnLoginComplete() {
    if (IsPreviousStep<TBAccountFlowStepAccountSettings>() || TBAccountHelper::IsOpenFromMyCenter)
        return GetStep<TBAccountFlowStepAccountSettings>();
    return GetStep<TBAccountFlowStepLandingPage>();
}

TBAccountFlowStep* TBAccountFlowBase::GetNextStepOnRegistration(bool mobile) {
    const auto& flowConfig = S::Config().flowConfig;
    const bool profile = mobile ? !TBAccountHelper::ForceSkipProfile && flowConfig.showCompleteProfileAfterRegisterMobile
                                : flowConfig.showCompleteProfileAfterRegisterEmail;
    return profile ? GetStep<TBAccountFlowStepProfile>() : GetNextStepOnLoginComplete();
}

void TBAccountFlowBase::StepAccountNonSkippable_OnComplete(int status) {
    if (As<TBAccountFlowStepNonSkippable::Status>(status) == TBAccountFlowStepNonSkippable::Status::UserLoggedIn) return Go<TBAccountFlowStepLandingPage>();
    Go<TBAccountFlowStepWelcome>();
}

void TBAccountFlowBase::TBAccountFlowStepProfile_OnComplete(int status) {
    using St = TBAccountFlowStepProfile::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
        case St::Finished: return MoveToStep(GetNextStepOnLoginComplete());
        case St::Suspended: return Go<TBAccountFlowStepLandingPage>();
        // No more kids fit: back to the account home, where the kids are.
        case St::ProfileLimitReached: return Go<TBAccountFlowStepAccountSettings>();
        default: return;
    }
}

void TBAccountFlowBase::StepSignUpWithEmail_OnComplete(int status) {
    using St = TBAccountFlowStepSignUpWithEmail::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("Create");
            return Go<TBAccountFlowStepLandingPage>();
        case St::BtnSignIn: return Go<TBAccountFlowStepLoginWithEmail>();
        case St::SignUpSuccess:
            TBAccountLogger::Log(className(), "Flow for Play game");
            return MoveToStep(GetNextStepOnRegistration(false));
    }
}

void TBAccountFlowBase::StepForgotPassword_OnComplete(int) { Go<TBAccountFlowStepLoginWithEmail>(); }

void TBAccountFlowBase::StepEditAccount_OnComplete(int status) {
    using St = TBAccountFlowStepEditAccount::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked: return Go<TBAccountFlowStepAccountSettings>();
        case St::BtnUpdateEmailClicked: return Go<TBAccountFlowStepUpdateEmail>();
        case St::BtnDeleteAccountClicked: {
            auto* manager = S::Manager();
            if (manager && manager->GetAccountType() == Data::TBAccountData::LoginTypes::Email) return Go<TBAccountFlowStepDeleteAccount>();
            return Go<TBAccountFlowStepDeleteAccountMobileNumber>();
        }
        case St::BtnAccountBindingClicked: return Go<TBAccountFlowStepAccountBindingRequest_AccountSettings>();
        case St::BtnAccountUnBindingClicked: return Go<TBAccountFlowStepAccountUnbindingRequest>();
        case St::BtnBindToThirdPartyClicked: return Go<TBAccountFlowStepThirdPartyAccountBinding>();
        case St::BtnUnbindFromThirdPartyClicked: return Go<TBAccountFlowStepThirdPartyAccountUnbinding>();
    }
}

void TBAccountFlowBase::StepUpdateEmail_OnComplete(int status) {
    TBAccountLogger::Log(className(), status == 0 ? "Close button clicked" : "Email update finished");
    Go<TBAccountFlowStepEditAccount>();
}

void TBAccountFlowBase::StepDeleteAccount_OnComplete(int status) {
    if (status == 0) {
        TBAccountLogger::Log(className(), "Close button clicked");
        return Go<TBAccountFlowStepEditAccount>();
    }
    TBAccountLogger::Log(className(), "Delete account finished");
    Go<TBAccountFlowStepLandingPage>();
}

void TBAccountFlowBase::StepThirdPartyBinding_OnComplete(int) { Go<TBAccountFlowStepEditAccount>(); }

void TBAccountFlowBase::StepAccountUnbindingRequest_OnComplete(int) { MoveToStep<TBAccountFlowStepAccountSettings>(); }

// China.

void TBAccountFlowChina::HandleOnFlowSpecificInitialize() {
    RegisterStep<TBAccountFlowStepMobileAuthentication>([this](int s) { TBAccountFlowStepMobileAuthentication_OnComplete(s); });
    RegisterStep<TBAccountFlowStepThirdPartyLoginBind>([this](int s) { TBAccountFlowStepThirdPartyLoginBind_OnComplete(s); });
    RegisterStep<TBAccountFlowStepOneClickLogin>([this](int s) { TBAccountFlowStepOneClickLogin_OnComplete(s); });
    RegisterStep<TBAccountFlowStepGetOneClickLoginPhoneInfo>([this](int s) { TBAccountFlowStepGetOneClickLoginPhoneInfo_OnComplete(s); });
    TBAccountLogger::Log(ClassName, "Initialized China flow");
}

void TBAccountFlowChina::Start() {
    TBAccountLogger::Log(ClassName, "Starting");
    if (IsFirstRun()) {
        IsFirstRun() = false;
        const bool welcomeOnStart = !TBAccountHelper::IsMainPlatform() || AccountInformation().enableWelcomeScreenOnStartForChina;
        if (FlowManagerOnline() && !UserLoggedIn() && (NonSkippableFlowEnabled() || welcomeOnStart)) {
            SplashScreenStartPoints();
            return MoveToStep<TBAccountFlowStepLandingPage>();
        }
        if (NonSkippableFlowEnabled()) return MoveToStep<TBAccountFlowStepNonSkippable>();
    }
    MoveToStep<TBAccountFlowStepLandingPage>();
}

void TBAccountFlowChina::GetNextStepOnTryOpenMobileLoginPage() {
    auto* manager = S::Manager();
    if (TBAccount::IsUdcEnabled() && AccountInformation().enableUDCOneClickLogin && manager) {
        if (manager->HasOneClickLoginPhoneInfo()) {
            TBAccountAnalyticsHelper::LogLoginSignUpStart("OneClick");
            return Go<TBAccountFlowStepOneClickLogin>();
        }
        if (manager->IsAllowedToFetchOneClickLoginPhoneInfo()) {
            manager->SetIsAllowedToFetchOneClickLoginPhoneInfo(false);
            return Go<TBAccountFlowStepGetOneClickLoginPhoneInfo>();
        }
    }
    TBAccountAnalyticsHelper::LogLoginSignUpStart("Mobile");
    Go<TBAccountFlowStepMobileAuthentication>();
}

void TBAccountFlowChina::StepLandingPage_OnComplete(int) {
    if (UserLoggedIn()) return Go<TBAccountFlowStepAccountSettings>();
    if (TBAccountHelper::ForceSkipWelcomePageChina) return GetNextStepOnTryOpenMobileLoginPage();
    Go<TBAccountFlowStepWelcome>();
}

void TBAccountFlowChina::TBAccountUIPanelWelcome_OnComplete(int status) {
    using St = TBAccountFlowStepWelcome::Status;
    switch (As<St>(status)) {
        case St::BtnLogInSignUpClicked: return GetNextStepOnTryOpenMobileLoginPage();
        case St::BtnSkipClicked: return Go<TBAccountFlowStepLandingPage>();
        case St::BtnThirdPartyAccountClicked: return Go<TBAccountFlowStepThirdPartyAccountLogin>();
        default: return MoveToStep(nullptr);
    }
}

void TBAccountFlowChina::StepLoginWithEmail_OnComplete(int status) {
    using St = TBAccountFlowStepLoginWithEmail::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("Login");
            return Go<TBAccountFlowStepLandingPage>();
        case St::LoginSuccess: return MoveToStep(GetNextStepOnLoginComplete());
        case St::BtnCreateAccountClicked: return Go<TBAccountFlowStepSignUpWithEmail>();
        case St::BtnForgotPasswordClicked: return Go<TBAccountFlowStepForgotPassword>();
        case St::LoginWithMobileNumber: return GetNextStepOnTryOpenMobileLoginPage();
    }
}

void TBAccountFlowChina::StepAccountSettings_OnComplete(int status) {
    using St = TBAccountFlowStepAccountSettings::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
        case St::BtnLogoutClicked: return Go<TBAccountFlowStepLandingPage>();
        case St::BtnEditProfileClicked:
        case St::BtnAddProfileClicked: return Go<TBAccountFlowStepProfile>();
        case St::BtnEditAccountClicked: return Go<TBAccountFlowStepEditAccount>();
    }
}

void TBAccountFlowChina::StepThirdPartyLogin_OnComplete(int status) {
    using St = ThirdParty::ThirdPartyAccountLoginStatus;
    switch (As<St>(status)) {
        case St::Completed: return MoveToStep(GetNextStepOnLoginComplete());
        case St::RequiresTBAccount: return Go<TBAccountFlowStepThirdPartyLoginBind>();
        default: return Go<TBAccountFlowStepMobileAuthentication>();
    }
}

void TBAccountFlowChina::TBAccountFlowStepMobileAuthentication_OnComplete(int status) {
    using St = TBAccountFlowStepMobileAuthentication::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("Mobile");
            if (TBAccountHelper::ForceSkipWelcomePageChina) return Go<TBAccountFlowStepLandingPage>();
            return Go<TBAccountFlowStepWelcome>();
        case St::OnAccountLoggedIn: return MoveToStep(GetNextStepOnLoginComplete());
        case St::OnNewAccountCreated: return MoveToStep(GetNextStepOnRegistration(true));
        case St::OverseaLogin: return Go<TBAccountFlowStepLoginWithEmail>();
        case St::ThirdPartyAccountLogin: return Go<TBAccountFlowStepThirdPartyAccountLogin>();
        case St::OneClickLogin: return Go<TBAccountFlowStepOneClickLogin>();
    }
}

void TBAccountFlowChina::TBAccountFlowStepThirdPartyLoginBind_OnComplete(int status) {
    using St = TBAccountFlowStepThirdPartyLoginBind::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked: return Go<TBAccountFlowStepMobileAuthentication>();
        case St::OnAccountLoggedIn: return MoveToStep(GetNextStepOnLoginComplete());
        case St::OnNewAccountCreated: return MoveToStep(GetNextStepOnRegistration(true));
    }
}

void TBAccountFlowChina::TBAccountFlowStepOneClickLogin_OnComplete(int status) {
    using St = TBAccountFlowStepOneClickLogin::Status;
    switch (As<St>(status)) {
        case St::OnNewAccountCreated: return MoveToStep(GetNextStepOnRegistration(true));
        case St::OnAccountLoggedIn: return MoveToStep(GetNextStepOnLoginComplete());
        case St::DifferentLoginMethod:
            TBAccountAnalyticsHelper::LogAccountUIButtonClick("PhoneLogin", "OneClick", TBAccountHelper::LoginStartPointFrom);
            return Go<TBAccountFlowStepMobileAuthentication>();
        case St::Close:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("OneClick");
            return Go<TBAccountFlowStepLandingPage>();
    }
}

void TBAccountFlowChina::TBAccountFlowStepGetOneClickLoginPhoneInfo_OnComplete(int status) {
    const bool success = As<TBAccountFlowStepGetOneClickLoginPhoneInfo::Status>(status) == TBAccountFlowStepGetOneClickLoginPhoneInfo::Status::Success;
    auto& sdk = UDC::TBUDC::Instance();
    TBAccountAnalyticsHelper::LogAccountGetOneClickInfoUDCRequest(success, sdk.FetchOneClickLoginPhoneInfoErrorCode(),
                                                                  sdk.FetchOneClickLoginPhoneInfoErrorMessage(), TBAccountHelper::LoginStartPointFrom);
    TBAccountAnalyticsHelper::LogAccountGetOneClickInfoResult(success, sdk.FetchOneClickLoginPhoneInfoErrorCode(),
                                                              sdk.FetchOneClickLoginPhoneInfoErrorMessage(), 1, TBAccountHelper::LoginStartPointFrom);
    if (success) {
        TBAccountAnalyticsHelper::LogLoginSignUpStart("OneClick");
        return Go<TBAccountFlowStepOneClickLogin>();
    }
    TBAccountAnalyticsHelper::LogLoginSignUpStart("Mobile");
    Go<TBAccountFlowStepMobileAuthentication>();
}

// Global.

void TBAccountFlowGlobal::HandleOnFlowSpecificInitialize() {
    RegisterStep<TBAccountFlowStepMobileSignInOversea>([this](int s) { StepMobileSignInOversea_OnComplete(s); });
    TBAccountLogger::Log(ClassName, "Initialized Global flow");
}

void TBAccountFlowGlobal::Start() {
    TBAccountLogger::Log(ClassName, "Starting Global flow");
    if (FlowManagerOnline() && AccountInformation().enableWelcomeScreenOnStartForGlobal && !UserLoggedIn() &&
        TBAccountHelper::IsFirstRunOrUpdate()) {
        TBAccountHelper::SaveCurrentAppVersion();
        SplashScreenStartPoints();
        return MoveToStep<TBAccountFlowStepWelcome>();
    }
    MoveToStep<TBAccountFlowStepLandingPage>();
}

void TBAccountFlowGlobal::StepLandingPage_OnComplete(int) {
    if (UserLoggedIn()) return Go<TBAccountFlowStepAccountSettings>();
    if (TBAccountHelper::ForceSkipWelcomePageGlobal) {
        TBAccountAnalyticsHelper::LogLoginSignUpStart("Create");
        TBAccountAnalyticsHelper::LogAccountUIOpen();
        return Go<TBAccountFlowStepLoginWithEmail>();
    }
    Go<TBAccountFlowStepWelcome>();
}

void TBAccountFlowGlobal::TBAccountUIPanelWelcome_OnComplete(int status) {
    using St = TBAccountFlowStepWelcome::Status;
    switch (As<St>(status)) {
        case St::BtnSignUpClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpStart("Create");
            return Go<TBAccountFlowStepSignUpWithEmail>();
        case St::BtnLogInClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpStart("Login");
            TBAccountAnalyticsHelper::LogAccountUIOpen();
            return Go<TBAccountFlowStepLoginWithEmail>();
        case St::BtnSkipClicked: return Go<TBAccountFlowStepLandingPage>();
        case St::BtnThirdPartyAccountClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpStart("Binding_Phone_Page");
            return Go<TBAccountFlowStepThirdPartyAccountLogin>();
        default: return MoveToStep(nullptr);
    }
}

void TBAccountFlowGlobal::StepLoginWithEmail_OnComplete(int status) {
    using St = TBAccountFlowStepLoginWithEmail::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("Login");
            if (TBAccountHelper::ForceSkipWelcomePageGlobal) return Go<TBAccountFlowStepLandingPage>();
            return Go<TBAccountFlowStepWelcome>();
        case St::LoginSuccess: return MoveToStep(GetNextStepOnLoginComplete());
        case St::BtnCreateAccountClicked: return Go<TBAccountFlowStepSignUpWithEmail>();
        case St::BtnForgotPasswordClicked: return Go<TBAccountFlowStepForgotPassword>();
        case St::LoginWithMobileNumber: return Go<TBAccountFlowStepMobileSignInOversea>();
    }
}

void TBAccountFlowGlobal::StepAccountSettings_OnComplete(int status) {
    using St = TBAccountFlowStepAccountSettings::Status;
    switch (As<St>(status)) {
        case St::BtnCloseClicked: return Go<TBAccountFlowStepLandingPage>();
        case St::BtnLogoutClicked: return MoveToStep<TBAccountFlowStepWelcome>();
        case St::BtnEditProfileClicked:
        case St::BtnAddProfileClicked: return Go<TBAccountFlowStepProfile>();
        case St::BtnEditAccountClicked: return Go<TBAccountFlowStepEditAccount>();
    }
}

void TBAccountFlowGlobal::StepThirdPartyLogin_OnComplete(int status) {
    using St = ThirdParty::ThirdPartyAccountLoginStatus;
    switch (As<St>(status)) {
        case St::Completed: return MoveToStep(GetNextStepOnLoginComplete());
        // Global has no phone binding: the outside account without an account goes back to the welcome page.
        case St::RequiresTBAccount:
        case St::Canceled:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("Binding_Phone_Page");
            return Go<TBAccountFlowStepWelcome>();
        case St::Suspended:
            TBAccountAnalyticsHelper::LogLoginSignUpQuit("TBAccount_ban_page");
            return Go<TBAccountFlowStepWelcome>();
    }
}

void TBAccountFlowGlobal::StepMobileSignInOversea_OnComplete(int status) {
    using St = TBAccountFlowStepMobileSignInOversea::Status;
    switch (As<St>(status)) {
        case St::SignIn: return MoveToStep(GetNextStepOnLoginComplete());
        case St::ForgotPassword: return Go<TBAccountFlowStepForgotPassword>();
        case St::EmailLogin: return Go<TBAccountFlowStepLoginWithEmail>();
    }
}

}  // namespace TB::Account::Core::Flow
