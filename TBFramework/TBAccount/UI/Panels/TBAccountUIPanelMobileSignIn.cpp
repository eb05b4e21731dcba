#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"

#include <memory>

#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountChinaAuthenticationAgreementPopup.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"

namespace TB::Account::UI {

// ---- sign-in base --------------------------------------------------------------------------

void TbAccountUIPanelMobileSignInBase::Initialize() {
    TBAccountUIPanel::Initialize();
    _widgets = dynamic_cast<TbAccountUIPanelMobileSignInBaseOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    IsLandscape = Base::TBBaseOrientationController::Instance().IsLandscape();
    if (!w) return;
    if (auto* code = w->BtnSMSCode.get()) {
        code->Initialize();
        code->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { HandleOnClickSMSCodeButton(); }));
    }
    if (auto* login = w->BtnLoginSignUp.get())
        login->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { HandleOnClickLoginSignUpButton(); }));
    if (auto* c = w->MobileNumberInputFieldController.get()) c->Initialize(PanelCanvas());
    if (auto* c = w->SmsCodeInputFieldController.get()) c->Initialize(PanelCanvas());
    _numberEnded = engine::Delegate<void()>(this, [this] {
        UpdateButtons();
        OnEndEditMobileNumber.Invoke();
    });
    _numberValid = engine::Delegate<void()>(this, [this] { UpdateButtons(); });
    _codeEnded = engine::Delegate<void()>(this, [this] {
        UpdateButtons();
        OnEndEditSmsCode.Invoke();
    });
    _codeValid = engine::Delegate<void()>(this, [this] { UpdateButtons(); });
}

void TbAccountUIPanelMobileSignInBase::HandleOnPanelOpened() {
    auto* w = _widgets.get();
    if (!w) return;
    if (auto* c = w->MobileNumberInputFieldController.get()) {
        c->RegisterCallbacks();
        c->OnEndEdit.Add(_numberEnded);
        c->OnInputValidChanged.Add(_numberValid);
    }
    if (auto* c = w->SmsCodeInputFieldController.get()) {
        c->ClearAllText();
        c->RegisterCallbacks();
        c->OnEndEdit.Add(_codeEnded);
        c->OnInputValidChanged.Add(_codeValid);
    }
    UpdateButtons();
}

void TbAccountUIPanelMobileSignInBase::HandleOnPanelClosed() {
    auto* w = _widgets.get();
    if (!w) return;
    if (auto* c = w->MobileNumberInputFieldController.get()) {
        c->Dispose();
        c->OnEndEdit.Remove(_numberEnded);
        c->OnInputValidChanged.Remove(_numberValid);
    }
    if (auto* c = w->SmsCodeInputFieldController.get()) {
        c->Dispose();
        c->OnEndEdit.Remove(_codeEnded);
        c->OnInputValidChanged.Remove(_codeValid);
    }
}

void TbAccountUIPanelMobileSignInBase::UpdateButtons() {
    auto* w = _widgets.get();
    if (!w) return;
    // The number's own validity (a dial code and four digits), as typed: the button follows each keystroke.
    const auto* number = w->MobileNumberInputFieldController.get();
    if (auto* code = w->BtnSMSCode.get()) code->TryToggleInteractable(number && number->IsMobileNumberInputValid());
    if (auto* login = w->BtnLoginSignUp.get()) login->SetInteractable(IsInputValid());
}

std::string TbAccountUIPanelMobileSignInBase::MobileNumber() const {
    const auto* w = _widgets.get();
    return w && w->MobileNumberInputFieldController ? w->MobileNumberInputFieldController->MobileNumber() : std::string();
}

std::string TbAccountUIPanelMobileSignInBase::DialCode() const {
    const auto* w = _widgets.get();
    return w && w->MobileNumberInputFieldController ? w->MobileNumberInputFieldController->DialCode() : std::string();
}

void TbAccountUIPanelMobileSignInBase::SetupErrorPopup(const std::string& info, const std::string& errorCode) {
    if (auto* w = _widgets.get(); w && w->ErrorPopupComponent) w->ErrorPopupComponent->Show(info, errorCode);
}

