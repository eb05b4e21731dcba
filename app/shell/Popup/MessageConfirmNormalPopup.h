#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The message for neutral confirmations. Only its template differs from the other message popups.
class MessageConfirmNormalPopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
