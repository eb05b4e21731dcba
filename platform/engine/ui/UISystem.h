#pragma once

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class UIBehaviour;

// The UI's frame work, in FramePhase::UI:
//   1. state transitions (cross-fades) advance;
//   2. root canvases are fitted to the screen or their camera (and their scalers applied);
//   3. layout, when anything that layout depends on changed: every layout root is laid out,
//      widths for the whole tree first, then heights;
//   4. dirty meshes are generated;
//   5. hit areas of changed canvases are rebuilt (and RectMask2D culling decided; the cull
//      events are raised after);
//   6. the current event system routes this frame's pointers;
//   7. what the handlers changed is settled (steps 2 to 5 again), so the frame ends consistent.
// Nothing changed: steps 2 to 5 cost a few comparisons per root canvas.
//
// Components report their changes here; UI code outside the toolkit needs only Update (to
// read settled layout at once) and Raycast. Main thread only.
class UISystem {
public:
    // Listens to rect transforms and joins the frame; idempotent. UI components call it.
    static void Install();

    // Steps 2 to 5 now.
    static void Update();
    // The whole frame's work (what FramePhase::UI runs).
    static void RunFrame();

    // The graphics under a screen point, topmost first (only graphics that are raycast targets,
    // on canvases with an enabled GraphicRaycaster, inside every mask above them, and not under
    // a canvas group that blocks no raycasts). Brings hit areas up to date first.
    static void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The topmost of them, or none.
    static Graphic* RaycastTop(Vector2 screenPoint);

    // The nearest, or the topmost, enabled canvas on or above an object.
    static Canvas* NearestCanvas(const GameObject* gameObject);
    static Canvas* RootCanvas(const GameObject* gameObject);
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& canvases();

    // Reports from components. A layout change of one rect lays out only the layout root above
    // it; without a rect, every root is laid out. A move refreshes only the hit areas below the
    // moved rect when that is all it changed.
    static void MarkLayoutDirty();
    static void MarkLayoutDirty(const RectTransform* changed);
    static void MarkGeometryDirty(const RectTransform* changed);
    static void MarkMoved(RectTransform* moved);
    static void MarkAllGeometryDirty();
    static void MarkCanvasesToRefit();
    static void QueueGraphic(Graphic* graphic);
    static void StartFade(Graphic* graphic);
    static void StopFade(Graphic* graphic);
    static void Forget(Graphic* graphic);
    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    static void RegisterLayoutController(UIBehaviour* controller);
    static void UnregisterLayoutController(UIBehaviour* controller);
    static void NotifyCanvasGroupChanged(GameObject* root);

    // Work done, for tests and benchmarks: layout passes, layout roots laid out, whole hit-area
    // rebuilds and in-place updates after moves so far.
    static int layoutPasses();
    static int layoutRootsLaidOut();
    static int hitAreaRebuilds();
    static int hitAreaUpdates();

    // Forgets everything. Registered with StaticState.
    static void Reset();

private:
    struct Pass;
    static void OnRectTransformChanged(RectTransform& rect, RectTransformChange change);
};

}  // namespace engine::ui
