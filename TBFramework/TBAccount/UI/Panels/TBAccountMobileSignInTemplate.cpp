#include <string>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountLayoutParts.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

constexpr const char* LayoutPath = "TBAccount/Layouts/TBAccountUIPanelMobileAuthentication";
const engine::Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const engine::Color LinkBlue(0.12f, 0.36f, 0.7f, 1.0f);
constexpr const char* AgreementSentence =
    "我已阅读并同意<a href=\"tos\">《用户协议》</a><a href=\"pp\">《隐私政策》</a>和<a href=\"childrenprotection\">《儿童隐私保护指引》</a>";

using LayoutParts::Add;
using LayoutParts::At;
using LayoutParts::Node;

// One layout of the file ("Landscape" or "Portrait"): the account widgets go onto its parts,
// found by child name.
bool AttachLayout(engine::Transform* layout, engine::Transform* card) {
    auto* w = layout->gameObject()->AddComponent<TBAccountUIPanelMobileAuthenticationOrientationComponent>();

    engine::GameObject* numberRow = Node(card, "MobileNumberRow");
    auto* dial = Add<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/DialCodeInput");
    auto* number = Add<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/MobileNumberInput");
    if (!numberRow || !dial || !number) return false;
    auto* numberController = numberRow->AddComponent<TBAccountUIInputFieldControllerMobileNumber>();
    numberController->_dialCodeText = At<engine::ui::Text>(card, "MobileNumberRow/DialCodeInput/Text");
    numberController->_mobileNumberText = At<engine::ui::Text>(card, "MobileNumberRow/MobileNumberInput/Text");
    numberController->_inputFieldChangedListener = number;
    numberController->_minValidLength = TBAccountUIInputFieldControllerMobileNumber::MinNumberLength;
    w->MobileNumberInputFieldController = numberController;

    engine::GameObject* codeRow = Node(card, "SmsCodeRow");
    auto* code = Add<TBAccountUIInputFieldValueChangedListener>(card, "SmsCodeRow/SmsCodeInput");
    if (!codeRow || !code) return false;
    auto* codeController = codeRow->AddComponent<TBAccountUIInputFieldControllerLengthValidation>();
    codeController->_inputFieldChangedListener = code;
    codeController->_minValidLength = 4;
    w->SmsCodeInputFieldController = codeController;

    if (engine::GameObject* codeButton = Node(card, "BtnSMSCode")) {
        auto* sms = codeButton->AddComponent<TBAccountAuthenticationSMSCodeButton>();
        sms->SetTargetGraphic(codeButton->GetComponent<engine::ui::Image>());
        w->BtnSMSCode = sms;
    }
    if (engine::GameObject* toggle = Node(card, "ToggleAgreement")) w->ToggleAgreement = toggle->AddComponent<TBAccountToggle>();
    if (engine::GameObject* sentence = Node(card, "BtnAgreement")) {
        auto* links = sentence->AddComponent<Base::UIClickableText>();
        links->SetFontSize(38);
        links->SetColor(Ink);
        links->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
        links->hyperlinkColor = engine::Color32(LinkBlue);
        links->SetText(AgreementSentence);
        w->BtnAgreement = links;
    }
    w->BtnLoginSignUp = At<engine::ui::Button>(card, "BtnLoginSignUp");
    w->BtnClose = At<engine::ui::Button>(card, "BtnClose");
    w->ErrorPopupComponent = LayoutParts::AddErrorBox(card);
    w->ThirdPartyButtonGroup = Node(card, "ThirdPartyButtonGroup");
    w->BtnHuaweiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnHuaweiLogin");
    w->BtnXiaomiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnXiaomiLogin");
    w->BtnWechatLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnWechatLogin");
    w->BtnOverseasLoginSignUp = At<engine::ui::Button>(card, "BtnOverseasLoginSignUp");
    w->BtnOverseasLoginSignUpText = At<engine::ui::Text>(card, "BtnOverseasLoginSignUp/Text");
    w->BtnOneClickLogin = At<engine::ui::Button>(card, "BtnOneClickLogin");
    w->BtnOneClickLoginText = At<engine::ui::Text>(card, "BtnOneClickLogin/Text");
    return true;
}

template <class Panel>
engine::GameObject* BuildPanel(engine::Transform* parent) {
    return LayoutParts::Build<Panel>(parent, LayoutPath, [](engine::Transform* layout, engine::Transform* card, Panel&) {
        return AttachLayout(layout, card);
    });
}

}  // namespace

void RegisterMobileSignInTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthentication::ClassName, &BuildPanel<TBAccountUIPanelMobileAuthentication>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthenticationMicro::ClassName,
                                      &BuildPanel<TBAccountUIPanelMobileAuthenticationMicro>);
}

}  // namespace TB::Account::UI
