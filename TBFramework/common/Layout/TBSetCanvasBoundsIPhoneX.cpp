/*
 * Re-anchors a list of panels through TBSafeAreaScaler when the object's rectangle changes,
 * passing the scene's area and the current screen size, and remembers that area so that repeated
 * callbacks with an equal one end after a single comparison.
 */
#include "TBFramework/common/Layout/TBSetCanvasBoundsIPhoneX.h"

#include "TBFramework/common/Layout/TBSafeAreaScaler.h"
#include "engine/core/Screen.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {

TBSetCanvasBoundsIPhoneX::TBSetCanvasBoundsIPhoneX() {
    engine::Debug::LogError("This class is obsolote. Please, use TBSafeAreaScaler instead.");
}

void TBSetCanvasBoundsIPhoneX::OnRectTransformDimensionsChange() {
    if (currentsafeArea == lastSafeArea) return;
    TBSafeAreaScaler::AnchorPanels(panelList, currentsafeArea, engine::Screen::width(), engine::Screen::height());
    lastSafeArea = currentsafeArea;
}

}  // namespace TBCommon
