/*
 * Stores a canvas's settings and tells UISystem when they change what is drawn. Setters that
 * affect layout or order go through MarkDirty, while enabling and disabling register and
 * unregister the canvas. Questions about the root or the event camera are answered by looking up
 * the hierarchy on each call, so nothing here caches the parent canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

const char* ToString(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
        case RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
        case RenderMode::WorldSpace: return "WorldSpace";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unknown";
}

// Can follow an OnDisable that already unregistered this canvas, so UnregisterCanvas has to accept
// one it no longer holds.
Canvas::~Canvas() { UISystem::UnregisterCanvas(this); }

void Canvas::MarkDirty() {
    // Dropped even while inactive, so a change made then is not hidden by an old drive later.
    _drive.valid = false;
    if (IsActive()) UISystem::MarkAllGeometryDirty();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (_renderMode == mode) return;
    _renderMode = mode;
    MarkDirty();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    MarkDirty();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    MarkDirty();
}

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    MarkDirty();
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting == value) return;
    _overrideSorting = value;
    MarkDirty();
}

void Canvas::SetSortingLayerID(int id) {
    if (_sortingLayerID == id) return;
    _sortingLayerID = id;
    MarkDirty();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives. An
    // unchanged factor returns early and dirties nothing.
    if (!(factor > 0.0f) || _scaleFactor == factor) return;
    _scaleFactor = factor;
    MarkDirty();
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    // The search starts at the parent, so this canvas cannot find itself.
    return !parent || UISystem::RootCanvas(parent->gameObject()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Transform* parent = transform()->parent();
    Canvas* above = parent ? UISystem::RootCanvas(parent->gameObject()) : nullptr;
    return above ? above : const_cast<Canvas*>(this);
}

Camera* Canvas::eventCamera() const {
    // The root's mode and camera decide; those set on a nested canvas are ignored here.
    const Canvas* root = rootCanvas();
    auto active = [](Camera* camera) { return camera && camera->isActiveAndEnabled() ? camera : nullptr; };
    switch (root->_renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return active(root->worldCamera());
        case RenderMode::WorldSpace: {
            Camera* camera = active(root->worldCamera());
            return camera ? camera : Camera::main();
        }
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() { UISystem::Update(); }

void Canvas::OnEnable() { UISystem::RegisterCanvas(this); }

void Canvas::OnDisable() { UISystem::UnregisterCanvas(this); }

// A new parent can turn a root canvas into a nested one, or the reverse.
void Canvas::OnTransformParentChanged() { MarkDirty(); }

}  // namespace engine::ui
