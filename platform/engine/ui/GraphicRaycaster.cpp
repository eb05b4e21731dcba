/*
 * Marks its rect's UI geometry dirty when it is enabled, disabled or given a different
 * reversed-graphics setting, and finds its canvas with a component lookup.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void GraphicRaycaster::SetIgnoreReversedGraphics(bool value) {
    if (_ignoreReversedGraphics == value) return;
    _ignoreReversedGraphics = value;
    Changed();
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Changed() { UISystem::MarkGeometryDirty(rectTransform()); }

}  // namespace engine::ui
