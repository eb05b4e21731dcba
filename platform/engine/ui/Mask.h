#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;

// Clips what lies below it to its own graphic's shape, every pixel the graphic draws (a plain
// box is its rect), within the masks above it: pointers outside the rect reach none of the
// graphics under it. With showMaskGraphic off its own graphic is not drawn (it still masks and
// is still hit).
class Mask : public UIBehaviour {
public:
    Mask() : UIBehaviour(detail::UIKind::Mask) {}

    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }
    Graphic* graphic() const;
    // It masks while active with a graphic on its object.
    bool MaskEnabled() const;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    bool _showMaskGraphic = true;

    ENGINE_FIELDS(_showMaskGraphic)
};

}  // namespace engine::ui
