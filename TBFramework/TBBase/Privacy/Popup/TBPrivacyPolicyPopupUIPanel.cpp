/*
 * Shows one step of the popup and connects its buttons and links for as long as they may answer.
 * Show activates the panel, and Ready connects the handlers at once or when the entrance animation
 * ends. Hide and Dispose disconnect them again, so taps after that reach no handler.
 */
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanel.h"

#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanelAnimation.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::Base {

void TBPrivacyPolicyPopupUIPanel::Show(bool instantly) {
    Disconnect();
    gameObject()->SetActive(true);
    if (instantly || !_uiPanelAnimation) {
        Ready();
        return;
    }
    // Removing before adding keeps a single subscription if Show is called again during the
    // entrance.
    _uiPanelAnimation->OnPopupAnimateInDone.Remove(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::Ready));
    _uiPanelAnimation->OnPopupAnimateInDone.Add(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::Ready));
    _uiPanelAnimation->AnimateIn();
}

void TBPrivacyPolicyPopupUIPanel::Ready() {
    if (_uiPanelAnimation) _uiPanelAnimation->OnPopupAnimateInDone.Remove(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::Ready));
    // Clears handlers left from an earlier Ready, as a second copy would report one tap twice.
    Disconnect();
    if (_agreeButton) _agreeButton->onClick().AddListener(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleAgree));
    if (_cancelButton) _cancelButton->onClick().AddListener(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleQuit));
    if (ClickableText) {
        ClickableText->OnLinkClicked.Add(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleLink));
        ClickableText->ReEnable();
    }
    _ready = true;
}

void TBPrivacyPolicyPopupUIPanel::Disconnect() {
    _ready = false;
    if (_agreeButton) _agreeButton->onClick().RemoveListener(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleAgree));
    if (_cancelButton) _cancelButton->onClick().RemoveListener(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleQuit));
    if (ClickableText) ClickableText->OnLinkClicked.Remove(engine::Bind(this, &TBPrivacyPolicyPopupUIPanel::HandleLink));
}

void TBPrivacyPolicyPopupUIPanel::Hide() {
    // A hidden panel answers nothing until it is shown again.
    Disconnect();
    gameObject()->SetActive(false);
    // Raised last, with the panel already inactive, because listeners choose the next step inside
    // this call.
    OnPopupHidden.Invoke();
}

void TBPrivacyPolicyPopupUIPanel::Dispose() {
    // Stops a running entrance tween on the card.
    if (_uiPanelAnimation) _uiPanelAnimation->Dispose();
    Disconnect();
}

}  // namespace TB::Base
