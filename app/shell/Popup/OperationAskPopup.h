#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The question before an action. Only its template differs from the other message popups.
class OperationAskPopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
