#pragma once

#include <functional>

#include "app/activities/TapChecker.h"

namespace TB::QL::Core {

// A hub module's two-state button: open or closed, tappable or not.
class IUICCModuleButton {
public:
    virtual ~IUICCModuleButton() = default;
    // The tap callback replaces whatever the button's tap checker called before.
    virtual void Initialize(std::function<void(const TapInfo&)> tapCallback) = 0;
    // Switches tapping and shows the matching state.
    virtual void ToggleEnable(bool enable) = 0;
    virtual void ToggleVisual(bool moduleOn) = 0;
};

}  // namespace TB::QL::Core
