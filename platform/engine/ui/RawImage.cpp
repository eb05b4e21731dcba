/*
 * Draws a texture as one tinted quad over its rect; a new texture name marks everything dirty, a
 * new uvRect just the vertices.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/Sprite.h"

namespace engine::ui {

void RawImage::SetTexture(std::string name) {
    if (name == _texture) return;
    _texture = std::move(name);
    SetAllDirty();
}

void RawImage::SetUVRect(const Rect& rect) {
    if (rect == _uvRect) return;
    _uvRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Sprite texture = Sprite::Find(_texture);
    if (texture.size.x <= 0.0f || texture.size.y <= 0.0f) return;
    RectTransform* rect = rectTransform();
    // Joined anchors make sizeDelta the size itself, not an addition to the parent's; a 256 by 128
    // texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(texture.size.x * _uvRect.width, texture.size.y * _uvRect.height));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(color());
    const Rect uv = _uvRect;
    // Clockwise from the top left, each corner taking the matching corner of uvRect.
    vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(uv.xMin(), uv.yMax())},
                        UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(uv.xMax(), uv.yMax())},
                        UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(uv.xMax(), uv.yMin())},
                        UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(uv.xMin(), uv.yMin())}});
}

}  // namespace engine::ui
