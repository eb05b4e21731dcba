#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace TBCommon {

// The obsolete form of TBSafeAreaScaler: it anchors its panels to the area the scene gives it
// (currentsafeArea) whenever that differs from the last one applied. It never reads the screen.
class TBSetCanvasBoundsIPhoneX : public engine::ui::UIBehaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> panelList;
    engine::Rect currentsafeArea;
    engine::Rect lastSafeArea;

    TBSetCanvasBoundsIPhoneX();
    // Does nothing: the area stays what the scene set.
    void UpdateSafeArea() {}

protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace TBCommon
