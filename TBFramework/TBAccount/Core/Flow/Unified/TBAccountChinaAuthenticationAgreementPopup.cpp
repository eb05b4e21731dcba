/*
 * Shows the agreement a parent has to accept before a China sign-in and passes the answer on
 * through one shared event. Both entry points build a sentence and hand it to Show, which keeps
 * the popup's id so that the close handler can close that popup. Link taps take a separate path
 * that opens a page and raises no answer.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountChinaAuthenticationAgreementPopup.h"

#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using Base::GenericPopup::TBGenericPopupManager;

struct State {
    engine::Event<bool> onPopUpClose;
    int64_t popupId = -1;  // the popup last shown
};

State& TheState() {
    static State state;
    // A reset puts back a fresh State, which drops the listeners and sets the popup id back to -1.
    static const engine::StaticStateReset reset("TB::Account::TBAccountChinaAuthenticationAgreementPopup", [] { state = State{}; });
    return state;
}

}  // namespace

engine::Event<bool>& TBAccountChinaAuthenticationAgreementPopup::OnPopUpClose() { return TheState().onPopUpClose; }

void TBAccountChinaAuthenticationAgreementPopup::ShowMobileAgreement() { Show(PopupMessageMobileSignIn); }

void TBAccountChinaAuthenticationAgreementPopup::ShowOneClickAgreement() {
    // A copy, because the carrier's title is written into it. With a PrivacyName of "ABC" the link
    // reads 《ABC》, and the rest of the sentence stays as it is.
    std::string message = PopupMessageOneClick;
    // Without a held number (a fetch under way failed meanwhile) the carrier's link keeps its
    // placeholder and opens nothing.
    if (const auto& info = UDC::TBUDC::Instance().MaskPhoneInfo()) {
        const std::string key = OperatorAgreementText;
        if (const auto at = message.find(key); at != std::string::npos) message.replace(at, key.size(), info->PrivacyName);
    }
    Show(message);
}

void TBAccountChinaAuthenticationAgreementPopup::Show(const std::string& message) {
    using Base::GenericPopup::HeaderIcons;
    Base::GenericPopup::TBGenericPopupConfiguration config(message, ChineseAgreeText, ChineseCancelText, HeaderIcons::Tobrik_PointAt, "",
                                                           false, true);
    config.FontSize = FontSize;
    TheState().popupId = TBGenericPopupManager::ShowPopup(
        config, TBGenericPopupManager::CloseCallback(&OnPopupClose), {}, &OnMessageUrlClicked);
}

void TBAccountChinaAuthenticationAgreementPopup::OnPopupClose(bool accepted) {
    // Closed before the answer goes out: a listener that shows another agreement overwrites
    // popupId, and closing afterwards would then hit the new popup.
    TBGenericPopupManager::ClosePopup(TheState().popupId);
    OnPopUpClose().Invoke(accepted);
}

void TBAccountChinaAuthenticationAgreementPopup::OnMessageUrlClicked(const std::string& linkId) {
    using S = TBAccountStepSupport;
    // The ids are compared with their quotes included, so a bare tos matches no branch.
    if (linkId == PrivacyPolicyTextID) {
        S::OpenUrl(Base::TBPrivacyPolicy::GetURL());
    } else if (linkId == TOSTextID) {
        S::OpenUrl(S::Config().urlTermsOfService);
    } else if (linkId == OneClickPrivacyPolicyTextID) {
        if (const auto& info = UDC::TBUDC::Instance().MaskPhoneInfo()) S::OpenUrl(info->PrivacyUrl);
    } else if (linkId == ChildProtectionTextID) {
        S::OpenUrl(Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection());
    }
}

}  // namespace TB::Account::Core::Flow::Unified
