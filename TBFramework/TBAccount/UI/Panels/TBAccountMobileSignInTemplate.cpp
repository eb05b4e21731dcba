/*
 * Builds the mobile sign-in panels from layout files by putting the account widgets onto plain UI
 * nodes found by child name. Registration ties each panel's prefab path to a builder, which goes
 * through LayoutParts::Build and calls AttachLayout once for the landscape side and once for the
 * portrait side. Each side gets its own widget set: the shared number and code entries first, then
 * the parts its widget type calls for. A false result from attaching makes Build log an error,
 * destroy the new root and return null.
 */
#include <string>
#include <type_traits>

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
// One text holds three links, told apart by their href ids, so the ids must stay in step with the
// code that handles the taps.
constexpr const char* AgreementSentence =
    "我已阅读并同意<a href=\"tos\">《用户协议》</a><a href=\"pp\">《隐私政策》</a>和<a href=\"childrenprotection\">《儿童隐私保护指引》</a>";

constexpr const char* ForgetPasswordLink = "<a href=\"forgot\">忘记密码？</a>";

using LayoutParts::Add;
using LayoutParts::At;
using LayoutParts::Node;

constexpr const char* BindLayoutPath = "TBAccount/Layouts/TBAccountUIPanelMobileThirdPartyLoginBind";
constexpr const char* OverseaLayoutPath = "TBAccount/Layouts/TBAccountUIPanelMobileSignInOversea";

// Turns an existing layout node into a text with tappable links. Without the node it returns null,
// and the callers store that as it is, so a missing link text does not fail the layout.
Base::UIClickableText* AddLinkText(engine::Transform* card, const std::string& path, const char* text, engine::ui::TextAnchor alignment) {
    engine::GameObject* node = Node(card, path);
    if (!node) return nullptr;
    auto* links = node->AddComponent<Base::UIClickableText>();
    links->SetFontSize(38);
    links->SetColor(Ink);
    links->SetAlignment(alignment);
    links->hyperlinkColor = engine::Color32(LinkBlue);
    links->SetText(text);
    return links;
}

// The parts every mobile sign-in layout has: the number with its dial code, the code with its
// button, the login button and the error box; false when an entry is missing.
bool AttachSignInParts(TbAccountUIPanelMobileSignInBaseOrientationComponent& w, engine::Transform* card) {
    engine::GameObject* numberRow = Node(card, "MobileNumberRow");
    auto* dial = Add<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/DialCodeInput");
    auto* number = Add<TBAccountUIInputFieldValueChangedListener>(card, "MobileNumberRow/MobileNumberInput");
    // The row and both of its inputs are required. The test comes before the controller is added
    // because the lines below use them without checking.
    if (!numberRow || !dial || !number) return false;
    // The controller sits on the row and the change listeners on the inputs; the controller is
    // handed the number's listener, while the dial code is given to it only as a label.
    auto* numberController = numberRow->AddComponent<TBAccountUIInputFieldControllerMobileNumber>();
    numberController->_dialCodeText = At<engine::ui::Text>(card, "MobileNumberRow/DialCodeInput/Text");
    numberController->_mobileNumberText = At<engine::ui::Text>(card, "MobileNumberRow/MobileNumberInput/Text");
    numberController->_inputFieldChangedListener = number;
    numberController->_minValidLength = TBAccountUIInputFieldControllerMobileNumber::MinNumberLength;
    w.MobileNumberInputFieldController = numberController;

    engine::GameObject* codeRow = Node(card, "SmsCodeRow");
    auto* code = Add<TBAccountUIInputFieldValueChangedListener>(card, "SmsCodeRow/SmsCodeInput");
    // The code entry is required just like the number entry. The number controller may already be
    // on its row at this point, which does no harm because Build destroys the whole root on false.
    if (!codeRow || !code) return false;
    auto* codeController = codeRow->AddComponent<TBAccountUIInputFieldControllerLengthValidation>();
    codeController->_inputFieldChangedListener = code;
    codeController->_minValidLength = 4;
    w.SmsCodeInputFieldController = codeController;

    // Optional: without this node BtnSMSCode is left unset and the layout still passes.
    if (engine::GameObject* codeButton = Node(card, "BtnSMSCode")) {
        auto* sms = codeButton->AddComponent<TBAccountAuthenticationSMSCodeButton>();
        // The button component is added in code rather than coming with the layout, so it has to
        // be given the node's own image as its graphic.
        sms->SetTargetGraphic(codeButton->GetComponent<engine::ui::Image>());
        w.BtnSMSCode = sms;
    }
    // These two do not affect the result: where the layout lacks the login button or the error
    // box, the field is null and attaching still succeeds.
    w.BtnLoginSignUp = At<engine::ui::Button>(card, "BtnLoginSignUp");
    w.ErrorPopupComponent = LayoutParts::AddErrorBox(card);
    return true;
}

