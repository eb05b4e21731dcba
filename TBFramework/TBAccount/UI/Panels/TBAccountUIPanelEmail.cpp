/*
 * Runs the e-mail sign-in and sign-up panels, from building their widgets to passing their taps
 * on. The templates attach a widget set to each orientation, Initialize picks the current set and
 * wires it to the panel's events, and the views turn those events into named actions for the step.
 * Both panels share the helpers that watch the address and password and enable the main button.
 * Entry callbacks are registered on opening and disposed of on closing. The panels' later methods
 * start from `_widgets`, which stays null when the template carries another widget type.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelEmail.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountLayoutParts.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"

namespace TB::Account::UI {
namespace {

using Content = engine::ui::InputField::ContentType;

// Valid address and a password of one character or more: what both panels' main buttons wait for.
bool EntriesReady(const TBAccountUIInputFieldControllerEmail* email, const TBAccountUIInputFieldController* password) {
    // A missing controller counts as not ready, so the main button stays disabled. The password is
    // not judged beyond being non-empty: "a" passes here.
    return email && password && email->IsEmailInputValid() && engine::Utf::CodePointCount(password->GetText()) >= 1;
}

// Initialises the panel's two entries: each end of editing raises the panel's event, then
// `changed` runs, as it does when the address's validity flips and at every keystroke of the password.
void WireEntries(TBAccountUIPanel& panel, TBAccountUIInputFieldControllerEmail* email, TBAccountUIInputFieldController* password,
                 engine::Event<>& endEmail, engine::Event<>& endPassword, const std::function<void()>& changed) {
    // `end` refers to the event passed in by the panel, not to a local, so the delegate can still
    // use it after WireEntries returns. That holds as long as callers pass events that live as
    // long as the panel.
    const auto ended = [&panel, changed](engine::Event<>& end) {
        return engine::Delegate<void()>(&panel, [&end, changed] {
            end.Invoke();
            changed();
        });
    };
    // The entries are wired independently: without an address controller the password is still
    // wired, and the other way round.
    if (email) {
        email->Initialize(panel.PanelCanvas());
        email->OnEndEdit.Add(ended(endEmail));
        // A flip of validity is enough for the address, because EntriesReady looks only at that.
        // The password depends on its length, so it needs the listener on each keystroke below.
        email->OnInputValidChanged.Add(engine::Delegate<void()>(&panel, changed));
    }
    if (!password) return;
    password->Initialize(panel.PanelCanvas());
    password->OnEndEdit.Add(ended(endPassword));
    // The controller can have several fields, and each one with an engine field behind it gets the
    // listener; empty references are skipped.
    for (const auto& field : password->InputFields())
        if (auto* engineField = field ? field->InputField() : nullptr)
            engineField->onValueChanged().AddListener(engine::ui::UIEvent<std::string>::Handler(&panel, [changed](std::string) { changed(); }));
}

// Toggle on gives the field the masked Password content, off gives Standard. Nothing is wired when
// either part is missing.
void WirePasswordToggle(engine::ui::Toggle* toggle, TBAccountUIInputFieldController* password, engine::Behaviour* owner) {
    if (!toggle || !password) return;
    // The handler keeps a Ref and looks it up at each change, so it does nothing once the
    // controller is gone.
    engine::Ref<TBAccountUIInputFieldController> field(password);
    const auto apply = [field](bool masked) {
        if (auto* f = field.get()) f->SetContentType(masked ? Content::Password : Content::Standard);
    };
    toggle->onValueChanged().AddListener(engine::ui::UIEvent<bool>::Handler(owner, apply));
    // Applied once by hand, as the listener hears only later changes and the field must match the
    // toggle's starting state.
    apply(toggle->isOn());
}

}  // namespace

// ---- sign-in -------------------------------------------------------------------------------

void TBAccountUIPanelSignInEmail::Initialize() {
    TBAccountUIPanel::Initialize();
    // The cast gives null for a template with another widget set. Initialize then logs and leaves
    // with no button wired, and the later updates return early.
    _widgets = dynamic_cast<TBAccountUIPanelLoginEmailOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    if (!w) {
        Core::TBAccountLogger::LogError(ClassName, "The template's widget set is not the e-mail login's");
        return;
    }
    // Hidden until SetupUIBaseOnBackendData brings a text that is not blank.
    if (auto* mobile = w->BtnMobileLogin.get()) mobile->gameObject()->SetActive(false);
    _errorPopup = w->errorPopupComponent;
    // Skips null buttons, so the template may lack any of those wired below.
    auto on = [this](engine::ui::Button* button, std::function<void()> action) {
        if (button) button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, std::move(action)));
    };
    const auto home = [this] {
        Clicked("ButtonHome");
        OnBtnCloseClicked.Invoke();
    };
    on(w->btnHome.get(), home);
    on(w->btnForgotPassword.get(), [this] {
        Clicked("ButtonForgotPassword");
        OnBtnForgotPasswordClicked.Invoke();
    });
    on(w->btnSignIn.get(), [this] {
        Clicked("ButtonSignIn");
        // The widgets and their texts are read at the moment of the click, so the event carries
        // what is in the fields then; a missing controller sends an empty string.
        auto* c = _widgets.get();
        OnBtnLoginClicked.Invoke(c->emailInputFieldController ? c->emailInputFieldController->GetText() : "",
                                 c->passwordInputFieldController ? c->passwordInputFieldController->GetText() : "");
    });
    on(w->btnCreateNewAccount.get(), [this] {
        Clicked("ButtonCreateNewAccount");
        OnBtnCreateAccountClicked.Invoke();
    });
    on(w->BtnMobileLogin.get(), [this] {
        Clicked("ButtonPhoneNumberLogin");
        OnBtnPhoneNumberLoginClicked.Invoke();
    });
    WirePasswordToggle(w->ShowPasswordInputToggle.get(), w->passwordInputFieldController.get(), this);
    // The back key acts as the home button even while that one is hidden.
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, home));
    WireEntries(*this, w->emailInputFieldController.get(), w->passwordInputFieldController.get(), OnEndEditEmail, OnEndEditPassword,
                [this] { UpdateLogInButtonStatus(); });
    // Sets the button's first state, since the callbacks above run only after something changes.
    UpdateLogInButtonStatus();
}

// Logs the label it is given and nothing else, so the address and password stay out of the log.
void TBAccountUIPanelSignInEmail::Clicked(const char* what) { Core::TBAccountLogger::Log(ClassName, std::string(what) + " Clicked"); }

// Pairs with HandleOnPanelClosed: the callbacks registered here are given up there, so a
// controller added to one belongs in the other too.
void TBAccountUIPanelSignInEmail::HandleOnPanelOpened() {
    auto* w = _widgets.get();
    if (!w) return;
    if (w->emailInputFieldController) w->emailInputFieldController->RegisterCallbacks();
    if (w->passwordInputFieldController) w->passwordInputFieldController->RegisterCallbacks();
    // Worked out again at each opening from the text the fields hold at that time.
    UpdateLogInButtonStatus();
}

void TBAccountUIPanelSignInEmail::HandleOnPanelClosed() {
    auto* w = _widgets.get();
    if (!w) return;
    if (w->emailInputFieldController) w->emailInputFieldController->Dispose();
    if (w->passwordInputFieldController) w->passwordInputFieldController->Dispose();
}

// The text decides both visibility and label: a blank one, spaces included, hides the button and
// leaves its old label alone, any other shows the button with that text.
void TBAccountUIPanelSignInEmail::SetupUIBaseOnBackendData(const std::string& overseaButtonText) {
    auto* w = _widgets.get();
    auto* button = w ? w->BtnMobileLogin.get() : nullptr;
    if (!button) return;
    const bool show = !engine::Utf::IsBlank(overseaButtonText);
    button->gameObject()->SetActive(show);
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true); show && label) label->SetText(overseaButtonText);
}

// Does nothing when the button or its label is missing.
void TBAccountUIPanelSignInEmail::SetCreateAccountText(const std::string& text) {
    auto* w = _widgets.get();
    auto* button = w ? w->btnCreateNewAccount.get() : nullptr;
    if (auto* label = button ? button->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr) label->SetText(text);
}

void TBAccountUIPanelSignInEmail::ShowHomeButton(bool show) {
    if (auto* w = _widgets.get(); w && w->btnHome) w->btnHome->gameObject()->SetActive(show);
}

// Runs after each change WireEntries reports, and at initialising and opening, so the button
// follows the entries without keeping a state of its own.
void TBAccountUIPanelSignInEmail::UpdateLogInButtonStatus() {
    auto* w = _widgets.get();
    if (!w || !w->btnSignIn) return;
    w->btnSignIn->SetInteractable(EntriesReady(w->emailInputFieldController.get(), w->passwordInputFieldController.get()));
}

// ---- sign-up -------------------------------------------------------------------------------

void TBAccountUIPanelSignUpEmail::Initialize() {
    // The base class initialises first, then the widget set is taken; with the wrong type the
    // panel logs an error and stays unwired, as in the sign-in panel.
    TBAccountUIPanel::Initialize();
    _widgets = dynamic_cast<TBAccountUIPanelSignUpEmailOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    if (!w) {
        Core::TBAccountLogger::LogError(ClassName, "The template's widget set is not the e-mail sign-up's");
        return;
    }
    // Shared by the close button and the back key, so both raise the same event.
    const auto close = [this] { OnBtnCloseClicked.Invoke(); };
    if (auto* b = w->BtnClose.get()) b->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, close));
    if (auto* b = w->BtnNext.get()) b->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { HandleContinue(); }));
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, close));
    // Continue follows the entries as they are typed and as they are left (the template's own
    // input events are not there to call UpdateSignUpButtonStatus).
    WireEntries(*this, w->EmailInputFieldController.get(), w->PasswordInputFieldController.get(), OnEndEditEmail, OnEndEditPassword,
                [this] { UpdateSignUpButtonStatus(); });
    // The link's id is ignored because the sentence has a single link.
    if (auto* links = w->BtnSignIn.get())
        links->OnLinkClicked.Add(engine::Delegate<void(std::string)>(this, [this](std::string) { OnBtnSignInClicked.Invoke(); }));
    if (auto* links = w->BtnAgreement.get())
        links->OnLinkClicked.Add(engine::Delegate<void(std::string)>(this, [this](std::string id) { HandleAgreementLink(id); }));
    WirePasswordToggle(w->ShowPasswordInputToggle.get(), w->PasswordInputFieldController.get(), this);
    if (auto* terms = w->AcceptToSInputToggle.get()) {
        terms->Initialize();
        // This listener is registered without an owner, unlike the delegates above, so it guards
        // itself with a Ref and does nothing once the panel is gone.
        engine::Ref<TBAccountUIPanelSignUpEmail> self(this);
        terms->AddOnValueChangedListener([self](bool on) {
            if (auto* panel = self.get()) {
                // Stored before the event goes out, so a listener that reads IsToSAccepted sees
                // the new value.
                panel->IsToSAccepted = on;
                panel->OnAgreementCheckBoxClicked.Invoke(on);
            }
        });
    }
    _errorPopup = w->ErrorPopupComponent;
    UpdateSignUpButtonStatus();
}

void TBAccountUIPanelSignUpEmail::HandleAgreementLink(const std::string& id) {
    // Every id other than TOSTextID opens the privacy policy, so a third link in the sentence
    // would need its own branch here.
    if (id == TOSTextID) OnBtnTermsOfServiceClicked.Invoke();
    else OnBtnPrivacyPolicyClicked.Invoke();
}

void TBAccountUIPanelSignUpEmail::HandleOnPanelOpened() {
    auto* w = _widgets.get();
    if (!w) return;
    if (w->EmailInputFieldController) w->EmailInputFieldController->RegisterCallbacks();
    if (w->PasswordInputFieldController) w->PasswordInputFieldController->RegisterCallbacks();
    // Each opening starts with the newsletter and terms boxes unticked, whatever was chosen the
    // last time.
    if (w->NewsletterToggle) w->NewsletterToggle->SetIsOn(false);
    if (w->AcceptToSInputToggle) w->AcceptToSInputToggle->SetIsOn(false);
    if (w->BtnAgreement) w->BtnAgreement->ReEnable();
    if (w->BtnSignIn) w->BtnSignIn->ReEnable();
    UpdateSignUpButtonStatus();
}

void TBAccountUIPanelSignUpEmail::HandleOnPanelClosed() {
    auto* w = _widgets.get();
    if (!w) return;
    if (w->EmailInputFieldController) w->EmailInputFieldController->Dispose();
    if (w->PasswordInputFieldController) w->PasswordInputFieldController->Dispose();
}

// Hides or shows the terms box and moves the sentence to suit: left-aligned next to the box,
// centred when it stands alone.
void TBAccountUIPanelSignUpEmail::SetVisibilityOfTos(bool visible) {
    auto* w = _widgets.get();
    if (!w) return;
    if (w->AcceptToSInputToggle) w->AcceptToSInputToggle->SetVisibilityOfToggle(visible);
    if (w->BtnAgreement)
        w->BtnAgreement->SetAlignment(visible ? engine::ui::TextAnchor::MiddleLeft : engine::ui::TextAnchor::MiddleCenter);
    // A hidden box cannot be ticked, so the terms count as accepted here; otherwise HandleContinue
    // would ask for the unchecked hint.
    if (!visible) IsToSAccepted = true;
}

// The terms are left out of this test on purpose of the flow: the button works with them unticked,
// and HandleContinue then shows the hint.
void TBAccountUIPanelSignUpEmail::UpdateSignUpButtonStatus() {
    auto* w = _widgets.get();
    if (!w || !w->BtnNext) return;
    w->BtnNext->SetInteractable(EntriesReady(w->EmailInputFieldController.get(), w->PasswordInputFieldController.get()));
}

void TBAccountUIPanelSignUpEmail::HandleContinue() {
    auto* w = _widgets.get();
    if (!w) return;
    // Shows the hint when the terms are not accepted and takes it away when they are.
    if (w->AcceptToSInputToggle) w->AcceptToSInputToggle->ForceToggleUncheckedMarks(!IsToSAccepted);
    // Raised whether or not the terms are accepted, so a listener must not take this event as
    // consent; the box's state goes out separately through OnAgreementCheckBoxClicked. A missing
    // newsletter toggle counts as false.
    OnBtnContinueClicked.Invoke(w->EmailInputFieldController ? w->EmailInputFieldController->GetText() : "",
                                w->PasswordInputFieldController ? w->PasswordInputFieldController->GetText() : "",
                                w->NewsletterToggle && w->NewsletterToggle->isOn());
}

// ---- views and templates -------------------------------------------------------------------

namespace {

using LayoutParts::Add;
using LayoutParts::At;
using LayoutParts::Node;

// Passes the sign-in panel's events to the step and applies the texts the step sends back; flags
// from the step have no effect on this screen.
class SignInEmailView final : public TBAccountPanelViewOf<TBAccountUIPanelSignInEmail> {
    void Wire(TBAccountUIPanelSignInEmail& p, TBAccountStandInPanel&) override {
        const auto raise = Raise();
        using S = std::string;
        p.OnBtnCloseClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        p.OnBtnForgotPasswordClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("ForgotPassword"); }));
        p.OnBtnCreateAccountClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("CreateAccount"); }));
        p.OnBtnPhoneNumberLoginClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("PhoneNumberLogin"); }));
        // The order of the arguments is fixed: address first, then password.
        p.OnBtnLoginClicked.Add(engine::Delegate<void(S, S)>(&p, [raise](S email, S password) { raise("Login", {email, password}); }));
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        auto* p = panel.get();
        if (!p) return;
        if (name == "PhoneNumberLogin") p->SetupUIBaseOnBackendData(value);
        if (name == "CreateAccount") p->SetCreateAccountText(value);
        // Only the exact value "hidden" hides the button; any other, an empty one included, shows
        // it.
        if (name == "HomeButton") value == "hidden" ? p->HideHomeButton() : p->ShowHomeButton();
    }
    void Error(const std::string& message, const std::string& code) override {
        // The panel may have no error box, as the layout can lack one, and the error is then not
        // shown on this screen.
        if (auto* p = panel.get(); p && p->ErrorMessagePopup()) p->ErrorMessagePopup()->Show(message, code);
    }
};

// The step counts the terms as accepted from the start where the flow has no terms box.
class SignUpEmailView final : public TBAccountPanelViewOf<TBAccountUIPanelSignUpEmail> {
    void Wire(TBAccountUIPanelSignUpEmail& p, TBAccountStandInPanel& handle) override {
        const auto raise = Raise();
        using S = std::string;
        // Read once while opening, before the panel's own Open runs. A flag that changes later
        // does not bring the box back, since this view does not override the flag handler.
        if (handle.Flag(TBAccountStandInPanel::ToSAccepted)) p.SetVisibilityOfTos(false);
        p.OnBtnCloseClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        p.OnBtnSignInClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("SignIn"); }));
        p.OnBtnTermsOfServiceClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("TermsOfService"); }));
        p.OnBtnPrivacyPolicyClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("PrivacyPolicy"); }));
        p.OnAgreementCheckBoxClicked.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise(TBAccountStandInPanel::AgreementCheckBox, {Flag(on)}); }));
        p.OnBtnContinueClicked.Add(engine::Delegate<void(S, S, bool)>(
            &p, [raise](S email, S password, bool newsletter) { raise("Continue", {email, password, Flag(newsletter)}); }));
    }

public:
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = panel.get(); p && p->ErrorPopup()) p->ErrorPopup()->Show(message, code);
    }
};

const engine::Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const engine::Color LinkBlue(0.12f, 0.36f, 0.7f, 1.0f);
constexpr const char* AgreementSentence = "我已阅读并同意<a href=\"tos\">《服务条款》</a>和<a href=\"pp\">《隐私政策》</a>";
constexpr const char* SignInSentence = "已有账号？<a href=\"signin\">直接登录</a>";

// Puts a link text on an existing node, or returns null without one. Sign-up requires the
// agreement sentence but not the sign-in one, so the caller decides what null means.
Base::UIClickableText* AddLinks(engine::Transform* card, const char* path, const char* text, engine::ui::TextAnchor alignment) {
    auto* links = Add<Base::UIClickableText>(card, path);
    if (!links) return nullptr;
    links->SetFontSize(40);
    links->SetColor(Ink);
    links->SetAlignment(alignment);
    links->hyperlinkColor = engine::Color32(LinkBlue);
    links->SetText(text);
    return links;
}

// The address "EmailRow/EmailInput" and the password "PasswordRow/PasswordInput", each under a controller on its row.
bool AddEntries(engine::Transform* card, engine::Ref<TBAccountUIInputFieldControllerEmail>& email,
                engine::Ref<TBAccountUIInputFieldController>& password, engine::Ref<engine::ui::Toggle>& showPassword) {
    // The fields go on the input nodes before the controllers go on the rows, and without both
    // fields no controller is added.
    auto* emailField = Add<TBAccountUIInputFieldDynamicTitle>(card, "EmailRow/EmailInput");
    auto* passwordField = Add<TBAccountUIInputFieldPassword>(card, "PasswordRow/PasswordInput");
    if (!emailField || !passwordField) return false;
    email = Add<TBAccountUIInputFieldControllerEmail>(card, "EmailRow");
    password = Add<TBAccountUIInputFieldController>(card, "PasswordRow");
    // Optional: when it is null, WirePasswordToggle returns at once and leaves the field's content
    // type alone.
    showPassword = At<engine::ui::Toggle>(card, "PasswordRow/ShowPasswordToggle");
    return email && password;
}

// Runs once per orientation. AddEntries takes the widget set's references and fills them directly,
// so a false return may leave some of them set; Build then destroys the root.
bool AttachSignIn(engine::Transform* side, engine::Transform* card, TBAccountUIPanelSignInEmail&) {
    auto* w = side->gameObject()->AddComponent<TBAccountUIPanelLoginEmailOrientationComponent>();
    if (!AddEntries(card, w->emailInputFieldController, w->passwordInputFieldController,
                                                                  w->ShowPasswordInputToggle))
        return false;
    w->btnHome = At<engine::ui::Button>(card, "BtnHome");
    w->btnForgotPassword = At<engine::ui::Button>(card, "BtnForgotPassword");
    w->btnSignIn = At<engine::ui::Button>(card, "BtnSignIn");
    w->btnCreateNewAccount = At<engine::ui::Button>(card, "BtnCreateNewAccount");
    w->BtnMobileLogin = At<engine::ui::Button>(card, "BtnMobileLogin");
    w->errorPopupComponent = LayoutParts::AddErrorBox(card);
    // Only the entries, the sign-in button and the home button are required. The others may be
    // null, which Initialize and the setters allow for.
    return w->btnSignIn && w->btnHome;
}

bool AttachSignUp(engine::Transform* side, engine::Transform* card, TBAccountUIPanelSignUpEmail&) {
    auto* w = side->gameObject()->AddComponent<TBAccountUIPanelSignUpEmailOrientationComponent>();
    if (!AddEntries(card, w->EmailInputFieldController, w->PasswordInputFieldController,
                                                                   w->ShowPasswordInputToggle))
        return false;
    // The close button may be missing, in which case the back key is still there to raise the
    // close event.
    w->BtnClose = At<engine::ui::Button>(card, "BtnClose");
    w->BtnNext = At<engine::ui::Button>(card, "BtnNext");
    w->NewsletterToggle = At<engine::ui::Toggle>(card, "NewsletterToggle");
    w->AcceptToSInputToggle = LayoutParts::AddTermsBox(card, "ToggleAgreement");
    w->BtnAgreement = AddLinks(card, "BtnAgreement", AgreementSentence, engine::ui::TextAnchor::MiddleLeft);
    w->BtnSignIn = AddLinks(card, "BtnSignIn", SignInSentence, engine::ui::TextAnchor::MiddleCenter);
    w->ErrorPopupComponent = LayoutParts::AddErrorBox(card);
    // The terms box and its sentence are required along with the continue button; the newsletter
    // box, sign-in link and error box are not.
    return w->BtnNext && w->AcceptToSInputToggle && w->BtnAgreement;
}

}  // namespace

// Both return a view that has no panel yet; Open gets the panel, wires it and opens it.
std::shared_ptr<TBAccountPanelView> MakeSignInEmailView() { return std::make_shared<SignInEmailView>(); }
std::shared_ptr<TBAccountPanelView> MakeSignUpEmailView() { return std::make_shared<SignUpEmailView>(); }

// Each key joins the panels path with the ClassName, and each builder names its layout file and
// the attach function matching its panel type. A new panel needs all three, plus a view registered
// under the same ClassName.
void RegisterEmailTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelSignInEmail::ClassName, [](engine::Transform* parent) {
        return LayoutParts::Build<TBAccountUIPanelSignInEmail>(parent, "TBAccount/Layouts/TBAccountUIPanelSignInEmail", &AttachSignIn);
    });
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelSignUpEmail::ClassName, [](engine::Transform* parent) {
        return LayoutParts::Build<TBAccountUIPanelSignUpEmail>(parent, "TBAccount/Layouts/TBAccountUIPanelSignUpEmail", &AttachSignUp);
    });
}

}  // namespace TB::Account::UI
