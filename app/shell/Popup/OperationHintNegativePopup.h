#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The message for failures that offer a retry. Only its template differs from the other message popups.
class OperationHintNegativePopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
