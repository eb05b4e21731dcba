#pragma once

#include "engine/core/Fields.h"
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine::ui {

// A texture (by resource name, or one a component makes, such as a QR code) drawn over its
// rect, the uvRect part of it.
class RawImage : public MaskableGraphic {
public:
    const std::string& texture() const { return _texture; }
    void SetTexture(std::string name);
    const Rect& uvRect() const { return _uvRect; }
    void SetUVRect(const Rect& rect);
    // Sizes the rect to the texture's size in pixels, when the texture is known (see Sprite).
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    ENGINE_DERIVED_FIELDS(MaskableGraphic, _texture)
};

}  // namespace engine::ui
