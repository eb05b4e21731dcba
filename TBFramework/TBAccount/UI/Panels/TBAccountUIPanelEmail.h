#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/UI/TBAccountToggle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace TB::Account::UI {

class TBAccountPanelView;

class TBAccountUIPanelLoginEmailOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Button> btnHome, btnForgotPassword, btnSignIn, btnCreateNewAccount, BtnMobileLogin;
    engine::Ref<engine::ui::Toggle> ShowPasswordInputToggle;
    engine::Ref<TBAccountUIInputFieldControllerEmail> emailInputFieldController;
    engine::Ref<TBAccountUIInputFieldController> passwordInputFieldController;
    engine::Ref<TBAccountUIErrorPopupComponent> errorPopupComponent;
};

// Login with an e-mail address and a password. The sign-in button is usable while the address is
// valid and a password is typed; the back key acts as the home button, shown or not.
class TBAccountUIPanelSignInEmail : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelSignInEmail";

    engine::Event<> OnBtnCloseClicked, OnBtnForgotPasswordClicked, OnBtnCreateAccountClicked, OnBtnPhoneNumberLoginClicked;
    engine::Event<std::string, std::string> OnBtnLoginClicked;
    engine::Event<> OnEndEditPassword, OnEndEditEmail;

    TBAccountUIErrorPopupComponent* ErrorMessagePopup() const { return _errorPopup.get(); }
    TBAccountUIPanelLoginEmailOrientationComponent* OrientationComponent() const { return _widgets.get(); }

    // Blank: the outside-mainland (mobile) button hides; else it shows with the text.
    void SetupUIBaseOnBackendData(const std::string& overseaButtonText);
    void SetCreateAccountText(const std::string& text);
    void HideHomeButton() { ShowHomeButton(false); }
    void ShowHomeButton() { ShowHomeButton(true); }
    void UpdateLogInButtonStatus();

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;

private:
    void ShowHomeButton(bool show);
    void Clicked(const char* what);

    engine::Ref<TBAccountUIPanelLoginEmailOrientationComponent> _widgets;
    engine::Ref<TBAccountUIErrorPopupComponent> _errorPopup;
};

class TBAccountUIPanelSignUpEmailOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Button> BtnClose, BtnNext;
    engine::Ref<engine::ui::Toggle> NewsletterToggle, ShowPasswordInputToggle;
    engine::Ref<TBAccountToggle> AcceptToSInputToggle;
    engine::Ref<Base::UIClickableText> BtnSignIn, BtnAgreement;
    engine::Ref<TBAccountUIInputFieldControllerEmail> EmailInputFieldController;
    engine::Ref<TBAccountUIInputFieldController> PasswordInputFieldController;
    engine::Ref<TBAccountUIErrorPopupComponent> ErrorPopupComponent;
};

// A new e-mail account: address, password, the newsletter and the terms. Continue is usable
// while the address is valid and a password is typed, re-evaluated as either is typed or left.
class TBAccountUIPanelSignUpEmail : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelSignUpEmail";
    static constexpr const char* TOSTextID = "\"tos\"";

    engine::Event<> OnBtnCloseClicked, OnBtnSignInClicked, OnBtnTermsOfServiceClicked, OnBtnPrivacyPolicyClicked;
    engine::Event<std::string, std::string, bool> OnBtnContinueClicked;
    engine::Event<bool> OnAgreementCheckBoxClicked;
    engine::Event<> OnEndEditPassword, OnEndEditEmail;

    bool IsToSAccepted = false;

    TBAccountUIErrorPopupComponent* ErrorPopup() const { return _errorPopup.get(); }
    TBAccountUIPanelSignUpEmailOrientationComponent* OrientationComponent() const { return _widgets.get(); }
    // Hidden, the terms count as accepted.
    void SetVisibilityOfTos(bool visible);
    void UpdateSignUpButtonStatus();
    // A link of the agreement sentence, by its id.
    void HandleAgreementLink(const std::string& id);

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;

private:
    void HandleContinue();

    engine::Ref<TBAccountUIPanelSignUpEmailOrientationComponent> _widgets;
    engine::Ref<TBAccountUIErrorPopupComponent> _errorPopup;
};

std::shared_ptr<TBAccountPanelView> MakeSignInEmailView();
std::shared_ptr<TBAccountPanelView> MakeSignUpEmailView();
void RegisterEmailTemplates();

}  // namespace TB::Account::UI
