#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::Base::Utilities {

// The loading overlay's component: a landscape and a portrait variant, each with background
// and spinner objects. The variant is chosen once, when the overlay is made.
class TBLoadingPopupController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> landscapeCanvas;
    engine::Ref<engine::GameObject> portraitCanvas;
    std::vector<engine::Ref<engine::GameObject>> _popupBackground;
    std::vector<engine::Ref<engine::GameObject>> _popupCircle;

    // Both variants off, the visuals hidden, then the variant for the current orientation on.
    void ConfigurePopup(bool backgroundEnabled);
    // Shows or hides the spinners, and the backgrounds when the background is enabled (else
    // they stay as the template has them).
    void TogglePopupUI(bool enable);

    bool IsBackgroundEnabled() const { return _isBackgroundEnabled; }

private:
    bool _isBackgroundEnabled = false;
};

}  // namespace TB::Base::Utilities
