#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The message for hints and warnings. Only its template differs from the other message popups.
class OperationHintNormalPopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
