/*
 * Base behaviour of everything drawn in the UI: it keeps a mesh that is rebuilt on demand and a
 * tint that can fade over time. Changes set dirty marks and queue the graphic with UISystem; the
 * mesh is remade when its vertices or indices are next read while dirty. The tint stays out of the
 * mesh, so a fade step needs no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

Graphic::Graphic(detail::UIKind kind) : UIBehaviour(kind) {}

Graphic::~Graphic() { UISystem::Forget(this); }

namespace {
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

void Graphic::SetColor(const Color& color) {
    if (Same(color, _color)) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    Color c = _color;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetRaycastTarget(bool value) {
    if (_raycastTarget == value) return;
    _raycastTarget = value;
    // Affects what can be hit, not how it looks, so the mesh is left alone.
    if (IsActive()) UISystem::MarkGeometryDirty(rectTransform());
}

void Graphic::SetMaterial(std::string name) { _material = std::move(name); }

Canvas* Graphic::canvas() const { return UISystem::NearestCanvas(gameObject()); }

// Setting the tint directly wins over a running fade, which would otherwise overwrite it at its
// next step.
void Graphic::SetCanvasRendererColor(const Color& tint) {
    _tint = tint;
    if (_fading) {
        _fading = false;
        UISystem::StopFade(this);
    }
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    // Channels that are not faded keep the tint's current value.
    if (!useRGB) to = Color(_tint.r, _tint.g, _tint.b, target.a);
    if (!useAlpha) to.a = _tint.a;
    // Nothing to animate, so the target applies at once. This also guarantees a positive duration
    // for the division in StepFade. While a fade runs, matching the current tint is no reason to
    // stop here.
    if (duration <= 0.0f || !IsActive() || (!_fading && Same(to, _tint))) {
        SetCanvasRendererColor(to);
        return;
    }
    // Starts from the tint reached so far, so a new fade takes over from a running one without a
    // jump. StartFade is called only if none was running.
    _fade = {_tint, to, ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(), duration,
             ignoreTimeScale, useAlpha, useRGB};
    if (!_fading) {
        _fading = true;
        UISystem::StartFade(this);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(_tint.r, _tint.g, _tint.b, alpha), duration, ignoreTimeScale, true, false);
}

// Advances the fade and returns whether it is still running. The time comes from the clock chosen
// at the start, as the two clocks can differ.
bool Graphic::StepFade() {
    if (!_fading) return false;
    const double now = _fade.ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // Started at 10.0 with duration 0.5, at 10.2 this is 0.4, so an alpha going from 1 to 0 stands
    // at 0.6.
    const float t = static_cast<float>((now - _fade.start) / _fade.duration);
    if (t >= 1.0f || !IsActive()) {
        _tint = _fade.to;
        _fading = false;
        return false;
    }
    _tint = Color::Lerp(_fade.from, _fade.to, t);
    return true;
}

// Colour alpha 0.5, tint 1 and a group at 0.8 give 0.4. A group that ignores its parents still
// applies its own alpha before the walk stops; a disabled group is passed over entirely.
float Graphic::inheritedAlpha() const {
    float alpha = _color.a * _tint.a;
    for (const Transform* t = transform(); t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    if (IsActive()) UISystem::MarkGeometryDirty(rectTransform());
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) UISystem::MarkLayoutDirty(rectTransform());
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    // The dirty flag is set even while inactive, but queueing waits for an active graphic, and
    // _queued prevents queueing twice.
    if (IsActive() && !_queued) {
        _queued = true;
        UISystem::QueueGraphic(this);
    }
}

const std::vector<UIVertex>& Graphic::vertices() {
    if (_verticesDirty) Rebuild();
    return _mesh.vertices();
}

const std::vector<int>& Graphic::indices() {
    if (_verticesDirty) Rebuild();
    return _mesh.indices();
}

void Graphic::Rebuild() {
    // Cleared first, so that a change made while the mesh is being filled marks it dirty again.
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    if (GameObject* owner = gameObject()) {
        for (int i = 0; i < owner->componentCount(); ++i) {
            Component* component = owner->GetComponentAt(i);
            auto* modifier = dynamic_cast<IMeshModifier*>(component);
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            // Modifiers run in component order, each working on the mesh the previous one left.
            if (modifier && (!behaviour || behaviour->isActiveAndEnabled())) modifier->ModifyMesh(_mesh);
        }
    }
    OnMeshRebuilt();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(_color);
    // Corners run clockwise from the top left, with texture coordinate (0, 0) at the bottom left.
    vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f)},
                        UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f)},
                        UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f)},
                        UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f)}});
}

void Graphic::OnEnable() {
    _queued = false;
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (_fading) {
        // A fade cut short lands on its target instead of stopping midway.
        _tint = _fade.to;
        _fading = false;
    }
    UISystem::Forget(this);
    // Left set, it would keep SetVerticesDirty from queueing the graphic again.
    _queued = false;
    _depth = -1;
    // Called directly, because the dirty helpers above do nothing for an inactive graphic.
    UISystem::MarkGeometryDirty(rectTransform());
    UISystem::MarkLayoutDirty();
}

}  // namespace engine::ui
