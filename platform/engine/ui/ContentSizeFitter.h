#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

// Sizes its own rect, per axis, to the minimum or preferred size its layout elements ask for
// (a text's, a layout group's), keeping the anchors.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _verticalFit; }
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

    FitMode ModeOf(int axis) const { return axis == 0 ? _horizontalFit : _verticalFit; }

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;

    ENGINE_FIELDS(_horizontalFit, _verticalFit)
};

ENGINE_ENUM_NAMES(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

}  // namespace engine::ui