void TbAccountUIPanelMobileSignInBase::ShowAuthenticationAgreementPopup(const std::string&, const std::string&) {
    using Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup;
    const auto handler = engine::Bind(this, &TbAccountUIPanelMobileSignInBase::HandleOnAgreementPopupClosed);
    TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Remove(handler);
    TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Add(handler);
    TBAccountChinaAuthenticationAgreementPopup::ShowMobileAgreement();
}

void TbAccountUIPanelMobileSignInBase::HandleOnAgreementPopupClosed(bool accepted) {
    Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Remove(
        engine::Bind(this, &TbAccountUIPanelMobileSignInBase::HandleOnAgreementPopupClosed));
    OnAuthenticationAgreementStatusChanged.Invoke(accepted);
}

void TbAccountUIPanelMobileSignInBase::ClearSMSCodeText() {
    if (auto* w = _widgets.get(); w && w->SmsCodeInputFieldController) w->SmsCodeInputFieldController->ClearAllText();
}

void TbAccountUIPanelMobileSignInBase::HandleOnClickLoginSignUpButton() {
    const auto* w = _widgets.get();
    const std::string code = w && w->SmsCodeInputFieldController ? w->SmsCodeInputFieldController->GetText() : std::string();
    OnGetMobileNumberAndValidationCode.Invoke(MobileNumber(), DialCode(), code);
}

void TbAccountUIPanelMobileSignInBase::HandleOnClickSMSCodeButton() {
    if (auto* w = _widgets.get(); w && w->BtnSMSCode) w->BtnSMSCode->StartRetryCountdown();
    OnRequestSMSValidationCode.Invoke(MobileNumber(), DialCode());
}

// ---- third-party login bind ----------------------------------------------------------------

void TBAccountUIPanelMobileThirdPartyLoginBind::Initialize() {
    TbAccountUIPanelMobileSignInBase::Initialize();
    _bindWidgets = dynamic_cast<TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent*>(OrientationUiComponent());
    auto* w = _bindWidgets.get();
    if (!w) return;
    if (auto* close = w->BtnClose.get()) close->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { OnClosePanel.Invoke(); }));
    if (auto* toggle = w->ToggleAgreement.get()) {
        toggle->Initialize();
        engine::Ref<TBAccountUIPanelMobileThirdPartyLoginBind> self(this);
        toggle->AddOnValueChangedListener([self](bool on) {
            auto* panel = self.get();
            if (!panel) return;
            panel->_isToSAccepted = on;
            panel->OnAgreementCheckBoxClicked.Invoke(on);
            panel->UpdateButtons();
        });
    }
    if (auto* links = w->BtnAgreement.get())
        links->OnLinkClicked.Add(engine::Delegate<void(std::string)>(this, [this](std::string id) {
            if (id == TOSTextID) OnTermsOfServiceClicked.Invoke();
            else if (id == PrivacyPolicyTextID) OnPrivacyPolicyClicked.Invoke();
            else if (id == ChildProtectionTextID) OnChildProtectionClicked.Invoke();
        }));
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, [this] { OnClosePanel.Invoke(); }));
}

bool TbAccountUIPanelMobileSignInBase::BothEntriesValid() const {
    const auto* w = _widgets.get();
    return w && w->MobileNumberInputFieldController && w->SmsCodeInputFieldController &&
           w->MobileNumberInputFieldController->IsMobileNumberInputValid() && w->SmsCodeInputFieldController->IsInputValid();
}

void TBAccountUIPanelMobileThirdPartyLoginBind::HandleOnPanelOpened() {
    TbAccountUIPanelMobileSignInBase::HandleOnPanelOpened();
    if (auto* w = _bindWidgets.get(); w && w->BtnAgreement) w->BtnAgreement->ReEnable();
}

bool TBAccountUIPanelMobileThirdPartyLoginBind::IsInputValid() const { return BothEntriesValid(); }

void TBAccountUIPanelMobileThirdPartyLoginBind::SetToSAgreementToggle(bool accepted) {
    _isToSAccepted = accepted;
    if (auto* w = _bindWidgets.get()) w->SetAgreementToggle(accepted);
}

void TBAccountUIPanelMobileThirdPartyLoginBind::HandleOnClickLoginSignUpButton() {
    if (auto* w = _bindWidgets.get(); w && w->ToggleAgreement) w->ToggleAgreement->ForceToggleUncheckedMarks(!_isToSAccepted);
    TbAccountUIPanelMobileSignInBase::HandleOnClickLoginSignUpButton();
}

