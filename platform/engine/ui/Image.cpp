/*
 * Turns a sprite name, a colour and fill settings into a single quad, and reports the sprite's
 * size to the layout. Setters that affect the sprite or its scale call SetAllDirty, while those
 * that only shape the quad call SetVerticesDirty; OnPopulateMesh reads the fields when the mesh is
 * next made. The sprite is looked up by name at each use and not kept in a member.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

void Image::SetSprite(std::string resourceName) {
    if (resourceName == _sprite) return;
    _sprite = std::move(resourceName);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::string resourceName) {
    if (resourceName == _overrideSprite) return;
    _overrideSprite = std::move(resourceName);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type == _type) return;
    _type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == _preserveAspect) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (value == _fillCenter) return;
    _fillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == _fillMethod) return;
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and leaves the
    // mesh alone.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == _fillClockwise) return;
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == _fillOrigin) return;
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor of 0.01 keeps the multiplier above zero.
    _pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetAllDirty();
}

// A sprite of 200 pixels per unit under a reference of 100 gives 2, so it takes half its pixel
// size in canvas units. Without a canvas the reference is 100, and one of zero or less gives 1.
float Image::pixelsPerUnit() const {
    const float spritePixels = Sprite::Find(activeSprite()).pixelsPerUnit;
    const Canvas* owner = canvas();
    const float reference = owner ? owner->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePixels / reference : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite picture = Sprite::Find(activeSprite());
    // Without a sprite there is no size to take, so the rect stays as it is.
    if (activeSprite().empty()) return;
    const float ppu = pixelsPerUnit();
    RectTransform* rect = rectTransform();
    // Bringing the anchors together makes the size delta the full size instead of an amount added
    // to the anchor span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(ppu > 0.0f ? picture.size / ppu : picture.size);
}

Vector2 Image::PreferredSize() const {
    if (activeSprite().empty()) return Vector2::zero();
    const float ppu = pixelsPerUnit();
    return ppu > 0.0f ? Sprite::Find(activeSprite()).size / ppu : Vector2::zero();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    const Sprite picture = Sprite::Find(activeSprite());
    // The size checks keep the ratios below from dividing by zero.
    if (_preserveAspect && picture.size.x > 0.0f && picture.size.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        const float spriteRatio = picture.size.x / picture.size.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform()->pivot();
        // The side with room to spare shrinks, and the pivot decides where the gap goes: a 2:1
        // sprite in a 100 by 100 rect becomes 50 high, and a pivot of 0.5 moves it up by 25.
        if (spriteRatio > rectRatio) {
            const float height = r.width / spriteRatio;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            const float width = r.height * spriteRatio;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (_type == Type::Filled) {
        // An empty fill adds no vertices at all.
        if (_fillAmount <= 0.0f) return;
        // Horizontal and vertical fills trim the quad; radial fills are drawn whole until a
        // renderer cuts their wedge.
        if (_fillMethod == FillMethod::Horizontal) {
            // Rect and texture range are cut by the same fraction, so the picture is cropped, not
            // squeezed. A fill of 0.25 from the right on a 200 wide rect keeps the last 50, with u
            // from 0.75 to 1.
            const float width = r.width * _fillAmount;
            if (_fillOrigin == 1) {
                r.x = r.xMax() - width;
                u0 = 1.0f - _fillAmount;
            } else {
                u1 = _fillAmount;
            }
            r.width = width;
        } else if (_fillMethod == FillMethod::Vertical) {
            const float height = r.height * _fillAmount;
            if (_fillOrigin == 1) {
                r.y = r.yMax() - height;
                v0 = 1.0f - _fillAmount;
            } else {
                v1 = _fillAmount;
            }
            r.height = height;
        }
    }
    const Color32 c(color());
    // Corners run clockwise from the top left, with v1 at the top edge.
    vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(u0, v1)},
                        UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(u1, v1)},
                        UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(u1, v0)},
                        UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(u0, v0)}});
}

}  // namespace engine::ui
