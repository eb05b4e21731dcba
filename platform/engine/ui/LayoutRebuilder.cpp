/*
 * Marks a rect's layout and geometry dirty; the forced rebuild then runs a full UI update, even
 * for a null rect, which marks nothing.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/UISystem.h"

namespace engine::ui {

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    UISystem::MarkLayoutDirty(rect);
    UISystem::MarkGeometryDirty(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    MarkLayoutForRebuild(rect);
    UISystem::Update();
}

}  // namespace engine::ui
