#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The rest hint's message. Only its template differs from the other message popups.
class RestHintPopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
