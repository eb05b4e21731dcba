/*
 * Sends taps from a tap checker or a UI button to one callback and swaps the open and closed sets
 * of objects. ToggleEnable changes tapping and look together, ToggleVisual the look alone.
 */
#include "app/shell/Buttons/UICCModuleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::Core {

void UICCModuleButton::Initialize(std::function<void(const TapInfo&)> tapCallback) {
    _tapCallback = tapCallback;
    if (_button) {
        // Removed before it is added, so a repeated Initialize does not answer one click twice.
        _button->onClick().RemoveListener(engine::Bind(this, &UICCModuleButton::HandleButtonClick));
        _button->onClick().AddListener(engine::Bind(this, &UICCModuleButton::HandleButtonClick));
    }
    if (!_tapChecker) return;
    // Drops the handlers of other subscribers too; an empty callback leaves the checker with none.
    _tapChecker->OnTap.Clear();
    if (tapCallback) _tapChecker->OnTap.Add(engine::Event<const TapInfo&>::Handler(std::move(tapCallback)));
}

void UICCModuleButton::ToggleEnable(bool enable) {
    if (_tapChecker) _tapChecker->ToggleEnable(enable);
    if (_button) _button->SetInteractable(enable);
    ToggleVisual(enable);
}

void UICCModuleButton::HandleButtonClick() {
    if (_tapCallback) _tapCallback(TapInfo{-1});
}

void UICCModuleButton::ToggleVisual(bool moduleOn) {
    for (const auto& visual : _moduleOpenVisual)
        if (visual) visual->SetActive(moduleOn);
    for (const auto& visual : _moduleCloseVisual)
        if (visual) visual->SetActive(!moduleOn);
}

}  // namespace TB::QL::Core
