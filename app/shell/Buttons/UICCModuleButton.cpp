#include "app/shell/Buttons/UICCModuleButton.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void UICCModuleButton::Initialize(std::function<void(const TapInfo&)> tapCallback) {
    if (!_tapChecker) return;
    _tapChecker->OnTap.Clear();
    if (tapCallback) _tapChecker->OnTap.Add(engine::Event<const TapInfo&>::Handler(std::move(tapCallback)));
}

void UICCModuleButton::ToggleEnable(bool enable) {
    if (_tapChecker) _tapChecker->ToggleEnable(enable);
    ToggleVisual(enable);
}

void UICCModuleButton::ToggleVisual(bool moduleOn) {
    for (const auto& visual : _moduleOpenVisual)
        if (visual) visual->SetActive(moduleOn);
    for (const auto& visual : _moduleCloseVisual)
        if (visual) visual->SetActive(!moduleOn);
}

}  // namespace TB::QL::Core
