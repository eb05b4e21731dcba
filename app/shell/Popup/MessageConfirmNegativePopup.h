#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The message for failures and refusals (login, uploads, binding, deep links, offline notices). Only its template differs from the other message popups.
class MessageConfirmNegativePopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
