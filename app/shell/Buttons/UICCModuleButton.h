#pragma once

#include <vector>

#include "app/shell/Buttons/IUICCModuleButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace TB::QL::Core {

// A module button that shows one set of objects while its module is open and another while it
// is closed. It is tapped through its tap checker, or, on a canvas, through its UI button.
// Main thread only.
class UICCModuleButton : public engine::Behaviour, public IUICCModuleButton {
public:
    // Set on the template.
    std::vector<engine::Ref<engine::GameObject>> _moduleOpenVisual;
    std::vector<engine::Ref<engine::GameObject>> _moduleCloseVisual;
    engine::Ref<TapChecker> _tapChecker;
    engine::Ref<engine::ui::Button> _button;

    void Initialize(std::function<void(const TapInfo&)> tapCallback) override;
    void ToggleEnable(bool enable) override;
    void ToggleVisual(bool moduleOn) override;

private:
    void HandleButtonClick();

    std::function<void(const TapInfo&)> _tapCallback;
};

}  // namespace TB::QL::Core
