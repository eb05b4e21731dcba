/*
 * Raises the change event only when the flag really changes, after the new value is stored.
 */
#include "TBFramework/TBAccount/TBAccountAuthenticationSMSCodeButton.h"

namespace TB::Account {

void TBAccountAuthenticationSMSCodeButton::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    OnInteractableChanged.Invoke(interactable);
}

}  // namespace TB::Account
