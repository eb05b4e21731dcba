/*
 * Runs the shared message setup first, then activates the top-left button, so this call has the
 * last word on its visibility.
 */
#include "app/shell/Popup/EncouragePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::Common::Popup {

void EncouragePopup::Initialize(const std::any& param) {
    QLMessagePopupBase::Initialize(param);
    if (_leftTopCancelButton) _leftTopCancelButton->gameObject()->SetActive(true);
}

}  // namespace TB::QL::Common::Popup
