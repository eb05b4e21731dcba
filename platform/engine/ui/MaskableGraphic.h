#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A graphic that masks clip: under a RectMask2D it is culled (not drawn) while it lies wholly
// outside the mask's rect, and says so through onCullStateChanged (true: now culled).
class MaskableGraphic : public Graphic {
public:
    MaskableGraphic() : Graphic(detail::UIKind::MaskableGraphic) {}

    bool maskable() const { return _maskable; }
    void SetMaskable(bool value);
    bool culled() const { return _culled; }
    UIEvent<bool>& onCullStateChanged() { return _onCullStateChanged; }

private:
    friend class UISystem;

    bool _maskable = true;
    bool _culled = false;
    UIEvent<bool> _onCullStateChanged;

    ENGINE_DERIVED_FIELDS(Graphic, _maskable)
};

}  // namespace engine::ui
