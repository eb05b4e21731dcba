#pragma once

#include "engine/core/Fields.h"
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

// Something the UI draws: a rect transform's mesh in a colour. Graphics under an enabled canvas
// take part in drawing order (their depth) and, when they are raycast targets, in pointer hit
// tests. The mesh is generated when it is dirty, in the UI pass or when it is read.
//
// The renderer's tint (`canvasRendererColor`) is separate from the colour: selectables
// cross-fade it for their state transitions, and the two multiply when drawn.
class Graphic : public UIBehaviour {
public:
    const Color& color() const { return _color; }
    virtual void SetColor(const Color& color);
    // The colour's alpha alone.
    void SetAlpha(float alpha);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);
    // The material by resource name; empty for the default UI material.
    const std::string& material() const { return _material; }
    void SetMaterial(std::string name);

    // The nearest enabled canvas above (or on) this object, or none.
    Canvas* canvas() const;
    // Place in drawing order within its root canvas, from 0; -1 when not drawn.
    int depth() const { return _depth; }

    Color canvasRendererColor() const { return _tint; }
    void SetCanvasRendererColor(const Color& tint);
    // Fades the tint to `target` over `duration` seconds (real time when ignoreTimeScale).
    // useAlpha / useRGB: which channels follow; the others keep their value. An inactive
    // graphic or a zero duration takes the colour at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The alpha as drawn: colour × tint × the canvas groups above.
    float inheritedAlpha() const;

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty() {}
    bool verticesDirty() const { return _verticesDirty; }

    // The mesh in local space, generated first when dirty.
    const std::vector<UIVertex>& vertices();
    const std::vector<int>& indices();
    // Generates the mesh now.
    void Rebuild();

    // The rect the mesh is made for.
    Rect GetPixelAdjustedRect() const { return rectTransform()->rect(); }
    // Sizes the rect to the graphic's own content (a sprite, a texture); nothing by default.
    virtual void SetNativeSize() {}

    ~Graphic() override;

protected:
    explicit Graphic(detail::UIKind kind = detail::UIKind::Graphic);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    void OnTransformParentChanged() override { SetAllDirty(); }

    // Fills `vh` with the mesh; by default one quad over the rect in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The mesh was regenerated.
    virtual void OnMeshRebuilt() {}

private:
    friend class UISystem;

    struct Fade {
        Color from;
        Color to;
        double start = 0;
        float duration = 0;
        bool ignoreTimeScale = true;
        bool useAlpha = true;
        bool useRGB = true;
    };
    // Advances the fade; false once it has ended.
    bool StepFade();

    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
    std::string _material;
    bool _verticesDirty = true;
    bool _queued = false;  // in the UI's dirty-graphic list
    bool _fading = false;
    Fade _fade;
    int _depth = -1;
    VertexHelper _mesh;

    ENGINE_FIELDS(_color, _raycastTarget, _material)
};

}  // namespace engine::ui
