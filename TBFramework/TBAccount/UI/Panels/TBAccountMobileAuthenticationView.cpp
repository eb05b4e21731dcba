#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "engine/text/Utf.h"

namespace TB::Account::UI {
namespace {

// The mobile sign-in step's actions ("RequestSMSCode", "LoginSignUp", ...) from the panel's
// events, and what the step shows ("OverseaButton", "OneClickButton", "ThirdParty",
// "AgreementPopup", "SMSCode") on the panel.
template <class Panel>
class MobileAuthenticationView final : public TBAccountPanelViewOf<Panel> {
    using Base = TBAccountPanelViewOf<Panel>;

    void Wire(Panel& p, TBAccountStandInPanel& handle) override {
        const auto raise = this->Raise();
        using S = std::string;
        p.OnRequestSMSValidationCode.Add(engine::Delegate<void(S, S)>(&p, [raise](S number, S dial) { raise("RequestSMSCode", {number, dial}); }));
        p.OnGetMobileNumberAndValidationCode.Add(engine::Delegate<void(S, S, S)>(
            &p, [raise](S number, S dial, S code) { raise("LoginSignUp", {number, dial, code}); }));
        p.OnAuthenticationAgreementStatusChanged.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise("AuthenticationAgreement", {Base::Flag(on)}); }));
        p.OnAgreementCheckBoxClicked.Add(
            engine::Delegate<void(bool)>(&p, [raise](bool on) { raise(TBAccountStandInPanel::AgreementCheckBox, {Base::Flag(on)}); }));
        p.OnClosePanel.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        p.OnOverseasLoginSignUp.Add(engine::Delegate<void()>(&p, [raise] { raise("OverseaLogin"); }));
        p.OnOneClickLogin.Add(engine::Delegate<void()>(&p, [raise] { raise("OneClickLogin"); }));
        p.OnBtnThirdPartyClicked.Add(engine::Delegate<void(S)>(&p, [raise](S id) { raise("ThirdParty", {id}); }));
        p.OnTermsOfServiceClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("TermsOfService"); }));
        p.OnPrivacyPolicyClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("PrivacyPolicy"); }));
        p.OnChildProtectionClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("ChildProtection"); }));
        p.SetUpThirdPartyProviderIds(std::vector<std::string>{});
        p.SetAgreementToggle(handle.Flag(TBAccountStandInPanel::ToSAccepted));
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        auto* p = this->panel.get();
        if (!p) return;
        if (name == "OverseaButton") {
            p->SetupUIBaseOnBackendData(value);
        } else if (name == "OneClickButton") {
            p->EnableOneClickLoginButton();
        } else if (name == "ThirdParty") {
            std::vector<std::string> ids;
            for (size_t from = 0; from <= value.size();) {
                const size_t comma = std::min(value.find(',', from), value.size());
                std::string id = value.substr(from, comma - from);
                id.erase(0, id.find_first_not_of(' '));
                if (!id.empty()) ids.push_back(id);
                from = comma + 1;
            }
            p->SetUpThirdPartyProviderIds(ids);
        } else if (name == "AgreementPopup") {
            p->ShowAuthenticationAgreementPopup(value, "");
        } else if (name == "SMSCode") {
            p->ClearSMSCodeText();
        }
    }
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = this->panel.get()) p->SetupErrorPopup(message, code);
    }
    void Flag(const std::string& name, bool on) override {
        if (auto* p = this->panel.get(); p && name == TBAccountStandInPanel::ToSAccepted) p->SetAgreementToggle(on);
    }
};

}  // namespace

std::shared_ptr<TBAccountPanelView> MakeMobileAuthenticationView(bool micro) {
    if (micro) return std::make_shared<MobileAuthenticationView<TBAccountUIPanelMobileAuthenticationMicro>>();
    return std::make_shared<MobileAuthenticationView<TBAccountUIPanelMobileAuthentication>>();
}

}  // namespace TB::Account::UI
