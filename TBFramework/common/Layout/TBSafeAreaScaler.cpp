/*
 * Converts the safe area from pixels to anchor fractions and applies them to the listed panels.
 * UpdateSafeArea decides whether anything changed, Resize applies the current area and records
 * what was applied, and the Android switches choose between the safe area and the full screen.
 */
#include "TBFramework/common/Layout/TBSafeAreaScaler.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace TBCommon {

bool TBSafeAreaScaler::IsAndroidPlatform() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

void TBSafeAreaScaler::AnchorPanels(const std::vector<engine::Ref<engine::RectTransform>>& panels,
                                    const engine::Rect& area, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    // An area from y = 100 to 1900 on a screen 2000 high gives anchors 0.05 and 0.95.
    const engine::Vector2 anchorMin(area.x / width, area.y / height);
    const engine::Vector2 anchorMax(area.xMax() / width, area.yMax() / height);
    for (const auto& panel : panels)
        if (panel) panel->SetAnchors(anchorMin, anchorMax);
}

void TBSafeAreaScaler::EnableSafeAreaForAndroid() {
    if (!IsAndroidPlatform()) return;
    // Set before the update, which returns early on Android while the flag is off.
    _enableOnAndroid = true;
    UpdateSafeArea();
}

void TBSafeAreaScaler::DisableSafeAreaForAndroid() {
    if (!IsAndroidPlatform()) return;
    _enableOnAndroid = false;
    _currentSafeArea = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                    static_cast<float>(engine::Screen::height()));
    // Calls Resize directly because UpdateSafeArea would now return early. The cache then holds
    // the full screen, so enabling again notices a differing safe area.
    Resize();
}

void TBSafeAreaScaler::UpdateSafeArea() {
    if (IsAndroidPlatform() && !_enableOnAndroid) return;
    _currentSafeArea = engine::Screen::safeArea();
    // The screen size is compared too, since the same pixel area gives other fractions on another
    // size. The panel list is not compared, so a panel added later waits for the next Resize.
    if (_currentSafeArea == _cachedSafeArea && engine::Screen::width() == _cachedScreenWidth &&
        engine::Screen::height() == _cachedScreenHeight)
        return;
    Resize();
}

void TBSafeAreaScaler::Resize() {
    _cachedScreenWidth = engine::Screen::width();
    _cachedScreenHeight = engine::Screen::height();
    AnchorPanels(panelList, _currentSafeArea, _cachedScreenWidth, _cachedScreenHeight);
    _cachedSafeArea = _currentSafeArea;
}

}  // namespace TBCommon