// ---- mobile authentication -----------------------------------------------------------------

void TBAccountUIPanelMobileAuthentication::Initialize() {
    TBAccountUIPanelMobileThirdPartyLoginBind::Initialize();
    _authWidgets = dynamic_cast<TBAccountUIPanelMobileAuthenticationOrientationComponent*>(OrientationUiComponent());
    auto* w = _authWidgets.get();
    if (!w) return;
    w->DisableOverseasButton();
    w->DisableOneClickLoginButton();
    auto on = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, std::move(action)));
    };
    on(w->BtnOverseasLoginSignUp.get(), [this] { OnOverseasLoginSignUp.Invoke(); });
    on(w->BtnOneClickLogin.get(), [this] { OnOneClickLogin.Invoke(); });
    on(w->BtnXiaomiLogin.get(), [this] { OnBtnThirdPartyClicked.Invoke("Xiaomi"); });
    on(w->BtnHuaweiLogin.get(), [this] { OnBtnThirdPartyClicked.Invoke("Huawei"); });
    w->TryInitializeMultiInputFieldSupport();
}

void TBAccountUIPanelMobileAuthentication::SetupUIBaseOnBackendData(const std::string& buttonText) {
    auto* w = _authWidgets.get();
    if (!w) return;
    if (buttonText.find_first_not_of(" \t\r\n") == std::string::npos) return w->DisableOverseasButton();
    w->EnableOverseasButton();
    w->SetOverseasButtonText(buttonText);
}

void TBAccountUIPanelMobileAuthentication::SetUpThirdPartyProviderIds(const std::optional<std::vector<std::string>>& ids) {
    auto* w = _authWidgets.get();
    if (!w) return;
    if (!ids) {
        Core::TBAccountLogger::LogError(ClassName, "ThirdPartyProviderIds is null!!");
        return w->ToggleThirdPartyButtonGroup(false);
    }
    bool any = false;
    for (const auto& id : *ids) {
        if (id == "Huawei") {
            w->EnableHuaweiLoginButton();
            any = true;
        } else if (id == "Xiaomi") {
            w->EnableXiaomiLoginButton();
            any = true;
        }
    }
    w->ToggleThirdPartyButtonGroup(any);
}

void TBAccountUIPanelMobileAuthentication::SetAgreementToggle(bool accepted) {
    if (auto* w = _authWidgets.get()) w->SetAgreementToggle(accepted);
}

void TBAccountUIPanelMobileAuthentication::EnableOneClickLoginButton() {
    if (auto* w = _authWidgets.get()) w->EnableOneClickLoginButton();
}

void TBAccountUIPanelMobileAuthenticationMicro::HandleOnClickLoginSignUpButton() {
    if (auto* w = AuthenticationWidgets()) w->TryHideNativeKeyboard();
    TBAccountUIPanelMobileAuthentication::HandleOnClickLoginSignUpButton();
}

// ---- outside mainland China ----------------------------------------------------------------

void TBAccountUIPanelMobileSignInOversea::Initialize() {
    TbAccountUIPanelMobileSignInBase::Initialize();
    auto* w = dynamic_cast<TBAccountUIPanelMobileSignInOverseaOrientationComponent*>(OrientationUiComponent());
    if (!w) return;
    if (auto* email = w->BtnEmailLogin.get())
        email->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { OnBtnEmailLoginClick.Invoke(); }));
    // Whichever link of the text is tapped.
    if (auto* forget = w->BtnForgetPassword.get())
        forget->OnLinkClicked.Add(engine::Delegate<void(std::string)>(this, [this](std::string) { OnBtnForgetPasswordClick.Invoke(); }));
}

bool TBAccountUIPanelMobileSignInOversea::IsInputValid() const { return BothEntriesValid(); }

void TBAccountUIPanelMobileSignInOversea::HandleOnClickSMSCodeButton() {
    OnRequestSMSValidationCode.Invoke(MobileNumber(), DialCode());
}

void TBAccountUIPanelMobileSignInOversea::StartRetryCountdown() {
    if (auto* w = OrientationComponent(); w && w->BtnSMSCode) w->BtnSMSCode->StartRetryCountdown();
}

}  // namespace TB::Account::UI
