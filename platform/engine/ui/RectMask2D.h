#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Clips what lies below it to its rect, shrunk by the padding (left, bottom, right, top):
// pointers outside reach nothing below, and maskable graphics wholly outside are culled (their
// onCullStateChanged tells when that changes, which scroll lists use to recycle items).
class RectMask2D : public UIBehaviour {
public:
    RectMask2D() : UIBehaviour(detail::UIKind::RectMask) {}

    const Vector4& padding() const { return _padding; }
    void SetPadding(const Vector4& padding);
    // The clip rect in this object's local space.
    Rect canvasRect() const;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void OnRectTransformDimensionsChange() override { Changed(); }

private:
    void Changed();

    Vector4 _padding;

    ENGINE_FIELDS(_padding)
};

}  // namespace engine::ui
