#pragma once

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

namespace TB::Account::Core::Flow {

// The steps and transitions China and Global share: every move between account pages is decided
// here, in the handler of the step that finished. Each region registers its own steps first and
// overrides the five handlers whose moves differ.
class TBAccountFlowBase : public TBAccountFlow {
public:
    static constexpr const char* ClassName = "TBAccountFlowBase";
    // True when the process starts; the China flow's first start clears it.
    static bool& IsFirstRun();

    void Initialize() override;

protected:
    virtual void HandleOnFlowSpecificInitialize() = 0;
    virtual void StepLandingPage_OnComplete(int status);
    virtual void TBAccountUIPanelWelcome_OnComplete(int status);
    virtual void StepLoginWithEmail_OnComplete(int status);
    virtual void StepAccountSettings_OnComplete(int status);
    virtual void StepThirdPartyLogin_OnComplete(int status);

    // Account settings after a login from account settings or an opening from the parents'
    // center; the landing step (which closes the module) otherwise.
    TBAccountFlowStep* GetNextStepOnLoginComplete();
    // After a new phone account (`mobile`) or a new e-mail account: the profile step when the
    // configuration asks for it, else as after a login.
    TBAccountFlowStep* GetNextStepOnRegistration(bool mobile);
    template <class T>
    void Go() {
        MoveToStep(GetStep<T>());
    }

private:
    void StepAccountNonSkippable_OnComplete(int status);
    void TBAccountFlowStepProfile_OnComplete(int status);
    void StepSignUpWithEmail_OnComplete(int status);
    void StepForgotPassword_OnComplete(int status);
    void StepEditAccount_OnComplete(int status);
    void StepUpdateEmail_OnComplete(int status);
    void StepDeleteAccount_OnComplete(int status);
    void StepThirdPartyBinding_OnComplete(int status);
    void StepAccountUnbindingRequest_OnComplete(int status);
    void RegisterBindingSteps();
};

// Phone-number accounts: SMS code, one-click login, an outside account's login with phone binding.
class TBAccountFlowChina : public TBAccountFlowBase {
public:
    static constexpr const char* ClassName = "TBAccountFlowChina";
    void Start() override;

protected:
    void HandleOnFlowSpecificInitialize() override;
    void StepLandingPage_OnComplete(int status) override;
    void TBAccountUIPanelWelcome_OnComplete(int status) override;
    void StepLoginWithEmail_OnComplete(int status) override;
    void StepAccountSettings_OnComplete(int status) override;
    void StepThirdPartyLogin_OnComplete(int status) override;

private:
    void GetNextStepOnTryOpenMobileLoginPage();
    void TBAccountFlowStepMobileAuthentication_OnComplete(int status);
    void TBAccountFlowStepThirdPartyLoginBind_OnComplete(int status);
    void TBAccountFlowStepOneClickLogin_OnComplete(int status);
    void TBAccountFlowStepGetOneClickLoginPhoneInfo_OnComplete(int status);
};

// E-mail accounts and the overseas mobile sign-in.
class TBAccountFlowGlobal : public TBAccountFlowBase {
public:
    static constexpr const char* ClassName = "TBAccountFlowGlobal";
    void Start() override;

protected:
    void HandleOnFlowSpecificInitialize() override;
    void StepLandingPage_OnComplete(int status) override;
    void TBAccountUIPanelWelcome_OnComplete(int status) override;
    void StepLoginWithEmail_OnComplete(int status) override;
    void StepAccountSettings_OnComplete(int status) override;
    void StepThirdPartyLogin_OnComplete(int status) override;

private:
    void StepMobileSignInOversea_OnComplete(int status);
};

}  // namespace TB::Account::Core::Flow
