#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// An encouraging message; its top-left close icon shows whatever the cancel kind.
class EncouragePopup : public QLMessagePopupBase {
public:
    void Initialize(const std::any& param) override;
};

}  // namespace TB::QL::Common::Popup
