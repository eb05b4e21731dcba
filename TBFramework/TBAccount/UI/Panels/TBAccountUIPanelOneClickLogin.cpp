/*
 * Turns the taps, links and ticks of the one-click login panel into events, and carries those
 * events to the flow as named actions. BuildPanel fills an orientation component with the layout's
 * widgets, and Initialize looks that component up and hooks its handlers onto it.
 * OneClickLoginView joins the two sides: Wire forwards the panel's events through raise, while
 * Text, Error and Flag bring the flow's answers back to the panel. The acceptance state is held in
 * _isToSAccepted and must stay in step with the toggle, so code that sets it goes through
 * SetAgreementToggle or the toggle's own listener.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelOneClickLogin.h"

#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountChinaAuthenticationAgreementPopup.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountLayoutParts.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"

namespace TB::Account::UI {

// Without an orientation component of the expected type the cast gives null and the method leaves
// early, so no handler is hooked, not even the one for the Android back button.
void TBAccountUIPanelOneClickLogin::Initialize() {
    TBAccountUIPanel::Initialize();
    _widgets = dynamic_cast<TBAccountUIPanelOneClickLoginOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    if (!w) return;
    // The toggle's listener is a bare function with no owner argument, unlike the handlers below,
    // so it carries a Ref and tests it before touching the panel.
    engine::Ref<TBAccountUIPanelOneClickLogin> self(this);
    if (auto* toggle = w->ToggleAgreement.get()) {
        toggle->Initialize();
        toggle->AddOnValueChangedListener([self](bool on) {
            if (auto* panel = self.get()) {
                panel->_isToSAccepted = on;
                panel->OnAgreementCheckBoxClicked.Invoke(on);
            }
        });
    }
    // SetAgreementToggle writes _isToSAccepted itself, so the state is right whether or not the
    // toggle reports this change to the listener above.
    SetAgreementToggle(true);
    // Skips a button the layout does not have. BuildPanel insists on BtnContinue but lets BtnClose
    // and BtnDifferentLoginMethod be absent.
    auto on = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, std::move(action)));
    };
    on(w->BtnClose.get(), [this] { OnBtnCloseClicked.Invoke(); });
    on(w->BtnContinue.get(), [this] { HandleContinue(); });
    on(w->BtnDifferentLoginMethod.get(), [this] { OnBtnDifferentLoginMethodClicked.Invoke(); });
    if (auto* links = w->ClickableTextAgreement.get())
        links->OnLinkClicked.Add(engine::Delegate<void(std::string)>(this, [this](std::string id) { HandleLink(id); }));
    // The back button raises the same event as the close button, so the flow sees one way of
    // leaving.
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, [this] { OnBtnCloseClicked.Invoke(); }));
}

void TBAccountUIPanelOneClickLogin::HandleOnPanelOpened() {
    if (auto* w = _widgets.get(); w && w->ClickableTextAgreement) w->ClickableTextAgreement->ReEnable();
}

// The unchecked marks are forced on when the terms are not accepted and off when they are. The
// event is raised in both cases, so whoever listens must look at the acceptance before going on.
void TBAccountUIPanelOneClickLogin::HandleContinue() {
    if (auto* w = _widgets.get(); w && w->ToggleAgreement) w->ToggleAgreement->ForceToggleUncheckedMarks(!_isToSAccepted);
    OnBtnContinueClicked.Invoke();
}

// An id without quotes is wrapped before it is compared: tos becomes "tos" and matches TOSTextID,
// while an id that already has both quotes is kept. The length test comes first so that front and
// back are not read on an empty id, and a lone quote does not count as a pair. An unknown id
// raises nothing.
void TBAccountUIPanelOneClickLogin::HandleLink(const std::string& id) {
    // The module's agreement sentence writes its links unquoted (href=tos): both forms name the link.
    const std::string quoted = id.size() >= 2 && id.front() == '"' && id.back() == '"' ? id : "\"" + id + "\"";
    if (quoted == TOSTextID) OnBtnTermsOfServiceClicked.Invoke();
    else if (quoted == PrivacyPolicyTextID) OnBtnPrivacyPolicyClicked.Invoke();
    else if (quoted == CarrierPrivacyTextID) OnBtnCarrierPrivacyClicked.Invoke();
    else if (quoted == ChildProtectionTextID) OnBtnChildProtectionClicked.Invoke();
}

void TBAccountUIPanelOneClickLogin::SetupOneClickLoginInfo(const std::string& phoneNumber, const std::string&, const std::string& privacyName) {
    auto* w = _widgets.get();
    if (!w) return;
    if (auto* number = w->MobileNumberText.get()) number->SetText(TBAccountUIUtils::MaskAccountInfo(phoneNumber));
    auto* sentence = w->ClickableTextAgreement.get();
    if (!sentence) return;
    // The lookup starts from the sentence as it stands, placeholder included, so it has to come
    // before the carrier's name is put in.
    std::string text = Core::TBAccountMessages::GetLocalizedMessage(sentence->text());
    const std::string key = CarrierPrivacyNameID;
    // The search goes on behind the inserted name, so a name that itself held the placeholder
    // could not loop for ever. With the 17-character key found at 10 and a name of 5 characters,
    // the next search starts at 15. An empty name just removes the placeholder.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + privacyName.size())) text.replace(at, key.size(), privacyName);
    sentence->SetText(text);
}

// The state is stored before the widget is touched, so it is kept even when there are no widgets.
void TBAccountUIPanelOneClickLogin::SetAgreementToggle(bool ticked) {
    _isToSAccepted = ticked;
    if (auto* w = _widgets.get()) w->SetAgreementToggle(ticked);
}

void TBAccountUIPanelOneClickLogin::ShowAuthenticationAgreementPopup(const std::string&, const std::string&) {
    using Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup;
    const auto handler = engine::Bind(this, &TBAccountUIPanelOneClickLogin::HandleOnAgreementPopupClosed);
    // The popup's close event is static and outlives a single showing. Removing the handler before
    // adding it keeps one subscription when the popup is asked for twice, which relies on two Bind
    // results for the same object and method comparing equal.
    TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Remove(handler);
    TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Add(handler);
    TBAccountChinaAuthenticationAgreementPopup::ShowOneClickAgreement();
}

// Unsubscribes before passing the answer on. If a listener showed the popup again from within the
// event, a later removal would take away the new subscription and its answer would be lost.
void TBAccountUIPanelOneClickLogin::HandleOnAgreementPopupClosed(bool accepted) {
    Core::Flow::Unified::TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose().Remove(
        engine::Bind(this, &TBAccountUIPanelOneClickLogin::HandleOnAgreementPopupClosed));
    OnAuthenticationAgreementStatusChanged.Invoke(accepted);
}

void TBAccountUIPanelOneClickLogin::ShowErrorPopup(const std::string& info, const std::string& errorCode) {
    if (auto* w = _widgets.get(); w && w->ErrorPopupComponent) w->ErrorPopupComponent->Show(info, errorCode);
}

namespace {

using LayoutParts::At;
using LayoutParts::Node;

// The one-click step: its actions from the panel's events; the masked number and the carrier's
// terms come from the phone-login SDK's answer when the step shows the number.
template <class Panel>
class OneClickLoginView final : public TBAccountPanelViewOf<Panel> {
    using Base = TBAccountPanelViewOf<Panel>;

    void Wire(Panel& p, TBAccountStandInPanel& handle) override {
        // The step has unticked the box already: the toggle follows before its changes are told.
        p.SetAgreementToggle(handle.Flag(TBAccountStandInPanel::ToSAccepted));
        const auto raise = this->Raise();
        // The action name is captured as a bare pointer, not copied, so callers must pass text
        // that outlives the panel's events, such as the literals below.
        const auto plain = [&p, raise](engine::Event<>& event, const char* action) {
            event.Add(engine::Delegate<void()>(&p, [raise, action] { raise(action); }));
        };
        plain(p.OnBtnCloseClicked, "Close");
        plain(p.OnBtnContinueClicked, "Continue");
        plain(p.OnBtnDifferentLoginMethodClicked, "DifferentLoginMethod");
        plain(p.OnBtnTermsOfServiceClicked, "TermsOfService");
        plain(p.OnBtnPrivacyPolicyClicked, "PrivacyPolicy");
        plain(p.OnBtnCarrierPrivacyClicked, "CarrierPrivacy");
        plain(p.OnBtnChildProtectionClicked, "ChildProtection");
        p.OnAgreementCheckBoxClicked.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise(TBAccountStandInPanel::AgreementCheckBox, {Base::Flag(on)}); }));
        p.OnAuthenticationAgreementStatusChanged.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise("AuthenticationAgreement", {Base::Flag(on)}); }));
    }

public:
    // Number is only a signal: its value is ignored and the details are read from MaskPhoneInfo,
    // with nothing changed on the panel when there are none. Names other than the two handled here
    // are ignored.
    void Text(const std::string& name, const std::string& value) override {
        auto* p = this->panel.get();
        if (!p) return;
        if (name == "Number") {
            if (const auto& info = UDC::TBUDC::Instance().MaskPhoneInfo()) p->SetupOneClickLoginInfo(info->Number, info->OperatorId, info->PrivacyName);
        } else if (name == "AgreementPopup") {
            p->ShowAuthenticationAgreementPopup(value, "");
        }
    }
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = this->panel.get()) p->ShowErrorPopup(message, code);
    }
    // Acts only on a real difference. When the user ticks the box, the panel's state is already
    // true, so the same flag coming back from the flow does not set the toggle a second time.
    void Flag(const std::string& name, bool on) override {
        if (auto* p = this->panel.get(); p && name == TBAccountStandInPanel::ToSAccepted && p->IsToSAccepted() != on) p->SetAgreementToggle(on);
    }
};

const engine::Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const engine::Color LinkBlue(0.12f, 0.36f, 0.7f, 1.0f);

// One builder serves both variants: only the layout path differs, taken from the panel's
// ClassName, so both layouts must use the same node names.
template <class Panel>
engine::GameObject* BuildPanel(engine::Transform* parent) {
    const std::string layout = std::string("TBAccount/Layouts/") + Panel::ClassName;
    return LayoutParts::Build<Panel>(parent, layout, [](engine::Transform* side, engine::Transform* card, Panel&) {
        auto* w = side->gameObject()->AddComponent<TBAccountUIPanelOneClickLoginOrientationComponent>();
        w->ToggleAgreement = LayoutParts::AddTermsBox(card, "ToggleAgreement");
        if (engine::GameObject* sentence = Node(card, "ClickableTextAgreement")) {
            auto* links = sentence->AddComponent<Base::UIClickableText>();
            links->SetFontSize(38);
            links->SetColor(Ink);
            links->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
            links->hyperlinkColor = engine::Color32(LinkBlue);
            // The module's English sentence, shown localised once the carrier is known.
            links->SetText(Core::TBAccountMessages::OneClickLoginAgreement);
            w->ClickableTextAgreement = links;
        }
        w->BtnClose = At<engine::ui::Button>(card, "BtnClose");
        w->BtnContinue = At<engine::ui::Button>(card, "BtnContinue");
        w->BtnDifferentLoginMethod = At<engine::ui::Button>(card, "BtnDifferentLoginMethod");
        w->MobileNumberText = At<engine::ui::Text>(card, "MobileNumberText");
        w->ErrorPopupComponent = LayoutParts::AddErrorBox(card);
        // Reports whether the parts the step cannot work without were found. The close button, the
        // other login method and the error box may be missing, and the code that uses them tests
        // for that.
        return w->BtnContinue && w->ToggleAgreement && w->ClickableTextAgreement && w->MobileNumberText;
    });
}

}  // namespace

std::shared_ptr<TBAccountPanelView> MakeOneClickLoginView(bool micro) {
    if (micro) return std::make_shared<OneClickLoginView<TBAccountUIPanelOneClickLoginMicro>>();
    return std::make_shared<OneClickLoginView<TBAccountUIPanelOneClickLogin>>();
}

// The key is PanelsPath plus ClassName, and the same ClassName picks the layout in BuildPanel, so
// renaming it means changing the layout's name too.
void RegisterOneClickLoginTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelOneClickLogin::ClassName, &BuildPanel<TBAccountUIPanelOneClickLogin>);
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelOneClickLoginMicro::ClassName, &BuildPanel<TBAccountUIPanelOneClickLoginMicro>);
}

}  // namespace TB::Account::UI
