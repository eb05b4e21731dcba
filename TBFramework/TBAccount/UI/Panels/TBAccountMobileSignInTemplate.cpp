#include <string>

#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const Color FieldFace(0.95f, 0.93f, 0.89f, 1.0f);
const Color ButtonGreen(0.16f, 0.55f, 0.3f, 1.0f);
const Color ErrorRed(0.72f, 0.16f, 0.12f, 1.0f);
const Color LinkBlue(0.12f, 0.36f, 0.7f, 1.0f);
constexpr int FieldFont = 48;

template <class Field>
Field* AddField(const UINode& parent, const char* name, Vector2 at, Vector2 size, const char* placeholder,
                engine::ui::InputField::ContentType type, int limit) {
    UINode node = parent.Child(name).Position(at).Size(size);
    auto* input = node.AddInputField(placeholder, FieldFont);
    node.Get<engine::ui::Image>()->SetColor(FieldFace);
    input->textComponent()->SetColor(Ink);
    input->SetContentType(type);
    input->SetCharacterLimit(limit);
    return node.Add<Field>();
}

engine::ui::Button* AddButton(const UINode& parent, const char* name, Vector2 at, Vector2 size, const std::string& label,
                              const Color& face, const Color& ink, int font = 48) {
    UINode node = parent.Child(name).Position(at).Size(size);
    auto* button = node.AddButton(label, font);
    node.Get<engine::ui::Image>()->SetSprite("TBBase/UI/Button");
    node.Get<engine::ui::Image>()->SetColor(face);
    node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>()->SetColor(ink);
    return button;
}

