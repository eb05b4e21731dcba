/*
 * Connects the mobile sign-in panels with the step behind them. The base class's Open calls Wire,
 * which turns the panel's events into named actions on the handle, while the step's texts, flags
 * and errors come back through Text, Flag and Error. MobileSignInView carries the code request and
 * login, and the bind and oversea views build on it. The delegates capture a Raiser, which holds
 * the handle weakly and drops an action once the handle is closed. The factories at the end return
 * views that are not open yet.
 */
#include <type_traits>

#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "engine/text/Utf.h"

namespace TB::Account::UI {
namespace {

using S = std::string;

// The code request and the login of every mobile sign-in screen, raised as the step's actions
// (`login` names the step's login action), and the error box.
template <class Panel>
class MobileSignInView : public TBAccountPanelViewOf<Panel> {
public:
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = this->panel.get()) p->SetupErrorPopup(message, code);
    }

protected:
    // `login` is captured as a bare pointer, so it must outlive the panel's events; the callers
    // pass string literals, which do.
    void WireSignIn(Panel& p, const char* login) {
        const auto raise = this->Raise();
        p.OnRequestSMSValidationCode.Add(engine::Delegate<void(S, S)>(&p, [raise](S number, S dial) { raise("RequestSMSCode", {number, dial}); }));
        p.OnGetMobileNumberAndValidationCode.Add(engine::Delegate<void(S, S, S)>(
            &p, [raise, login](S number, S dial, S code) { raise(login, {number, dial, code}); }));
    }
    // "SMSCode": the step empties the code field.
    bool SignInText(const std::string& name) {
        // True means the name was dealt with and the caller's Text stops there; a missing panel
        // gives false, so callers test the panel themselves first.
        auto* p = this->panel.get();
        if (!p || name != "SMSCode") return false;
        p->ClearSMSCodeText();
        return true;
    }
};

// The phone page of the bind family: terms, their links and the close button; the mobile
// sign-in screen adds its own buttons and what the step shows on them ("OverseaButton",
// "OneClickButton", "ThirdParty").
template <class Panel>
class MobileBindView : public MobileSignInView<Panel> {
    // Decides at compile time which panels get the oversea, one-click and third-party parts; it
    // holds for TBAccountUIPanelMobileAuthentication itself and for classes derived from it.
    static constexpr bool Authentication = std::is_base_of_v<TBAccountUIPanelMobileAuthentication, Panel>;
    using Base = TBAccountPanelViewOf<Panel>;

    void Wire(Panel& p, TBAccountStandInPanel& handle) override {
        const auto raise = this->Raise();
        this->WireSignIn(p, "LoginSignUp");
        // Base:: is needed here: this class's own Flag(name, on) hides the base's helper that
        // turns a bool into "true" or "false".
        p.OnAuthenticationAgreementStatusChanged.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise("AuthenticationAgreement", {Base::Flag(on)}); }));
        p.OnAgreementCheckBoxClicked.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise(TBAccountStandInPanel::AgreementCheckBox, {Base::Flag(on)}); }));
        p.OnClosePanel.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        p.OnTermsOfServiceClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("TermsOfService"); }));
        p.OnPrivacyPolicyClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("PrivacyPolicy"); }));
        p.OnChildProtectionClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("ChildProtection"); }));
        if constexpr (Authentication) {
            p.OnOverseasLoginSignUp.Add(engine::Delegate<void()>(&p, [raise] { raise("OverseaLogin"); }));
            p.OnOneClickLogin.Add(engine::Delegate<void()>(&p, [raise] { raise("OneClickLogin"); }));
            p.OnBtnThirdPartyClicked.Add(engine::Delegate<void(S)>(&p, [raise](S id) { raise("ThirdParty", {id}); }));
            // Starts with no provider; the list is filled when the step sends the "ThirdParty"
            // text.
            p.SetUpThirdPartyProviderIds(std::vector<std::string>{});
        }
        // Takes the state the handle already has at opening; later changes arrive through Flag.
        SetTerms(p, handle.Flag(TBAccountStandInPanel::ToSAccepted));
    }

    // The panel types name this setter differently. The untaken branch of `if constexpr` is
    // discarded for a template, so each panel needs just its own setter.
    static void SetTerms(Panel& p, bool on) {
        if constexpr (Authentication) p.SetAgreementToggle(on);
        else p.SetToSAgreementToggle(on);
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        auto* p = this->panel.get();
        if (!p || this->SignInText(name)) return;
        if (name == "AgreementPopup") return p->ShowAuthenticationAgreementPopup(value, "");
        if constexpr (Authentication) {
            if (name == "OverseaButton") {
                p->SetupUIBaseOnBackendData(value);
            } else if (name == "OneClickButton") {
                p->EnableOneClickLoginButton();
            } else if (name == "ThirdParty") {
                std::vector<std::string> ids;
                // Splits at commas and drops leading spaces and empty items. For "ab, cd" the
                // first comma is at 2, giving "ab" and from = 3; the next search finds none, so
                // comma becomes the size 6, " cd" is trimmed to "cd", and from = 7 ends the loop.
                // An empty value gives an empty list, which clears the providers.
                for (size_t from = 0; from <= value.size();) {
                    const size_t comma = std::min(value.find(',', from), value.size());
                    std::string id = value.substr(from, comma - from);
                    // For an item of spaces alone find_first_not_of returns npos, so erase empties
                    // it and the next line skips it.
                    id.erase(0, id.find_first_not_of(' '));
                    if (!id.empty()) ids.push_back(id);
                    from = comma + 1;
                }
                p->SetUpThirdPartyProviderIds(ids);
            }
        }
    }
    void Flag(const std::string& name, bool on) override {
        if (auto* p = this->panel.get(); p && name == TBAccountStandInPanel::ToSAccepted) SetTerms(*p, on);
    }
};

// The login of a number outside mainland China: its code count-down starts when the step
// says so ("RetryCountdown"), once the number has an account.
class MobileSignInOverseaView final : public MobileSignInView<TBAccountUIPanelMobileSignInOversea> {
    void Wire(TBAccountUIPanelMobileSignInOversea& p, TBAccountStandInPanel&) override {
        const auto raise = Raise();
        WireSignIn(p, "LoginOnly");
        p.OnBtnEmailLoginClick.Add(engine::Delegate<void()>(&p, [raise] { raise("EmailLogin"); }));
        p.OnBtnForgetPasswordClick.Add(engine::Delegate<void()>(&p, [raise] { raise("ForgetPassword"); }));
    }

public:
    void Text(const std::string& name, const std::string&) override {
        auto* p = panel.get();
        if (!p || SignInText(name)) return;
        // The value is ignored; the name alone starts the count-down.
        if (name == "RetryCountdown") p->StartRetryCountdown();
    }
};

}  // namespace

std::shared_ptr<TBAccountPanelView> MakeMobileAuthenticationView(bool micro) {
    // The two results differ only in the panel type, which decides the panel that Open asks the UI
    // manager for.
    if (micro) return std::make_shared<MobileBindView<TBAccountUIPanelMobileAuthenticationMicro>>();
    return std::make_shared<MobileBindView<TBAccountUIPanelMobileAuthentication>>();
}

std::shared_ptr<TBAccountPanelView> MakeMobileThirdPartyLoginBindView() {
    return std::make_shared<MobileBindView<TBAccountUIPanelMobileThirdPartyLoginBind>>();
}

std::shared_ptr<TBAccountPanelView> MakeMobileSignInOverseaView() { return std::make_shared<MobileSignInOverseaView>(); }

}  // namespace TB::Account::UI