// Adds the agreement toggle, the agreement sentence and the close button. None of them is
// required, so there is nothing to return.
void AttachBindParts(TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent& w, engine::Transform* card) {
    if (engine::GameObject* toggle = Node(card, "ToggleAgreement")) w.ToggleAgreement = toggle->AddComponent<TBAccountToggle>();
    w.BtnAgreement = AddLinkText(card, "BtnAgreement", AgreementSentence, engine::ui::TextAnchor::MiddleLeft);
    w.BtnClose = At<engine::ui::Button>(card, "BtnClose");
}

// One layout of the file ("Landscape" or "Portrait"): the account widgets go onto its parts,
// found by child name.
template <class Widgets>
bool AttachLayout(engine::Transform* layout, engine::Transform* card) {
    // The widget set goes on the side's own node, not on the card or the panel's root, so
    // landscape and portrait never share one.
    auto* w = layout->gameObject()->AddComponent<Widgets>();
    if (!AttachSignInParts(*w, card)) return false;
    // is_base_of also holds for the type itself, so the bind widget set and sets derived from it
    // get these parts, while the next two tests match one exact type each.
    if constexpr (std::is_base_of_v<TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent, Widgets>) AttachBindParts(*w, card);
    if constexpr (std::is_same_v<TBAccountUIPanelMobileAuthenticationOrientationComponent, Widgets>) {
        // The group and the buttons inside it are looked up separately, so a provider's button can
        // be absent while the group is there.
        w->ThirdPartyButtonGroup = Node(card, "ThirdPartyButtonGroup");
        w->BtnHuaweiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnHuaweiLogin");
        w->BtnXiaomiLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnXiaomiLogin");
        w->BtnWechatLogin = At<engine::ui::Button>(card, "ThirdPartyButtonGroup/BtnWechatLogin");
        w->BtnOverseasLoginSignUp = At<engine::ui::Button>(card, "BtnOverseasLoginSignUp");
        w->BtnOverseasLoginSignUpText = At<engine::ui::Text>(card, "BtnOverseasLoginSignUp/Text");
        w->BtnOneClickLogin = At<engine::ui::Button>(card, "BtnOneClickLogin");
        w->BtnOneClickLoginText = At<engine::ui::Text>(card, "BtnOneClickLogin/Text");
    }
    if constexpr (std::is_same_v<TBAccountUIPanelMobileSignInOverseaOrientationComponent, Widgets>) {
        w->BtnForgetPassword = AddLinkText(card, "BtnForgetPassword", ForgetPasswordLink, engine::ui::TextAnchor::MiddleCenter);
        w->BtnEmailLogin = At<engine::ui::Button>(card, "BtnEmailLogin");
    }
    return true;
}

// Panel is the class that Build puts on the root, Widgets the set that goes on each side. The
// attach function ignores the panel it is given because everything it finds is stored in the
// widget set.
template <class Panel, class Widgets>
engine::GameObject* BuildPanel(engine::Transform* parent, const char* layoutPath) {
    return LayoutParts::Build<Panel>(parent, layoutPath, [](engine::Transform* layout, engine::Transform* card, Panel&) {
        return AttachLayout<Widgets>(layout, card);
    });
}

// Both authentication panels use the same layout file and widget set, so a change to that layout
// shows in both; only the class on the root differs.
template <class Panel>
engine::GameObject* BuildAuthentication(engine::Transform* parent) {
    return BuildPanel<Panel, TBAccountUIPanelMobileAuthenticationOrientationComponent>(parent, LayoutPath);
}

}  // namespace

// Each key is the panels path joined with the panel's ClassName, and each builder returns the new
// root, or null when its layout cannot be built.
void RegisterMobileSignInTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthentication::ClassName,
                                      &BuildAuthentication<TBAccountUIPanelMobileAuthentication>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileAuthenticationMicro::ClassName,
                                      &BuildAuthentication<TBAccountUIPanelMobileAuthenticationMicro>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileThirdPartyLoginBind::ClassName, [](engine::Transform* parent) {
        return BuildPanel<TBAccountUIPanelMobileThirdPartyLoginBind, TBAccountUIPanelMobileThirdPartyLoginBindOrientationComponent>(
            parent, BindLayoutPath);
    });
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelMobileSignInOversea::ClassName, [](engine::Transform* parent) {
        return BuildPanel<TBAccountUIPanelMobileSignInOversea, TBAccountUIPanelMobileSignInOverseaOrientationComponent>(parent,
                                                                                                                      OverseaLayoutPath);
    });
}

}  // namespace TB::Account::UI
