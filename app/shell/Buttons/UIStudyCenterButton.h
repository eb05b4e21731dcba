#pragma once

#include "app/shell/Buttons/UISimpleButton.h"

namespace TB::QL::Core {

// Opens the parents' study-center window once the parental gate has been passed.
class UIStudyCenterButton : public UISimpleButton {
protected:
    void TapLogic(const TapInfo& tapInfo) override;
};

}  // namespace TB::QL::Core
