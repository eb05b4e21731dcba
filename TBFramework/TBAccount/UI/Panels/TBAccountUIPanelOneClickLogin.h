#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/UI/TBAccountToggle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

class TBAccountPanelView;

class TBAccountUIPanelOneClickLoginOrientationComponent : public TBAccountUIPanelOrientationComponent {
public:
    engine::Ref<engine::ui::Button> BtnClose, BtnContinue, BtnDifferentLoginMethod;
    engine::Ref<Base::UIClickableText> ClickableTextAgreement;
    engine::Ref<engine::ui::Text> MobileNumberText;
    engine::Ref<TBAccountUIErrorPopupComponent> ErrorPopupComponent;
    engine::Ref<TBAccountToggle> ToggleAgreement;
    void SetAgreementToggle(bool on) {
        if (auto* toggle = ToggleAgreement.get()) toggle->SetIsOn(on);
    }
};

// The carrier's one-click login: the SIM's masked number with a continue button, the agreement
// box and its sentence (the carrier's privacy terms, terms of service, privacy policy, children's
// privacy), another way in and a close button. It raises events; the flow decides. A panel made
// fresh starts ticked; the flow unticks it before it opens.
class TBAccountUIPanelOneClickLogin : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelOneClickLogin";
    static constexpr const char* TOSTextID = "\"tos\"";
    static constexpr const char* PrivacyPolicyTextID = "\"pp\"";
    static constexpr const char* CarrierPrivacyTextID = "\"cp\"";
    static constexpr const char* ChildProtectionTextID = "\"childrenprotection\"";
    static constexpr const char* CarrierPrivacyNameID = "[Carrier Privacy]";

    engine::Event<> OnBtnCloseClicked;
    engine::Event<> OnBtnContinueClicked;
    engine::Event<> OnBtnDifferentLoginMethodClicked;
    engine::Event<> OnBtnTermsOfServiceClicked;
    engine::Event<> OnBtnPrivacyPolicyClicked;
    engine::Event<> OnBtnCarrierPrivacyClicked;
    engine::Event<> OnBtnChildProtectionClicked;
    engine::Event<bool> OnAgreementCheckBoxClicked;
    engine::Event<bool> OnAuthenticationAgreementStatusChanged;

    bool IsToSAccepted() const { return _isToSAccepted; }
    TBAccountUIPanelOneClickLoginOrientationComponent* OrientationComponent() const { return _widgets.get(); }

    // The operator id is not shown.
    void SetupOneClickLoginInfo(const std::string& phoneNumber, const std::string& operatorId, const std::string& privacyName);
    void SetAgreementToggle(bool ticked);
    // The one-click agreement, the carrier's terms first; its answer comes back as
    // OnAuthenticationAgreementStatusChanged. The texts are not used.
    void ShowAuthenticationAgreementPopup(const std::string& info, const std::string& errorCode);
    void ShowErrorPopup(const std::string& info, const std::string& errorCode);
    // A link of the agreement sentence, by its id.
    void HandleLink(const std::string& id);

protected:
    void Initialize() override;
    void HandleOnPanelOpened() override;

private:
    void HandleContinue();
    void HandleOnAgreementPopupClosed(bool accepted);

    engine::Ref<TBAccountUIPanelOneClickLoginOrientationComponent> _widgets;
    bool _isToSAccepted = false;
};

// The compact layout; nothing else differs.
class TBAccountUIPanelOneClickLoginMicro : public TBAccountUIPanelOneClickLogin {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelOneClickLoginMicro";
};

std::shared_ptr<TBAccountPanelView> MakeOneClickLoginView(bool micro);
void RegisterOneClickLoginTemplates();

}  // namespace TB::Account::UI
