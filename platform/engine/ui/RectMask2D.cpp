/*
 * Derives the clip rect from the current rect on each call and marks geometry dirty whenever
 * something it depends on changes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UISystem.h"

namespace engine::ui {

void RectMask2D::SetPadding(const Vector4& padding) {
    _padding = padding;
    Changed();
}

Rect RectMask2D::canvasRect() const {
    const Rect r = rectTransform()->rect();
    // Across 0 to 100, x = 10 and z = 20 leave 10 to 80.
    return Rect::MinMaxRect(r.xMin() + _padding.x, r.yMin() + _padding.y, r.xMax() - _padding.z, r.yMax() - _padding.w);
}

void RectMask2D::Changed() { UISystem::MarkGeometryDirty(rectTransform()); }

}  // namespace engine::ui
