#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// A positive hint. Only its template differs from the other message popups.
class OperationHintPositivePopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
