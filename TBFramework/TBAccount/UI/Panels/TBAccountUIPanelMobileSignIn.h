#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"
#include "TBFramework/TBAccount/UI/TBAccountToggle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "TBFramework/TBAccount/UI/TBAccountUIMultiInputFieldSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

class TbAccountUIPanelMobileSignInBaseOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<TBAccountAuthenticationSMSCodeButton> BtnSMSCode;
    engine::Ref<engine::ui::Button> BtnLoginSignUp;
    engine::Ref<TBAccountUIErrorPopupComponent> ErrorPopupComponent;
    engine::Ref<TBAccountUIInputFieldControllerMobileNumber> MobileNumberInputFieldController;
    engine::Ref<TBAccountUIInputFieldControllerLengthValidation> SmsCodeInputFieldController;
};

class TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent : public TbAccountUIPanelMobileSignInBaseOrientationComponent {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<Base::UIClickableText> BtnAgreement;
    engine::Ref<TBAccountToggle> ToggleAgreement;
    void SetAgreementToggle(bool on) {
        if (auto* toggle = ToggleAgreement.get()) toggle->SetIsOn(on);
    }
};

class TBAccountUIPanelMobileSignInOverseaOrientationComponent : public TbAccountUIPanelMobileSignInBaseOrientationComponent {
public:
    engine::Ref<Base::UIClickableText> BtnForgetPassword;
    engine::Ref<engine::ui::Button> BtnEmailLogin;
};

// Every widget may be missing from a template: an operation on a missing one does nothing.
class TBAccountUIPanelMobileAuthenticationOrientationComponent : public TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent {
public:
    engine::Ref<engine::GameObject> ThirdPartyButtonGroup;
    engine::Ref<engine::ui::Button> BtnXiaomiLogin, BtnHuaweiLogin, BtnWechatLogin;
    engine::Ref<engine::ui::Button> BtnOverseasLoginSignUp;
    engine::Ref<engine::ui::Text> BtnOverseasLoginSignUpText;
    engine::Ref<engine::ui::Button> BtnOneClickLogin;
    engine::Ref<engine::ui::Text> BtnOneClickLoginText;
    engine::Ref<TBAccountUIMultiInputFieldSupport> MultiInputFieldSupport;

    void EnableHuaweiLoginButton() { Show(BtnHuaweiLogin, true); }
    void EnableXiaomiLoginButton() { Show(BtnXiaomiLogin, true); }
    void EnableWeChatLoginButton() { Show(BtnWechatLogin, true); }
    void EnableOverseasButton() { Show(BtnOverseasLoginSignUp, true); }
    void DisableOverseasButton() { Show(BtnOverseasLoginSignUp, false); }
    void EnableOneClickLoginButton() { Show(BtnOneClickLogin, true); }
    void DisableOneClickLoginButton() { Show(BtnOneClickLogin, false); }
    void SetOverseasButtonText(const std::string& text) {
        if (auto* label = BtnOverseasLoginSignUpText.get()) label->SetText(text);
    }
    void SetOneClickLoginButtonText(const std::string& text) {
        if (auto* label = BtnOneClickLoginText.get()) label->SetText(text);
    }
    void ToggleThirdPartyButtonGroup(bool show) {
        if (auto* group = ThirdPartyButtonGroup.get()) group->SetActive(show);
    }
    void TryInitializeMultiInputFieldSupport() {
        if (auto* support = MultiInputFieldSupport.get()) support->Initialize();
    }
    void TryHideNativeKeyboard() {
        if (auto* support = MultiInputFieldSupport.get(); support && support->IsInitialized()) support->TryDeactivateNativeInputField();
    }

private:
    static void Show(const engine::Ref<engine::ui::Button>& button, bool on) {
        if (auto* b = button.get()) b->gameObject()->SetActive(on);
    }
};

// The shared core of the mobile sign-in screens: a number with its dial code, an SMS code, a
// code button with its retry count-down, a login button usable once both entries are valid, and
// the inline error box. It raises events; the account flow decides.
class TbAccountUIPanelMobileSignInBase : public TBAccountUIPanel {
public:
    engine::Event<std::string, std::string> OnRequestSMSValidationCode;
    engine::Event<std::string, std::string, std::string> OnGetMobileNumberAndValidationCode;
    engine::Event<bool> OnAuthenticationAgreementStatusChanged;
    engine::Event<> OnEndEditMobileNumber;
    engine::Event<> OnEndEditSmsCode;

    bool IsLandscape = false;

