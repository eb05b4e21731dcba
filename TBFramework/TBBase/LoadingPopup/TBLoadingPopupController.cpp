/*
 * Switches the overlay's canvases, backgrounds and spinners on and off, skipping references that
 * are empty.
 */
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupController.h"

#include "TBFramework/common/Orientation/TBBaseOrientationController.h"

namespace TB::Base::Utilities {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TBLoadingPopupController::ConfigurePopup(bool backgroundEnabled) {
    // Set before TogglePopupUI, which reads it to decide whether to touch the backgrounds.
    _isBackgroundEnabled = backgroundEnabled;
    SetActive(landscapeCanvas, false);
    SetActive(portraitCanvas, false);
    TogglePopupUI(false);
    SetActive(TBBaseOrientationController::Instance().IsLandscape() ? landscapeCanvas : portraitCanvas, true);
}

void TBLoadingPopupController::TogglePopupUI(bool enable) {
    if (_isBackgroundEnabled)
        for (const auto& background : _popupBackground) SetActive(background, enable);
    // Covers the spinners of both variants; the canvas left off keeps its own hidden.
    for (const auto& circle : _popupCircle) SetActive(circle, enable);
}

}  // namespace TB::Base::Utilities
