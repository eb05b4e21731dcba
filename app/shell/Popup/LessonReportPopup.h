#pragma once

#include "app/shell/Popup/QLMessagePopupBase.h"

namespace TB::QL::Common::Popup {

// The lesson report's message. Only its template differs from the other message popups.
class LessonReportPopup : public QLMessagePopupBase {};

}  // namespace TB::QL::Common::Popup
