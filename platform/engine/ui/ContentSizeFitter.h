#pragma once

#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Sizes its own rect, per axis, to the minimum or preferred size its layout elements ask for
// (a text's, a layout group's), keeping the anchors.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode);

    ILayoutController* AsLayoutController() override { return this; }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Fit(int axis);

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
