/*
 * Marks geometry dirty when the maskable flag really changes, and then only while active.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/ui/UISystem.h"

namespace engine::ui {

void MaskableGraphic::SetMaskable(bool value) {
    if (_maskable == value) return;
    _maskable = value;
    if (IsActive()) UISystem::MarkGeometryDirty(rectTransform());
}

}  // namespace engine::ui
