#pragma once

#include "app/shell/Buttons/UISimpleButton.h"

namespace TB::QL::Core {

// Opens the parents' center: through the framework's own gated open button, or, when the build
// has the framework's parental lock switched off, behind the app's parental gate.
class UIMyCenterButton : public UISimpleButton {
protected:
    void TapLogic(const TapInfo& tapInfo) override;
};

}  // namespace TB::QL::Core
