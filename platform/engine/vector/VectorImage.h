#pragma once

#include <memory>

#include "engine/ui/MaskableGraphic.h"
#include "engine/vector/VectorGraphic.h"

namespace engine::vector {

// A vector picture on a canvas: stretched over its rect, or (preserveAspect) as large as fits
// inside it at its own proportions, centred. Its mesh is the picture's triangles in their
// colours times the graphic's colour; the renderer draws it anti-aliased. Main thread only.
class VectorImage : public ui::MaskableGraphic {
public:
    const std::shared_ptr<const VectorGraphic>& vectorGraphics() const { return _graphic; }
    void SetVectorGraphics(std::shared_ptr<const VectorGraphic> graphic);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    // Sizes the rect to the picture's own size in canvas units (its units, one to one).
    void SetNativeSize() override;

    Component* CloneInto(GameObject& copy) const override;

protected:
    void OnPopulateMesh(ui::VertexHelper& vh) override;

private:
    std::shared_ptr<const VectorGraphic> _graphic;
    bool _preserveAspect = false;
};

}  // namespace engine::vector
