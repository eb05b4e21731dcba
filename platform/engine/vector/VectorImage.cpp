/*
 * Draws a vector picture as a canvas graphic by mapping its rect onto the pixel-adjusted rect and
 * multiplying its vertex colours by the tint. Setters mark the graphic dirty only on a real
 * change, and the mesh is filled in OnPopulateMesh.
 */
#include "engine/vector/VectorImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine::vector {

void VectorImage::SetVectorGraphics(std::shared_ptr<const VectorGraphic> graphic) {
    if (graphic == _graphic) return;
    _graphic = std::move(graphic);
    SetAllDirty();
}

void VectorImage::SetPreserveAspect(bool value) {
    if (value == _preserveAspect) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void VectorImage::SetNativeSize() {
    if (!_graphic) return;
    RectTransform* rect = rectTransform();
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(_graphic->rect().width, _graphic->rect().height));
}

void VectorImage::OnPopulateMesh(ui::VertexHelper& vh) {
    vh.Clear();
    // An empty source rect would divide by zero below, so such a picture leaves the mesh empty.
    if (!_graphic || _graphic->rect().width <= 0 || _graphic->rect().height <= 0) return;
    Rect target = GetPixelAdjustedRect();
    const Rect& source = _graphic->rect();
    if (_preserveAspect) {
        // The tighter side decides: a 200 by 100 picture in a 100 by 100 rect gets scale 0.5,
        // becomes 100 by 50 and moves in by 25 in y.
        const float scale = std::min(target.width / source.width, target.height / source.height);
        const float w = source.width * scale, h = source.height * scale;
        target = Rect(target.x + (target.width - w) * 0.5f, target.y + (target.height - h) * 0.5f, w, h);
    }
    const float sx = target.width / source.width, sy = target.height / source.height;
    const Mesh& mesh = _graphic->mesh();
    const Color tint = color();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        // A vertex without a colour counts as white and so takes the plain tint.
        const Color32 c = i < mesh.colors.size() ? mesh.colors[i] : Color32(255, 255, 255, 255);
        auto times = [](std::uint8_t channel, float k) {
            // Adding a half after the clamp rounds to nearest without passing 255: 255 * 0.5 gives
            // 127.5, stored as 128.
            return static_cast<std::uint8_t>(std::clamp(channel * k, 0.0f, 255.0f) + 0.5f);
        };
        const Color32 tinted(times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, tint.a));
        vh.AddVert(Vector3(target.x + (v.x - source.x) * sx, target.y + (v.y - source.y) * sy, 0.0f), tinted,
                   Vector2((v.x - source.x) / source.width, (v.y - source.y) / source.height));
    }
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) vh.AddTriangle(mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]);
}

Component* VectorImage::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<VectorImage>();
    clone->SetColor(color());
    clone->SetRaycastTarget(raycastTarget());
    // The clone shares the picture, which is immutable, rather than copying its mesh.
    clone->_graphic = _graphic;
    clone->_preserveAspect = _preserveAspect;
    return clone;
}

}  // namespace engine::vector