// One layout: a light card with the number (dial code and digits), the code with its button, the
// terms box and sentence, the login button and a close button; provider, outside-mainland and
// one-click buttons along the foot, hidden until the flow asks for them.
void BuildLayout(UINode& root, bool landscape, TBAccountUIPanel* panel) {
    UINode canvas = TBAccountUITemplates::CreateLayoutCanvas(root, landscape);
    auto* w = canvas.Add<TBAccountUIPanelMobileAuthenticationOrientationComponent>();
    const Vector2 cardSize = landscape ? Vector2(1300.0f, 980.0f) : Vector2(980.0f, 1500.0f);
    UINode card = canvas.Child("Card").Size(cardSize);
    card.AddImage(Color::white(), "TBGenericPopup/Card");
    const float top = cardSize.y / 2.0f;
    const float inner = cardSize.x - 160.0f;

    auto* title = card.Child("Title").Position({0.0f, top - 110.0f}).Size({inner, 90.0f}).AddText("手机号登录 / 注册", 64);
    title->SetColor(Ink);
    title->SetFontStyle(engine::ui::FontStyle::Bold);

    // The number row: "+", the dial code and the number, under one controller.
    const float rowY = top - (landscape ? 270.0f : 300.0f);
    UINode numberRow = card.Child("MobileNumberRow").Position({0.0f, rowY}).Size({inner, 120.0f});
    auto* numberController = numberRow.Add<TBAccountUIInputFieldControllerMobileNumber>();
    auto* plus = numberRow.Child("Plus").Position({-inner / 2.0f + 25.0f, 0.0f}).Size({50.0f, 120.0f}).AddText("+", FieldFont);
    plus->SetColor(Ink);
    auto* dial = AddField<TBAccountUIInputFieldValueChangedListener>(numberRow, "DialCodeInput", {-inner / 2.0f + 145.0f, 0.0f},
                                                                     {180.0f, 120.0f}, "86",
                                                                     engine::ui::InputField::ContentType::IntegerNumber, 4);
    dial->GetComponent<engine::ui::InputField>()->SetText("86");
    const float numberWidth = inner - 270.0f;
    auto* number = AddField<TBAccountUIInputFieldValueChangedListener>(
        numberRow, "MobileNumberInput", {inner / 2.0f - numberWidth / 2.0f, 0.0f}, {numberWidth, 120.0f}, "请输入手机号",
        engine::ui::InputField::ContentType::IntegerNumber, 15);
    numberController->_dialCodeText = dial->GetComponent<engine::ui::InputField>()->textComponent();
    numberController->_mobileNumberText = number->GetComponent<engine::ui::InputField>()->textComponent();
    numberController->_inputFieldChangedListener = number;
    numberController->_minValidLength = TBAccountUIInputFieldControllerMobileNumber::MinNumberLength;
    w->MobileNumberInputFieldController = numberController;

    // The code row: the code field and its button.
    const float codeY = rowY - 170.0f;
    UINode codeRow = card.Child("SmsCodeRow").Position({0.0f, codeY}).Size({inner, 120.0f});
    auto* codeController = codeRow.Add<TBAccountUIInputFieldControllerLengthValidation>();
    const float buttonWidth = landscape ? 400.0f : 380.0f;
    const float codeWidth = inner - buttonWidth - 30.0f;
    auto* code = AddField<TBAccountUIInputFieldValueChangedListener>(codeRow, "SmsCodeInput", {-inner / 2.0f + codeWidth / 2.0f, 0.0f},
                                                                     {codeWidth, 120.0f}, "请输入验证码",
                                                                     engine::ui::InputField::ContentType::IntegerNumber, 6);
    codeController->_inputFieldChangedListener = code;
    codeController->_minValidLength = 4;
    w->SmsCodeInputFieldController = codeController;
    UINode codeButton = card.Child("BtnSMSCode").Position({inner / 2.0f - buttonWidth / 2.0f, codeY}).Size({buttonWidth, 120.0f});
    codeButton.AddImage(ButtonGreen, "TBBase/UI/Button");
    auto* smsButton = codeButton.Add<TBAccountAuthenticationSMSCodeButton>();
    smsButton->SetTargetGraphic(codeButton.Get<engine::ui::Image>());
    auto* smsLabel = codeButton.Child("Text").Stretch(8.0f).AddText("", 40);
    smsLabel->SetColor(Color::white());
    smsLabel->SetRaycastTarget(false);
    w->BtnSMSCode = smsButton;

    // The terms: a box and the sentence with its links.
    const float termsY = codeY - 150.0f;
    UINode toggleNode = card.Child("ToggleAgreement").Position({-inner / 2.0f + 40.0f, termsY}).Size({80.0f, 80.0f});
    auto* toggle = toggleNode.AddToggle("", false, 48);
    toggle->targetGraphic()->SetColor(FieldFace);
    toggle->graphic()->SetColor(ButtonGreen);
    w->ToggleAgreement = toggleNode.Add<TBAccountToggle>();
    UINode sentence = card.Child("BtnAgreement").Position({40.0f, termsY}).Size({inner - 80.0f, landscape ? 90.0f : 150.0f});
    auto* links = sentence.Add<Base::UIClickableText>();
    links->SetFontSize(38);
    links->SetColor(Ink);
    links->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    links->hyperlinkColor = engine::Color32(LinkBlue);
    links->SetText("我已阅读并同意<a href=\"tos\">《用户协议》</a><a href=\"pp\">《隐私政策》</a>和<a href=\"childrenprotection\">《儿童隐私保护指引》</a>");
    w->BtnAgreement = links;

    w->BtnLoginSignUp = AddButton(card, "BtnLoginSignUp", {0.0f, termsY - 170.0f}, {landscape ? 640.0f : 700.0f, 140.0f}, "登录 / 注册",
                                  ButtonGreen, Color::white(), 56);
    w->BtnClose = AddButton(card, "BtnClose", {cardSize.x / 2.0f - 70.0f, top - 70.0f}, {100.0f, 100.0f}, "×", FieldFace, Ink, 64);

    UINode error = card.Child("ErrorPopup").Position({0.0f, top - 190.0f}).Size({inner, 70.0f});
    auto* box = error.Add<TBAccountUIErrorPopupComponent>();
    box->_messageText = error.Child("Message").Stretch().AddText("", 38);
    box->_messageText->SetColor(ErrorRed);
    box->_errorCodeText = error.Child("ErrorCode").Position({0.0f, -45.0f}).Size({inner, 40.0f}).AddText("", 28);
    box->_errorCodeText->SetColor(ErrorRed);
    w->ErrorPopupComponent = box;
    error.Active(false);

    // Along the foot: other ways in, each hidden until asked for.
    const float footY = -top + 90.0f;
    UINode providers = card.Child("ThirdPartyButtonGroup").Position({0.0f, footY}).Size({inner, 110.0f});
    w->ThirdPartyButtonGroup = providers.gameObject();
    w->BtnHuaweiLogin = AddButton(providers, "BtnHuaweiLogin", {-160.0f, 0.0f}, {280.0f, 100.0f}, "华为账号", FieldFace, Ink, 40);
    w->BtnXiaomiLogin = AddButton(providers, "BtnXiaomiLogin", {160.0f, 0.0f}, {280.0f, 100.0f}, "小米账号", FieldFace, Ink, 40);
    w->BtnWechatLogin = AddButton(providers, "BtnWechatLogin", {0.0f, 0.0f}, {280.0f, 100.0f}, "微信", FieldFace, Ink, 40);
    for (auto* b : {w->BtnHuaweiLogin.get(), w->BtnXiaomiLogin.get(), w->BtnWechatLogin.get()}) b->gameObject()->SetActive(false);
    providers.Active(false);
    w->BtnOverseasLoginSignUp = AddButton(card, "BtnOverseasLoginSignUp", {-inner / 4.0f, footY + 130.0f}, {inner / 2.0f - 30.0f, 100.0f},
                                          "", FieldFace, Ink, 40);
    w->BtnOverseasLoginSignUpText = w->BtnOverseasLoginSignUp->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    w->BtnOneClickLogin = AddButton(card, "BtnOneClickLogin", {inner / 4.0f, footY + 130.0f}, {inner / 2.0f - 30.0f, 100.0f},
                                    "本机号码一键登录", FieldFace, Ink, 40);
    w->BtnOneClickLoginText = w->BtnOneClickLogin->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    (landscape ? panel->_landscapeUIComponet : panel->_portraitUIComponet) = canvas.gameObject();
}

template <class Panel>
engine::GameObject* BuildPanel(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    UINode root(engine::GameObject::Create(Panel::ClassName, parent));
    auto* panel = root.Add<Panel>();
    BuildLayout(root, true, panel);
    BuildLayout(root, false, panel);
    return root.gameObject();
}

}  // namespace

void RegisterMobileSignInTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthentication::ClassName, &BuildPanel<TBAccountUIPanelMobileAuthentication>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthenticationMicro::ClassName,
                                      &BuildPanel<TBAccountUIPanelMobileAuthenticationMicro>);
}

}  // namespace TB::Account::UI
