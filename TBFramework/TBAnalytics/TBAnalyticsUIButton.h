#pragma once

#include "TBFramework/common/Components/TBPressedColorButton.h"

namespace TB::Analytics {

// The privacy overlay's button wrapper: the wrapped button's own transition is off and its
// graphics take their pressed colours while it is held (only while it is interactable).
// Initialize before use; AddOnClickListener for its taps.
class TBAnalyticsUIButton : public TBCommon::TBPressedColorButton {};

}  // namespace TB::Analytics
