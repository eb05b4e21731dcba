#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace TBCommon {

// Keeps UI panels inside the screen's safe area: on every change of its rect's dimensions (which
// also comes when the screen size changes) the panels are anchored to the safe area. On Android it
// works only once switched on for Android. Main thread only.
class TBSafeAreaScaler : public engine::ui::UIBehaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> panelList;

    // The dimension-change logic now.
    void ForceUpdate() { UpdateSafeArea(); }
    // Android only: switches fitting on and fits at once. Elsewhere nothing.
    void EnableSafeAreaForAndroid();
    // Android only: switches fitting off and lets the panels fill the screen. Elsewhere nothing.
    void DisableSafeAreaForAndroid();

    bool IsEnabledOnAndroid() const { return _enableOnAndroid; }
    void SetEnableOnAndroid(bool enable) { _enableOnAndroid = enable; }

    // Anchors each panel that still exists to `area` (pixels) of a W x H screen.
    static void AnchorPanels(const std::vector<engine::Ref<engine::RectTransform>>& panels, const engine::Rect& area,
                             int screenWidth, int screenHeight);

protected:
    void OnRectTransformDimensionsChange() override { UpdateSafeArea(); }

private:
    static bool IsAndroidPlatform();
    void UpdateSafeArea();
    void Resize();

    bool _enableOnAndroid = false;
    engine::Rect _currentSafeArea;
    engine::Rect _cachedSafeArea;
    int _cachedScreenWidth = 0;
    int _cachedScreenHeight = 0;
};

}  // namespace TBCommon
