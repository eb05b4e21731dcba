/*
 * Chooses on each call between the popup's own mask and the base behaviour. With the mask, _motion
 * is driven directly, so QLUICanvas is not told to show or hide its cover.
 */
#include "app/shell/Popup/QLMaskPopupBase.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace TB::QL::Common::Popup {

// _includeMask must keep one value from here through Hide, or a cover that was shown would not be
// hidden.
void QLMaskPopupBase::InitializePopupTransform() {
    if (!_includeMask) {
        QLPopupBase::InitializePopupTransform();
        return;
    }
    _motion.Initialize(PopupType(), SelfRectTransform.get(), _popupContent.get(), _popupContent.get(), _popupMask.get());
}

void QLMaskPopupBase::Show(std::function<void()> done) {
    if (!_includeMask) {
        QLPopupBase::Show(std::move(done));
        return;
    }
    _motion.Show(std::move(done));
}

void QLMaskPopupBase::Hide(std::function<void()> done) {
    if (!_includeMask) {
        QLPopupBase::Hide(std::move(done));
        return;
    }
    _motion.Hide(std::move(done));
}

}  // namespace TB::QL::Common::Popup
