#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The message for successes. Only its template differs from the other message popups.
class MessageConfirmPositivePopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
