/*
 * Looks its graphic up afresh on each call, keeping no pointer to it, and marks geometry dirty
 * when switched on or off.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

void Mask::Changed() { UISystem::MarkGeometryDirty(rectTransform()); }

}  // namespace engine::ui