    void SetupErrorPopup(const std::string& info, const std::string& errorCode);
    // The China mobile-login agreement with its links; its answer comes back as
    // OnAuthenticationAgreementStatusChanged. The texts are not used.
    void ShowAuthenticationAgreementPopup(const std::string& info, const std::string& errorCode);
    void ClearSMSCodeText();
    virtual void HandleOnClickLoginSignUpButton();
    virtual void HandleOnClickSMSCodeButton();
    virtual bool IsInputValid() const = 0;
    TbAccountUIPanelMobileSignInBaseOrientationComponent* OrientationComponent() const { return _widgets.get(); }
    std::string MobileNumber() const;
    std::string DialCode() const;

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;
    void UpdateButtons();
    // The number and the code each valid by their own rule.
    bool BothEntriesValid() const;

private:
    void HandleOnAgreementPopupClosed(bool accepted);
    engine::Ref<TbAccountUIPanelMobileSignInBaseOrientationComponent> _widgets;
    engine::Delegate<void()> _numberEnded, _numberValid, _codeEnded, _codeValid;
};

class TBAccountUIPanelMobileThirdPartyLoginBind : public TbAccountUIPanelMobileSignInBase {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelMobileThirdPartyLoginBind";
    static constexpr const char* TOSTextID = "\"tos\"";
    static constexpr const char* PrivacyPolicyTextID = "\"pp\"";
    static constexpr const char* ChildProtectionTextID = "\"childrenprotection\"";

    engine::Event<> OnClosePanel;
    engine::Event<> OnTermsOfServiceClicked;
    engine::Event<> OnPrivacyPolicyClicked;
    engine::Event<> OnChildProtectionClicked;
    engine::Event<bool> OnAgreementCheckBoxClicked;

    bool IsToSAccepted() const { return _isToSAccepted; }
    void SetToSAgreementToggle(bool accepted);
    bool IsInputValid() const override;
    void HandleOnClickLoginSignUpButton() override;

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent* BindWidgets() const { return _bindWidgets.get(); }

private:
    engine::Ref<TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent> _bindWidgets;
    bool _isToSAccepted = false;
};

class TBAccountUIPanelMobileAuthentication : public TBAccountUIPanelMobileThirdPartyLoginBind {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelMobileAuthentication";

    engine::Event<std::string> OnBtnThirdPartyClicked;
    engine::Event<> OnOverseasLoginSignUp;
    engine::Event<> OnOneClickLogin;

    void SetupUIBaseOnBackendData(const std::string& buttonText);
    // None: no list at all (logged).
    void SetUpThirdPartyProviderIds(const std::optional<std::vector<std::string>>& ids);
    void SetAgreementToggle(bool accepted);
    void EnableOneClickLoginButton();
    void PutInputBlocker() { IsReceivingInputBlocked = true; }
    void RemoveInputBlocker() { IsReceivingInputBlocked = false; }
    TBAccountUIPanelMobileAuthenticationOrientationComponent* AuthenticationWidgets() const { return _authWidgets.get(); }

protected:
    void Initialize() override;

private:
    engine::Ref<TBAccountUIPanelMobileAuthenticationOrientationComponent> _authWidgets;
};

// The compact layout: it closes the on-screen keyboard before it reports a login.
class TBAccountUIPanelMobileAuthenticationMicro : public TBAccountUIPanelMobileAuthentication {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelMobileAuthenticationMicro";
    void HandleOnClickLoginSignUpButton() override;
};

// A login with a number of any country: no terms, no close button and no back key; the code
// button's count-down waits for the flow, which starts it once the number has an account.
class TBAccountUIPanelMobileSignInOversea : public TbAccountUIPanelMobileSignInBase {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelMobileSignInOversea";

    engine::Event<> OnBtnEmailLoginClick;
    engine::Event<> OnBtnForgetPasswordClick;

    void StartRetryCountdown();
    bool IsInputValid() const override;
    void HandleOnClickSMSCodeButton() override;

protected:
    void Initialize() override;
};

}  // namespace TB::Account::UI

namespace TB::Account::UI {
class TBAccountPanelView;
// The views that open these panels for the flow's steps, and the templates.
std::shared_ptr<TBAccountPanelView> MakeMobileAuthenticationView(bool micro);
std::shared_ptr<TBAccountPanelView> MakeMobileThirdPartyLoginBindView();
std::shared_ptr<TBAccountPanelView> MakeMobileSignInOverseaView();
void RegisterMobileSignInTemplates();
}  // namespace TB::Account::UI
