#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Account {

// The account screens' button that asks for an SMS validation code; it is not interactable
// during its retry countdown. For now only its interactable state and the news of it; the
// countdown and the request come with the account screens. Main thread only.
class TBAccountAuthenticationSMSCodeButton : public engine::Behaviour {
public:
    engine::Event<bool> OnInteractableChanged;

    bool Interactable() const { return _interactable; }
    // Raises OnInteractableChanged when the state changes.
    void SetInteractable(bool interactable);

private:
    bool _interactable = true;
};

}  // namespace TB::Account
