#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

class TBAccountPanelView;

// The description both code panels show: the message (or, empty, the default SMS sentence)
// localised, with every "[MobileNumber]" replaced by the number as given.
std::string TBAccountValidationCodeDescription(const std::string& mobileNumber, const std::string& message);

class TBAccountUIPanelValidateMobileNumberCodeOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<TBAccountSMSCodeButton> BtnSMSCode;
    engine::Ref<engine::ui::Text> DescriptionText;
    engine::Ref<TBAccountUIInputFieldControllerNumberValidation> NumberValidationInputFieldController;
    engine::Ref<TBAccountUIErrorPopupComponent> ErrorPopupComponent;
};

// The SMS code that confirms a phone account's deletion, typed into a row of digit boxes: the
// code is reported as soon as every box holds a digit, with no button. Each opening starts the
// code button's 60-second retry count-down, as the flow asks for a code when it opens the panel.
class TBAccountUIPanelValidateMobileNumberCode : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelValidateMobileNumberCode";
    static constexpr const char* MobileNumberKey = "[MobileNumber]";

    engine::Event<> OnBtnCloseClicked;
    engine::Event<> OnBtnSendCodeClicked;
    engine::Event<std::string> OnCodeEntered;

    void SetMobileNumber(const std::string& mobileNumber, const std::string& message);
    void ClearAllText();
    TBAccountUIErrorPopupComponent* ErrorPopup() const { return _errorPopup.get(); }
    TBAccountUIPanelValidateMobileNumberCodeOrientationComponent* Widgets() const { return _widgets.get(); }

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;

private:
    void Resend();

    engine::Ref<TBAccountUIPanelValidateMobileNumberCodeOrientationComponent> _widgets;
    engine::Ref<TBAccountUIErrorPopupComponent> _errorPopup;
    engine::Delegate<void(std::string)> _codeFilled;
};

class TBAccountUIPanelValidateThirdPartyBindCodeOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Button> BtnClose;
    engine::Ref<TBAccountAuthenticationSMSCodeButton> BtnValidationCode;
    engine::Ref<engine::ui::Text> DescriptionText;
    engine::Ref<engine::ui::Button> BtnCheckValidationCode;
    engine::Ref<TBAccountUIInputFieldControllerLengthValidation> SMSValidationInputFieldController;
    engine::Ref<TBAccountUIErrorPopupComponent> ErrorPopupComponent;
};

// The SMS code that confirms the binding of a Huawei or Xiaomi account to the signed-in phone
// account, typed into one field and sent with the check button, which is usable while the field
// holds text. Its close button and the back key only close it; the flow hears of that through
// OnPanelHidden.
class TBAccountUIPanelValidateThirdPartyBindCode : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelValidateThirdPartyBindCode";
    static constexpr const char* MobileNumberKey = "[MobileNumber]";

    engine::Event<> OnBtnSendCodeClicked;
    engine::Event<> OnBtnCheckValidationCode;

    void SetMobileNumber(const std::string& mobileNumber, const std::string& message);
    void StartRetryCountdownWithCountdownTime(int seconds);
    std::string GetValidationCode() const;
    void ClearAllText();
    void EnableCheckValidationCodeButton() { SetCheckButton(true); }
    void DisableCheckValidationCodeButton() { SetCheckButton(false); }
    TBAccountUIErrorPopupComponent* ErrorPopup() const { return _errorPopup.get(); }
    TBAccountUIPanelValidateThirdPartyBindCodeOrientationComponent* Widgets() const { return _widgets.get(); }

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;
    void HandleOnPanelClosed() override;

private:
    void SetCheckButton(bool usable);
    void FollowCodeField();

    engine::Ref<TBAccountUIPanelValidateThirdPartyBindCodeOrientationComponent> _widgets;
    engine::Ref<TBAccountUIErrorPopupComponent> _errorPopup;
    engine::Delegate<void()> _validChanged;
    engine::Delegate<void(std::string)> _textChanged;
};

std::shared_ptr<TBAccountPanelView> MakeValidateMobileNumberCodeView();
std::shared_ptr<TBAccountPanelView> MakeValidateThirdPartyBindCodeView();
void RegisterValidationCodeTemplates();

}  // namespace TB::Account::UI
