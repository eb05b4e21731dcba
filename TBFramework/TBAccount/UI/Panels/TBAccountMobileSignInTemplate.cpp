#include <string>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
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

template <class T>
T* At(engine::Transform* from, const char* path) {
    engine::Transform* found = from ? from->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

engine::GameObject* Node(engine::Transform* from, const char* path) {
    engine::Transform* found = from ? from->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

template <class Field>
Field* AddField(engine::Transform* card, const char* path) {
    engine::GameObject* node = Node(card, path);
    return node ? node->AddComponent<Field>() : nullptr;
}

// One layout of the file ("Landscape" or "Portrait"): the account widgets go onto its parts,
// found by child name.
bool AttachLayout(engine::Transform* layout, TBAccountUIPanel* panel, bool landscape) {
    engine::Transform* card = layout ? layout->Find("Card") : nullptr;
    if (!card) return false;
    auto* w = layout->gameObject()->AddComponent<TBAccountUIPanelMobileAuthenticationOrientationComponent>();

    engine::GameObject* numberRow = Node(card, "MobileNumberRow");
    auto* dial = AddField<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/DialCodeInput");
    auto* number = AddField<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/MobileNumberInput");
    if (!numberRow || !dial || !number) return false;
    auto* numberController = numberRow->AddComponent<TBAccountUIInputFieldControllerMobileNumber>();
    numberController->_dialCodeText = At<engine::ui::Text>(card, "MobileNumberRow/DialCodeInput/Text");
    numberController->_mobileNumberText = At<engine::ui::Text>(card, "MobileNumberRow/MobileNumberInput/Text");
    numberController->_inputFieldChangedListener = number;
    numberController->_minValidLength = TBAccountUIInputFieldControllerMobileNumber::MinNumberLength;
    w->MobileNumberInputFieldController = numberController;

    engine::GameObject* codeRow = Node(card, "SmsCodeRow");
    auto* code = AddField<TBAccountUIInputFieldValueChangedListener>(card, "SmsCodeRow/SmsCodeInput");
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
    if (engine::GameObject* error = Node(card, "ErrorPopup")) {
        auto* box = error->AddComponent<TBAccountUIErrorPopupComponent>();
        box->_messageText = At<engine::ui::Text>(card, "ErrorPopup/Message");
        box->_errorCodeText = At<engine::ui::Text>(card, "ErrorPopup/ErrorCode");
        w->ErrorPopupComponent = box;
    }
    w->ThirdPartyButtonGroup = Node(card, "ThirdPartyButtonGroup");
    w->BtnHuaweiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnHuaweiLogin");
    w->BtnXiaomiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnXiaomiLogin");
    w->BtnWechatLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnWechatLogin");
    w->BtnOverseasLoginSignUp = At<engine::ui::Button>(card, "BtnOverseasLoginSignUp");
    w->BtnOverseasLoginSignUpText = At<engine::ui::Text>(card, "BtnOverseasLoginSignUp/Text");
    w->BtnOneClickLogin = At<engine::ui::Button>(card, "BtnOneClickLogin");
    w->BtnOneClickLoginText = At<engine::ui::Text>(card, "BtnOneClickLogin/Text");
    (landscape ? panel->_landscapeUIComponet : panel->_portraitUIComponet) = layout->gameObject();
    return true;
}

// The panel from its layout file, with the panel's class on the root.
template <class Panel>
engine::GameObject* BuildPanel(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    const engine::Prefab* layout = engine::Resources::LoadPrefab(LayoutPath);
    engine::GameObject* root = layout ? layout->Instantiate(parent) : nullptr;
    if (!root) {
        Core::TBAccountLogger::LogError(Panel::ClassName, std::string("No layout at ") + LayoutPath);
        return nullptr;
    }
    root->SetName(Panel::ClassName);
    auto* panel = root->AddComponent<Panel>();
    if (!AttachLayout(root->transform()->Find("Landscape"), panel, true) ||
        !AttachLayout(root->transform()->Find("Portrait"), panel, false)) {
        Core::TBAccountLogger::LogError(Panel::ClassName, std::string("The layout at ") + LayoutPath + " lacks a part the panel needs");
        engine::DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

}  // namespace

void RegisterMobileSignInTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthentication::ClassName, &BuildPanel<TBAccountUIPanelMobileAuthentication>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthenticationMicro::ClassName,
                                      &BuildPanel<TBAccountUIPanelMobileAuthenticationMicro>);
}

}  // namespace TB::Account::UI
