#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::Base {

class TBPrivacyPolicyPopupUI;

// Shows the privacy popup and turns its answers into the gate's outcome: an agreement is
// stored (with the version agreed to) and allowed; a refusal closes the app; a tapped link
// opens its page. Main thread only.
class TBBasePrivacyPolicyController {
public:
    static constexpr const char* CLASS_NAME = "<color=#1E90FF>TBBasePrivacyPolicyController</color>";
    static constexpr const char* PopupResourcePath = "TBPrivacyPolicyPopupUI";
    static constexpr float PopupCameraDepth = 100.0f;

    engine::Event<bool> OnGameAccessAllowed;

    ~TBBasePrivacyPolicyController();

    // False (logged) when the popup's template is missing.
    bool ShowPopup();
    bool IsShowing() const { return _isShowing; }
    TBPrivacyPolicyPopupUI* PopupUI() const;

private:
    void HandleAgree();
    void HandleDisagree();
    void HandleHref(std::string reference);
    void DisposePopup();

    engine::Ref<TBPrivacyPolicyPopupUI> _popupUI;
    bool _isShowing = false;
};

}  // namespace TB::Base
