#pragma once

namespace engine::ui {

// Drives rect transforms in the layout pass: widths first (all of them), then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // A group drives its children; a self controller (a size fitter) drives its own rect and
    // runs before the groups on the same object.
    virtual bool isLayoutGroup() const { return false; }
};

}  // namespace engine::ui
