/*
 * Runs the UI once per frame and answers what lies under a screen point. Changes to rects,
 * canvases and graphics only set marks or join queues; Update then works them off in a fixed
 * order: fit canvases, lay out, rebuild meshes, refresh hit areas, tell graphics about culling.
 * Each root canvas keeps its own sorted hits, which are merged into one topmost-first list for
 * raycasts. RunFrame steps fades, updates, lets the event system act and updates again. The shared
 * state sits in one State object, reached through UI().
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

using detail::HitClip;
using detail::HitTarget;
using detail::UIKind;

// What the passes share between calls. The raw pointers are owned elsewhere, so their objects must
// be taken out before they die; Forget, UnregisterCanvas and UnregisterLayoutController do that.
struct State {
    bool installed = false;
    std::vector<Canvas*> canvases;
    // Grows with each canvas registered and is not reused, so of two otherwise equal canvases the
    // later one lies on top.
    int nextRenderOrder = 1;
    // Two lists, swapped before a rebuild: graphics queued while meshes are built land in the
    // empty one and wait for the next round.
    std::vector<Graphic*> dirtyGraphics, rebuilding;
    std::vector<Graphic*> fading;
    std::vector<UIBehaviour*> layoutControllers;
    bool layoutDirty = false;         // every root
    std::vector<Ref<RectTransform>> layoutDirtyRects;  // or the roots above these
    // Some canvas has moved or changed; which one is marked on the canvas itself.
    bool geometryDirty = false;
    // Set while layout runs, when marks for more layout are ignored: the sizes it writes itself
    // would otherwise ask for another pass.
    bool inLayout = false;
    bool inUpdate = false;
    // Every hit target of every canvas, topmost first, and the masks they refer to.
    std::vector<HitTarget> hits;
    // Each clip names its parent by index into this list, or -1, so a hit needs just its innermost
    // clip to find the rest.
    std::vector<HitClip> clips;
    // The merged list is out of date, a wider matter than geometryDirty: moves brought up to date
    // in place leave this unset.
    bool hitsDirty = true;
    // Collected during the walk and fired after it, since a handler may change the very tree being
    // walked.
    std::vector<std::pair<Ref<MaskableGraphic>, bool>> cullEvents;
    std::vector<RectTransform*> layoutRoots;
    int layoutPasses = 0;
    int layoutRootsLaidOut = 0;
    int hitAreaRebuilds = 0;
    int hitAreaUpdates = 0;
};

// Created on first use, so a component built during static initialisation still finds it ready.
State& UI() {
    static State state;
    return state;
}

const StaticStateReset reset("engine::ui::UISystem", [] { UISystem::Reset(); });

PhaseHook& FrameHook() {
    static PhaseHook hook(FramePhase::UI, [] { UISystem::RunFrame(); });
    return hook;
}

}  // namespace

// The steps behind UISystem's public calls. Nested in it, they share the access UIBehaviour grants
// by naming UISystem a friend, such as reading _uiKind.
struct UISystem::Pass {
// Calls `visit` for each awake UI component of the object (by index: a callback may add more).
template <class F>
static void ForEachUI(GameObject* go, F&& visit) {
    // A plain Transform has no component list, so such an object counts as having no UI.
    RectTransform* rect = RectTransform::Cast(go->transform());
    if (!rect) return;
    const auto& list = rect->uiComponents();
    for (size_t i = 0; i < list.size(); ++i) visit(static_cast<UIBehaviour*>(list[i]));
}

// Looks through the registered canvases, so a Canvas component that is not registered does not
// count.
static bool IsCanvasObject(const GameObject* go, Canvas** found) {
    for (Canvas* canvas : UI().canvases) {
        if (canvas->gameObject() == go) {
            *found = canvas;
            return true;
        }
    }
    return false;
}

static RectTransform* ParentRect(const Transform* t) { return RectTransform::Cast(t->parent()); }

// Once a group is found the remaining components are passed over. Inactive controllers do not make
// a group.
static bool HasLayoutGroup(GameObject* go) {
    bool found = false;
    ForEachUI(go, [&found](UIBehaviour* ui) {
        if (!found && ui->IsActive()) {
            if (auto* controller = ui->AsLayoutController()) found = controller->isLayoutGroup();
        }
    });
    return found;
}

// Works from the bottom up: in a layout group the children compute their inputs first, so the
// group can add up finished numbers. Where there is no group the children are not visited, since
// nothing here needs their sizes.
static void ComputeLayoutInputs(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    if (HasLayoutGroup(go)) {
        for (int i = 0; i < rect->childCount(); ++i) {
            if (auto* child = RectTransform::Cast(rect->GetChild(i))) ComputeLayoutInputs(child, axis);
        }
    }
    ForEachUI(go, [axis](UIBehaviour* ui) {
        if (!ui->IsActive()) return;
        if (auto* element = ui->AsLayoutElement()) {
            // Caught one by one, so a component that throws costs its own input and not the rest
            // of the pass.
            CatchAndLog([&] {
                if (axis == 0) {
                    element->CalculateLayoutInputHorizontal();
                } else {
                    element->CalculateLayoutInputVertical();
                }
            });
        }
    });
}

// Works from the top down, the reverse of ComputeLayoutInputs: a rect must have its final size
// before its children are placed in it.
static void ApplyLayout(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    bool any = false;
    // Self controllers size the rect before the groups lay its children out in it.
    for (int pass = 0; pass < 2; ++pass) {
        ForEachUI(go, [&](UIBehaviour* ui) {
            if (!ui->IsActive()) return;
            ILayoutController* controller = ui->AsLayoutController();
            // The first pass takes the controllers that are not groups, the second the groups.
            if (!controller || controller->isLayoutGroup() != (pass == 1)) return;
            any = true;
            CatchAndLog([&] {
                if (axis == 0) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            });
        });
    }
    // A rect with no active controller ends the descent. Controllers further down have roots of
    // their own, since LayoutRootOf climbs only through layout groups.
    if (!any) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        if (auto* child = RectTransform::Cast(rect->GetChild(i))) ApplyLayout(child, axis);
    }
}

// Counts the parents, so an object at the top of its tree has depth 0.
static int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

static bool HasLayoutController(GameObject* go) {
    bool found = false;
    ForEachUI(go, [&found](UIBehaviour* ui) { found = found || (ui->IsActive() && ui->AsLayoutController()); });
    return found;
}

// The root that lays `rect` out: up through the layout groups driving it.
static RectTransform* LayoutRootOf(RectTransform* rect) {
    RectTransform* root = rect;
    // Stops at the first parent without an active layout group. For a text in a row in a column on
    // a plain panel, with both row and column groups, the root is the column.
    for (RectTransform* parent = ParentRect(root); parent && HasLayoutGroup(parent->gameObject()); parent = ParentRect(parent)) root = parent;
    return root;
}

static void RunLayout() {
    auto& ui = UI();
    const bool all = ui.layoutDirty;
    ui.layoutDirty = false;
    ui.inLayout = true;
    ++ui.layoutPasses;
    // A layout root is a controller with no layout group above it driving it: all of them, or
    // those above the rects that changed.
    auto& roots = ui.layoutRoots;
    roots.clear();
    auto add = [&roots](RectTransform* root) {
        // Many changed rects share a root; laying it out once is enough.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    };
    if (all) {
        for (UIBehaviour* controller : ui.layoutControllers)
            if (controller->IsActive()) add(LayoutRootOf(controller->rectTransform()));
    } else {
        for (const Ref<RectTransform>& changed : ui.layoutDirtyRects) {
            RectTransform* rect = changed.get();
            if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
            RectTransform* root = LayoutRootOf(rect);
            // A rect with no group driving it and no controller of its own has nothing to lay out.
            if (root != rect || HasLayoutController(rect->gameObject())) add(root);
        }
    }
    ui.layoutDirtyRects.clear();
    ui.layoutRootsLaidOut += static_cast<int>(roots.size());
    // Outer roots go first, because laying one out may resize a rect that an inner root depends
    // on. Roots of equal depth keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    for (size_t i = 0; i < roots.size(); ++i) {
        RectTransform* root = roots[i];
        // Widths are computed and applied before heights are even asked for, so a height that
        // depends on the width, as with wrapped text, is worked out from the final one.
        ComputeLayoutInputs(root, 0);
        ApplyLayout(root, 0);
        ComputeLayoutInputs(root, 1);
        ApplyLayout(root, 1);
    }
    ui.inLayout = false;
}

static void RebuildMeshes() {
    auto& ui = UI();
    if (ui.dirtyGraphics.empty()) return;
    // Takes the whole queue and leaves an empty list behind, so the loop below does not walk a
    // vector that a rebuild is adding to.
    ui.rebuilding.swap(ui.dirtyGraphics);
    for (Graphic* graphic : ui.rebuilding) {
        if (!graphic) continue;  // forgotten while waiting
        // Dropped before the rebuild, not after it, so a mark set during Rebuild survives.
        graphic->_queued = false;
        // An inactive graphic leaves the queue without a rebuild, its dirty flag untouched.
        if (graphic->IsActive() && graphic->_verticesDirty) CatchAndLog([graphic] { graphic->Rebuild(); });
    }
    ui.rebuilding.clear();
}

// --- Canvas fitting ------------------------------------------------------------------------

static bool SameDrive(const detail::CanvasDrive& a, const detail::CanvasDrive& b) {
    return a.valid && b.valid && a.mode == b.mode && a.scale == b.scale && a.size.x == b.size.x &&
           a.size.y == b.size.y && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w && a.localScale.x == b.localScale.x &&
           a.localScale.y == b.localScale.y && a.localScale.z == b.localScale.z;
}

static Camera* ActiveCamera(Camera* camera) { return camera && camera->isActiveAndEnabled() ? camera : nullptr; }

// Gives a screen-space canvas the size, place and scale that cover its screen or its camera's
// view. The results are gathered in a drive and compared with the last one, so an unchanged canvas
// costs no writes and raises no notifications.
static void Fit(Canvas* canvas) {
    if (canvas->renderMode() == RenderMode::WorldSpace) return;
    // A camera canvas whose camera is absent or disabled is fitted to the screen like an overlay.
    Camera* camera = canvas->renderMode() == RenderMode::ScreenSpaceCamera ? ActiveCamera(canvas->worldCamera()) : nullptr;
    const Vector2 pixels = camera ? camera->pixelRect().size()
                                  : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    if (scaler && !scaler->enabled()) scaler = nullptr;
    // Without an enabled scaler the canvas's own factor is used, and further down it is not
    // written back.
    float scale = scaler ? scaler->ScaleFactorFor(pixels) : canvas->scaleFactor();
    // Written as a negation so that NaN fails too; zero, negative and infinite factors also fall
    // back to 1, which keeps the division below sound.
    if (!(scale > 0.0f) || std::isinf(scale)) scale = 1.0f;

    detail::CanvasDrive drive;
    drive.valid = true;
    // The 10 tells a camera canvas with a working camera from one without, so that losing the
    // camera counts as a change.
    drive.mode = static_cast<int>(canvas->renderMode()) + (camera ? 10 : 0);
    drive.scale = scale;
    // The canvas measures in its own units: 1920 by 1080 pixels at a scale of 1.5 make 1280 by
    // 720.
    drive.size = pixels / scale;
    if (camera) {
        Transform* eye = camera->transform();
        const float distance = canvas->planeDistance();
        drive.position = eye->position() + eye->forward() * distance;
        drive.rotation = eye->rotation();
        const float height = pixels.y > 0.0f ? pixels.y : 1.0f;
        // World units one pixel covers at the canvas's distance. An orthographic size of 5 on 1000
        // pixels gives 2 * 5 / 1000 = 0.01, and at a scale of 2 the canvas is scaled by 0.02. In
        // perspective the visible height grows with distance, hence the tangent of half the field
        // of view.
        const float unitsPerPixel =
            camera->orthographic() ? 2.0f * camera->orthographicSize() / height
                                   : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad) / height;
        drive.localScale = Vector3::one() * (unitsPerPixel * scale);
    } else {
        // For an overlay one world unit is one pixel, with the pivot in the middle: a 1920 by 1080
        // screen puts it at (960, 540).
        drive.position = Vector3(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f);
        drive.rotation = Quaternion::identity();
        drive.localScale = Vector3::one() * scale;
    }
    if (SameDrive(drive, canvas->_drive)) return;
    // Only size and scale count as a resize; a camera that merely moved or turned does not send
    // the notifications at the end.
    const bool resized = !canvas->_drive.valid || canvas->_drive.scale != drive.scale ||
                         canvas->_drive.size.x != drive.size.x || canvas->_drive.size.y != drive.size.y;
    // Stored before the rect is written: the setters can reach component callbacks, and a refit
    // one of them asks for must not be overwritten.
    canvas->_drive = drive;
    if (scaler) {
        canvas->_scaleFactor = scale;
        canvas->_referencePixelsPerUnit = scaler->ReferencePixelsPerUnitFor();
    }
    RectTransform* rect = canvas->rectTransform();
    // With both anchors on one point, the size delta is the canvas's full size.
    rect->SetAnchors(Vector2::zero(), Vector2::zero());
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(drive.size);
    rect->SetPosition(drive.position);
    rect->SetRotation(drive.rotation);
    rect->SetLocalScale(drive.localScale);
    canvas->_geometryDirty = true;
    UI().geometryDirty = true;
    // A new screen size reaches every UI component of the canvas, whether or not its own rect
    // changed size with it (safe-area fitters listen for this).
    if (resized) NotifyDimensionsBelow(canvas->gameObject());
}

// Tells the parent before its children and skips inactive branches whole.
static void NotifyDimensionsBelow(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    if (RectTransform* rect = RectTransform::Cast(go->transform())) NotifyDimensions(*rect);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) NotifyDimensionsBelow(t->GetChild(i)->gameObject());
}

static void FitCanvases() {
    auto& ui = UI();
    // By index with the size read anew, because fitting calls components, and those may register
    // another canvas.
    for (size_t i = 0; i < ui.canvases.size(); ++i) {
        Canvas* canvas = ui.canvases[i];
        if (canvas->isRootCanvas()) Fit(canvas);
    }
}

// --- Hit areas -----------------------------------------------------------------------------

struct Walk {
    // What one canvas walk shares. It goes by reference, so depth keeps counting across branches,
    // while Scope below goes by value.
    Canvas* root = nullptr;
    Camera* camera = nullptr;  // none: screen space is world space
    bool hittable = true;      // world space without a camera is drawn, never hit
    int depth = 0;
};

// What an object inherits from those above it. Each call gets its own copy, so a mask or canvas
// group changes things for its own branch and not for its siblings.
struct Scope {
    Canvas* nearest = nullptr;
    bool raycaster = false;
    bool ignoreReversed = true;
    bool blocks = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int clip = -1;
    bool culls = false;  // a RectMask2D above: cullRect holds its screen bounds
    Rect cullRect;
};

// The upright screen rectangle around the four transformed corners. It is larger than a rotated
// rect, so it can rule a point out but not in. A corner behind a perspective camera has no usable
// projection; the bounds then become infinite and the exact ray test has to decide.
static Rect ScreenBounds(const Walk& walk, const Matrix4x4& world, const Rect& local, bool& unbounded) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f}};
    float xMin = Mathf::Infinity, yMin = Mathf::Infinity, xMax = Mathf::NegativeInfinity, yMax = Mathf::NegativeInfinity;
    unbounded = false;
    for (const auto& corner : corners) {
        Vector3 p = world.MultiplyPoint3x4(corner);
        if (walk.camera) {
            p = walk.camera->WorldToScreenPoint(p);
            if (p.z <= 0.0f && !walk.camera->orthographic()) unbounded = true;
        }
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    if (unbounded) return Rect::MinMaxRect(Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::Infinity, Mathf::Infinity);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Touching edges count as overlap, so a graphic exactly at a mask's border is not culled.
static bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && a.xMax() >= b.xMin() && a.yMin() <= b.yMax() && a.yMax() >= b.yMin();
}

// The inverse of a matrix of translations, rotations and scales (no projection); the zero
// matrix when it flattens space (a scale of zero).
static Matrix4x4 AffineInverse(const Matrix4x4& m) {
    const float a = m.m00, b = m.m01, c = m.m02, d = m.m10, e = m.m11, f = m.m12, g = m.m20, h = m.m21, i = m.m22;
    // Cofactors of the first row; they give the determinant and, divided by it, the first column
    // of the inverse.
    const float ca = e * i - f * h, cb = f * g - d * i, cc = d * h - e * g;
    const float det = a * ca + b * cb + c * cc;
    // The determinant is the product of the scales, so a uniform scale s counts as flat once s
    // cubed falls below this, at about 0.0001.
    if (std::fabs(det) < 1e-12f) return Matrix4x4::zero();
    const float k = 1.0f / det;
    Matrix4x4 r;
    r.m00 = ca * k;
    r.m01 = (c * h - b * i) * k;
    r.m02 = (b * f - c * e) * k;
    r.m10 = cb * k;
    r.m11 = (a * i - c * g) * k;
    r.m12 = (c * d - a * f) * k;
    r.m20 = cc * k;
    r.m21 = (b * g - a * h) * k;
    r.m22 = (a * e - b * d) * k;
    // The way back undoes the translation after turning and scaling it: for a scale of 2 and a
    // shift of 10 the inverse is 0.5 and -5, which takes 14 back to 2.
    r.m03 = -(r.m00 * m.m03 + r.m01 * m.m13 + r.m02 * m.m23);
    r.m13 = -(r.m10 * m.m03 + r.m11 * m.m13 + r.m12 * m.m23);
    r.m23 = -(r.m20 * m.m03 + r.m21 * m.m13 + r.m22 * m.m23);
    // Also the sign of a usable inverse: callers test m33 against 0 to recognise the zero matrix
    // returned above.
    r.m33 = 1.0f;
    return r;
}

// The first enabled raycaster decides. With none, ignoreReversed keeps the value the caller passed
// in.
static bool HasEnabledRaycaster(GameObject* go, bool& ignoreReversed) {
    bool found = false;
    ForEachUI(go, [&](UIBehaviour* ui) {
        if (found || ui->_uiKind != UIKind::Raycaster || !ui->enabled()) return;
        found = true;
        ignoreReversed = static_cast<GraphicRaycaster*>(ui)->ignoreReversedGraphics();
    });
    return found;
}

// Where a hit lies on the screen and the way back into its rect.
static void Place(HitTarget& hit, const Rect& bounds, const Matrix4x4& toLocal, const Rect& rect) {
    hit.xMin = bounds.xMin();
    hit.yMin = bounds.yMin();
    hit.xMax = bounds.xMax();
    hit.yMax = bounds.yMax();
    hit.worldToLocal = toLocal;
    hit.rect = rect;
}

// Walks the tree in drawing order, parent before children, and records each graphic's depth, slot,
// culling and, where it can be hit, its HitTarget. World matrices are built on the way down from
// the parent's, which spares each object a climb to the top.
static void VisitHits(Walk& walk, GameObject* go, const Matrix4x4& parentWorld, Scope scope) {
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    const Matrix4x4 world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    auto* rect = RectTransform::Cast(t);
    Graphic* graphic = nullptr;

    ForEachUI(go, [&](UIBehaviour* ui) {
        if (!ui->enabled()) return;
        switch (ui->_uiKind) {
            case UIKind::Canvas: {
                auto* canvas = static_cast<Canvas*>(ui);
                scope.nearest = canvas;
                // Replaced, not inherited: graphics under a nested canvas can be hit only if that
                // canvas has an enabled raycaster of its own.
                scope.raycaster = HasEnabledRaycaster(go, scope.ignoreReversed);
                // A nested canvas that does not override sorting keeps the layer and order of the
                // one above.
                if (canvas == walk.root || canvas->overrideSorting()) {
                    scope.sortingOrder = canvas->sortingOrder();
                    scope.sortingLayer = canvas->sortingLayerID();
                }
                break;
            }
            case UIKind::CanvasGroup: {
                auto* group = static_cast<CanvasGroup*>(ui);
                // One blocking-off group above is enough to take the branch out of raycasts,
                // unless a group further down ignores its parents and answers for itself alone.
                scope.blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : scope.blocks && group->blocksRaycasts();
                break;
            }
            case UIKind::Graphic:
            case UIKind::MaskableGraphic:
                // One graphic per object takes part; a second enabled one gets no depth or slot
                // here.
                if (!graphic) graphic = static_cast<Graphic*>(ui);
                break;
            default: break;
        }
    });
    // Masks clip this object and everything below it.
    if (rect) {
        ForEachUI(go, [&](UIBehaviour* ui) {
            if (!ui->enabled()) return;
            Rect clipRect;
            if (ui->_uiKind == UIKind::Mask && static_cast<Mask*>(ui)->MaskEnabled()) {
                clipRect = rect->rect();
            } else if (ui->_uiKind == UIKind::RectMask) {
                clipRect = static_cast<RectMask2D*>(ui)->canvasRect();
                bool unbounded = false;
                const Rect bounds = ScreenBounds(walk, world, clipRect, unbounded);
                // Nested masks narrow each other: x from 0 to 400 inside x from 300 to 800 leaves
                // 300 to 400. The result may be empty, with its minimum above its maximum.
                scope.cullRect = scope.culls ? Rect::MinMaxRect(std::max(bounds.xMin(), scope.cullRect.xMin()),
                                                                std::max(bounds.yMin(), scope.cullRect.yMin()),
                                                                std::min(bounds.xMax(), scope.cullRect.xMax()),
                                                                std::min(bounds.yMax(), scope.cullRect.yMax()))
                                             : bounds;
                scope.culls = true;
            } else {
                return;
            }
            auto& clips = walk.root->_clips;
            // Linked to the clip in force so far, then made the current one, which builds the
            // chain ForEachHit follows outwards.
            clips.push_back({AffineInverse(world), clipRect, scope.clip});
            scope.clip = static_cast<int>(clips.size()) - 1;
        });
    }

    if (graphic && rect) {
        // Every graphic that gets here is numbered, hittable or not. Forget reads a depth of 0 or
        // more as a sign that hits may refer to the graphic.
        graphic->_depth = walk.depth++;
        // Entered with -1, for no hit; RebuildCanvas fills in the index once the order is final.
        // The slot also tells UpdateMoved that the graphic was seen.
        walk.root->_slots[graphic] = detail::HitSlot{-1, scope.culls};
        bool unbounded = false;
        const Rect bounds = ScreenBounds(walk, world, rect->rect(), unbounded);
        bool culled = false;
        if (graphic->_uiKind == UIKind::MaskableGraphic) {
            auto* maskable = static_cast<MaskableGraphic*>(graphic);
            // A graphic that is not maskable is exempt, even when it lies wholly outside the mask.
            culled = scope.culls && maskable->maskable() && !Overlap(bounds, scope.cullRect);
            // Only a change is reported, so handlers do not hear the same state again on each
            // walk.
            if (culled != maskable->_culled) {
                maskable->_culled = culled;
                UI().cullEvents.emplace_back(Ref<MaskableGraphic>(maskable), culled);
            }
        }
        const Vector3 facing = world.MultiplyVector(Vector3::forward());
        const Vector3 view = walk.camera ? walk.camera->transform()->forward() : Vector3::forward();
        // Zero counts as reversed too: a graphic seen exactly edge-on shows nothing to press.
        const bool reversed = scope.ignoreReversed && Vector3::Dot(facing, view) <= 0.0f;
        const Matrix4x4 toLocal = AffineInverse(world);
        const bool degenerate = toLocal.m33 == 0.0f;
        // Depth and slot are kept for graphics that fail here; they are just left out of the hits.
        if (walk.hittable && graphic->raycastTarget() && scope.raycaster && scope.blocks && !culled && !reversed &&
            !degenerate) {
            HitTarget hit;
            Place(hit, bounds, toLocal, rect->rect());
            hit.clip = scope.clip;
            hit.graphic = graphic;
            hit.canvas = scope.nearest;
            hit.root = walk.root;
            hit.overlay = walk.camera == nullptr;
            hit.cameraDepth = walk.camera ? walk.camera->depth() : 0.0f;
            hit.sortingLayer = scope.sortingLayer;
            hit.sortingOrder = scope.sortingOrder;
            hit.renderOrder = walk.root->renderOrder();
            hit.depth = graphic->_depth;
            hit.culls = scope.culls;
            hit.cullRect = scope.cullRect;
            hit.ignoreReversed = scope.ignoreReversed;
            walk.root->_hits.push_back(hit);
        }
    }

    for (int i = 0; i < t->childCount(); ++i) VisitHits(walk, t->GetChild(i)->gameObject(), world, scope);
}

static void RebuildCanvas(Canvas* root) {
    // A whole walk covers the pending moves as well, so the list of them goes too.
    root->_hits.clear();
    root->_clips.clear();
    root->_slots.clear();
    root->_moved.clear();
    Walk walk;
    walk.root = root;
    walk.camera = root->eventCamera();
    // An overlay counts as hittable without a camera because its world space is the screen.
    walk.hittable = root->renderMode() != RenderMode::WorldSpace || walk.camera != nullptr;
    Transform* parent = root->transform()->parent();
    // The canvas may hang below other objects, so the walk starts from the parent's world matrix.
    const Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::identity();
    VisitHits(walk, root->gameObject(), parentWorld, Scope{});
    // Found in drawing order; topmost first is the reverse, unless nested canvases sort their own.
    auto& hits = root->_hits;
    std::reverse(hits.begin(), hits.end());
    // For an empty list all_of is true without calling the test, so front is not touched.
    const bool oneOrder = std::all_of(hits.begin(), hits.end(), [&hits](const HitTarget& h) {
        return h.sortingOrder == hits.front().sortingOrder && h.sortingLayer == hits.front().sortingLayer;
    });
    if (!oneOrder) std::stable_sort(hits.begin(), hits.end(), Above);
    // Indexes are taken only now, as reversing and sorting move the hits about.
    for (size_t i = 0; i < hits.size(); ++i) root->_slots[hits[i].graphic].hit = static_cast<int>(i);
}

// Brings the hits below a moved rect up to date in place: their screen bounds and ways back
// into their rects. False when the move changes more than that (a mask or a nested canvas
// below it, a graphic culled, reversed or flattened by it, one whose hit it could make): the
// canvas is then walked whole.
static bool UpdateMoved(Walk& walk, GameObject* go, const Matrix4x4& parentWorld) {
    // Nothing below an inactive object has a hit to bring up to date.
    if (!go->activeInHierarchy()) return true;
    Transform* t = go->transform();
    const Matrix4x4 world = parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    auto* rect = RectTransform::Cast(t);
    Graphic* graphic = nullptr;
    bool simple = true;
    ForEachUI(go, [&](UIBehaviour* ui) {
        if (!ui->enabled()) return;
        switch (ui->_uiKind) {
            case UIKind::Canvas:
            case UIKind::Mask:
            case UIKind::RectMask: simple = false; break;
            case UIKind::Graphic:
            case UIKind::MaskableGraphic:
                if (!graphic) graphic = static_cast<Graphic*>(ui);
                break;
            default: break;
        }
    });
    // A mask below would change the clips and cull bounds of everything under it, which an update
    // in place does not recompute.
    if (!simple) return false;
    if (graphic && rect) {
        const auto found = walk.root->_slots.find(graphic);
        // Not seen by the last walk, so its depth and place in the order are unknown.
        if (found == walk.root->_slots.end()) return false;
        const detail::HitSlot slot = found->second;
        if (slot.hit < 0) {
            // No hit before: the move cannot give it one unless culling or facing kept it out.
            if (slot.culls || graphic->raycastTarget()) return false;
        } else {
            HitTarget& hit = walk.root->_hits[static_cast<size_t>(slot.hit)];
            bool unbounded = false;
            const Rect bounds = ScreenBounds(walk, world, rect->rect(), unbounded);
            // Uses the cull bounds stored with the hit: no mask below the moved rect can have
            // changed them, since such a mask has already ended the update.
            if (hit.culls && graphic->_uiKind == UIKind::MaskableGraphic && static_cast<MaskableGraphic*>(graphic)->maskable() &&
                !Overlap(bounds, hit.cullRect))
                return false;
            const Vector3 facing = world.MultiplyVector(Vector3::forward());
            const Vector3 view = walk.camera ? walk.camera->transform()->forward() : Vector3::forward();
            if (hit.ignoreReversed && Vector3::Dot(facing, view) <= 0.0f) return false;
            const Matrix4x4 toLocal = AffineInverse(world);
            if (toLocal.m33 == 0.0f) return false;
            Place(hit, bounds, toLocal, rect->rect());
            auto& merged = UI().hits;
            if (hit.global >= 0 && hit.global < static_cast<int>(merged.size())) merged[static_cast<size_t>(hit.global)] = hit;
        }
    }
    // One refusal ends the whole update. Hits already changed by then do no harm, as the full walk
    // that follows starts from empty lists.
    for (int i = 0; i < t->childCount(); ++i)
        if (!UpdateMoved(walk, t->GetChild(i)->gameObject(), world)) return false;
    return true;
}

static bool UpdateMovedRects(Canvas* root) {
    Walk walk;
    walk.root = root;
    walk.camera = root->eventCamera();
    walk.hittable = root->renderMode() != RenderMode::WorldSpace || walk.camera != nullptr;
    for (const Ref<RectTransform>& moved : root->_moved) {
        RectTransform* rect = moved.get();
        // The rect died after it moved, so what has to be removed can no longer be told from it.
        if (!rect) return false;
        Transform* parent = rect->parent();
        if (!UpdateMoved(walk, rect->gameObject(), parent ? parent->localToWorldMatrix() : Matrix4x4::identity())) return false;
    }
    root->_moved.clear();
    return true;
}

// Topmost first: overlay canvases above camera ones, then camera depth, sorting layer and
// order, the root canvases' render order, and drawing order within a canvas.
static bool Above(const HitTarget& a, const HitTarget& b) {
    if (a.overlay != b.overlay) return a.overlay;
    // Overlays have no camera, so depth is compared among camera canvases only.
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    // Later drawn is higher: of depths 3 and 7 in one canvas, 7 comes first.
    return a.depth > b.depth;
}

static void RebuildHitAreas() {
    auto& ui = UI();
    // Cleared before the work, so a mark made during it is kept for the next round.
    ui.geometryDirty = false;
    for (size_t i = 0; i < ui.canvases.size(); ++i) {
        Canvas* canvas = ui.canvases[i];
        // Only moved: the hits below the moved rects, in place, when that is all the move did.
        // Also when an earlier canvas was walked this frame: the merge below then rebuilds the
        // whole list from each canvas's own hits, which must have taken their moves (a popup
        // scaling in over a screen that is walked every frame would otherwise keep the hits of
        // its first frame, none at scale 0).
        if (!canvas->_geometryDirty && !canvas->_moved.empty() && canvas->isRootCanvas()) {
            if (UpdateMovedRects(canvas)) {
                ++ui.hitAreaUpdates;
                continue;
            }
            // The move was more than a shift; fall through to the full walk below.
            canvas->_geometryDirty = true;
        }
        canvas->_moved.clear();
        if (!canvas->_geometryDirty) continue;
        canvas->_geometryDirty = false;
        if (!canvas->isRootCanvas()) continue;  // drawn with its root
        RebuildCanvas(canvas);
        ui.hitsDirty = true;
    }
    // With moves alone the order has not changed, so no merge is needed.
    if (!ui.hitsDirty) return;
    ui.hitsDirty = false;
    ++ui.hitAreaRebuilds;
    // Each canvas's list is in order already: merge them.
    ui.hits.clear();
    ui.clips.clear();
    for (Canvas* canvas : ui.canvases) {
        if (!canvas->isRootCanvas()) continue;
        // Clip indexes count within their own canvas. If earlier canvases brought 3 clips, this
        // one's clip 0 becomes 3 and a parent of 1 becomes 4; -1 stays as it is.
        const int offset = static_cast<int>(ui.clips.size());
        for (HitClip clip : canvas->_clips) {
            if (clip.parent >= 0) clip.parent += offset;
            ui.clips.push_back(clip);
        }
        const auto middle = static_cast<std::ptrdiff_t>(ui.hits.size());
        // Copied by value: the canvas's own hits keep their local clip indexes, ready for the next
        // merge to shift afresh.
        for (HitTarget hit : canvas->_hits) {
            if (hit.clip >= 0) hit.clip += offset;
            ui.hits.push_back(hit);
        }
        // Both halves must already be sorted by Above; RebuildCanvas sees to the new one, and the
        // earlier rounds to the rest.
        std::inplace_merge(ui.hits.begin(), ui.hits.begin() + middle, ui.hits.end(), Above);
    }
    // Each canvas's hits know their place in the merged list, for moves brought up to date alone.
    for (size_t i = 0; i < ui.hits.size(); ++i) {
        HitTarget& hit = ui.hits[i];
        hit.global = static_cast<int>(i);
        const auto slot = hit.root->_slots.find(hit.graphic);
        if (slot != hit.root->_slots.end() && slot->second.hit >= 0) hit.root->_hits[static_cast<size_t>(slot->second.hit)].global = hit.global;
    }
}

static void FireCullEvents() {
    auto& ui = UI();
    if (ui.cullEvents.empty()) return;
    // Taken out first, so events a handler brings about are queued apart and not added to the list
    // being walked.
    auto events = std::move(ui.cullEvents);
    ui.cullEvents.clear();
    for (auto& [graphic, culled] : events) {
        // An earlier handler may have destroyed this graphic.
        if (MaskableGraphic* target = graphic.get()) {
            const bool state = culled;
            CatchAndLog([target, state] { target->onCullStateChanged().Invoke(state); });
        }
    }
}

// Calls onHit for each graphic under the point, topmost first, until it returns false. Tests run
// from cheap to dear: screen bounds, the camera's view, the ray against the rect's plane, then
// each clip around it.
template <class OnHit>
static void ForEachHit(Vector2 point, OnHit&& onHit) {
    // Settles pending changes so the answer fits the current UI. Called from inside an update it
    // returns at once, and the hits gathered so far are used.
    UISystem::Update();
    auto& ui = UI();
    // One ray per root canvas camera; screen space looks straight into the screen.
    const Ray screenRay(Vector3(point.x, point.y, 0.0f), Vector3::forward());
    Canvas* rayRoot = nullptr;
    Ray ray = screenRay;
    bool inView = true;
    for (const HitTarget& hit : ui.hits) {
        if (point.x < hit.xMin || point.x > hit.xMax || point.y < hit.yMin || point.y > hit.yMax) continue;
        // Neighbouring hits mostly share a root, so the ray is made again only when the root
        // changes.
        if (hit.root != rayRoot) {
            rayRoot = hit.root;
            Camera* camera = hit.overlay ? nullptr : hit.root->eventCamera();
            // A camera that covers part of the screen takes no hits outside that part.
            inView = !camera || camera->pixelRect().Contains(point);
            ray = camera ? camera->ScreenPointToRay(Vector3(point.x, point.y, 0.0f)) : screenRay;
        }
        if (!inView) continue;
        Vector2 local;
        float distance = 0.0f;
        if (!RectTransformUtility::RayToLocalPlane(hit.worldToLocal, ray, !hit.overlay, local, distance) || !hit.rect.Contains(local)) continue;
        bool clipped = false;
        // Goes outwards from the innermost clip; the point must lie inside each one, and the first
        // miss ends the search.
        for (int c = hit.clip; c >= 0 && !clipped; c = ui.clips[static_cast<size_t>(c)].parent) {
            const HitClip& clip = ui.clips[static_cast<size_t>(c)];
            Vector2 clipLocal;
            float clipDistance = 0.0f;
            clipped = !RectTransformUtility::RayToLocalPlane(clip.worldToLocal, ray, !hit.overlay, clipLocal, clipDistance) ||
                      !clip.rect.Contains(clipLocal);
        }
        if (clipped) continue;
        if (!onHit(hit, ray, distance)) return;
    }
}

static void NotifyDimensions(RectTransform& rect) {
    GameObject* go = rect.gameObject();
    if (!go->activeInHierarchy()) return;
    ForEachUI(go, [](UIBehaviour* ui) { CatchAndLog([ui] { ui->OnRectTransformDimensionsChange(); }); });
}

// Reaches inactive objects as well, unlike NotifyDimensions, since their canvas may have changed
// too.
static void NotifyParentChanged(GameObject* go) {
    ForEachUI(go, [](UIBehaviour* ui) {
        CatchAndLog([ui] {
            ui->OnTransformParentChanged();
            ui->OnCanvasHierarchyChanged();
        });
    });
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) NotifyParentChanged(t->GetChild(i)->gameObject());
}

};


// Called by every UI component's constructor, so the first one switches the system on. The flag
// keeps the hook from being set again, and after Reset the next component sets it anew.
void UISystem::Install() {
    auto& ui = UI();
    if (!ui.installed) {
        ui.installed = true;
        RectTransform::SetChangeHook(&UISystem::OnRectTransformChanged);
    }
    FrameHook().Ensure();
}

// Marks as little as each change allows. A move may be settled in place, a resize dirties its
// canvas and the layout around it, and a rect resized by its parent only passes the news on. A new
// parent marks every canvas, since the move can touch two of them and a lookup from the rect finds
// one.
void UISystem::OnRectTransformChanged(RectTransform& rect, RectTransformChange change) {
    switch (change) {
        case RectTransformChange::Moved: MarkMoved(&rect); break;
        case RectTransformChange::Resized:
            MarkGeometryDirty(&rect);
            MarkLayoutDirty(&rect);
            Pass::NotifyDimensions(rect);
            break;
        case RectTransformChange::ResizedByParent: Pass::NotifyDimensions(rect); break;
        case RectTransformChange::Reparented:
            MarkAllGeometryDirty();
            MarkLayoutDirty();
            Pass::NotifyParentChanged(rect.gameObject());
            break;
        case RectTransformChange::Reordered:
            MarkGeometryDirty(&rect);
            MarkLayoutDirty();
            break;
    }
}

// Brings everything up to date in at most four rounds. The limit matters when handlers dirty
// something each time: the frame still ends, and what is left waits for the next call.
void UISystem::Update() {
    auto& ui = UI();
    // Callbacks may raycast and so come back here; a nested run would disturb the lists being
    // worked on.
    if (ui.inUpdate) return;
    ui.inUpdate = true;
    // Each round settles what the one before changed (cull handlers recycling items, say).
    for (int round = 0; round < 4; ++round) {
        // The order carries results forward: canvas sizes feed the layout, the layout's rects feed
        // meshes and hit areas, and cull events come last because they may run foreign code.
        Pass::FitCanvases();
        if (ui.layoutDirty || !ui.layoutDirtyRects.empty()) Pass::RunLayout();
        Pass::RebuildMeshes();
        if (ui.geometryDirty) Pass::RebuildHitAreas();
        Pass::FireCullEvents();
        if (!ui.layoutDirty && ui.layoutDirtyRects.empty() && !ui.geometryDirty && ui.dirtyGraphics.empty()) break;
    }
    ui.inUpdate = false;
}

void UISystem::RunFrame() {
    auto& ui = UI();
    // The index moves on only when a fade goes on; after an erase the next graphic has slid into
    // the same place.
    for (size_t i = 0; i < ui.fading.size();) {
        Graphic* graphic = ui.fading[i];
        if (graphic->StepFade()) {
            ++i;
        } else {
            ui.fading.erase(ui.fading.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Before the events, so that input is tested against this frame's layout, and once more after
    // them to settle what the handlers changed.
    Update();
    if (EventSystem* events = EventSystem::current()) {
        CatchAndLog([events] { events->Process(); });
        Update();
    }
}

void UISystem::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    Pass::ForEachHit(screenPoint, [&](const HitTarget& hit, const Ray& ray, float distance) {
        RaycastResult result;
        result.gameObject = hit.graphic->gameObject();
        // The raycaster of the nearest canvas, which for a nested one is not the root's.
        result.module = hit.canvas ? hit.canvas->GetComponent<GraphicRaycaster>() : nullptr;
        result.distance = distance;
        // The place in the list, 0 being the topmost hit.
        result.index = static_cast<int>(results.size());
        result.depth = hit.depth;
        result.sortingLayer = hit.sortingLayer;
        result.sortingOrder = hit.sortingOrder;
        result.worldPosition = ray.GetPoint(distance);
        // Points back at the viewer, as forward runs into the screen.
        result.worldNormal = hit.graphic->transform()->forward() * -1.0f;
        result.screenPosition = screenPoint;
        results.push_back(std::move(result));
        return true;
    });
}

Graphic* UISystem::RaycastTop(Vector2 screenPoint) {
    Graphic* top = nullptr;
    Pass::ForEachHit(screenPoint, [&top](const HitTarget& hit, const Ray&, float) {
        top = hit.graphic;
        // The list is topmost first, so the first hit is the answer.
        return false;
    });
    return top;
}

// The object itself counts: for one that carries a registered canvas, that canvas is returned.
// Null when there is none above, or for a null object.
Canvas* UISystem::NearestCanvas(const GameObject* gameObject) {
    for (const Transform* t = gameObject ? gameObject->transform() : nullptr; t; t = t->parent()) {
        Canvas* canvas = nullptr;
        if (Pass::IsCanvasObject(t->gameObject(), &canvas)) return canvas;
    }
    return nullptr;
}

Canvas* UISystem::RootCanvas(const GameObject* gameObject) {
    Canvas* root = nullptr;
    for (const Transform* t = gameObject ? gameObject->transform() : nullptr; t; t = t->parent()) {
        Canvas* canvas = nullptr;
        // Keeps climbing after a find, so the last one kept is the outermost.
        if (Pass::IsCanvasObject(t->gameObject(), &canvas)) root = canvas;
    }
    return root;
}

const std::vector<Canvas*>& UISystem::canvases() { return UI().canvases; }

void UISystem::MarkLayoutDirty() {
    auto& ui = UI();
    if (!ui.inLayout) ui.layoutDirty = true;
}

void UISystem::MarkLayoutDirty(const RectTransform* changed) {
    auto& ui = UI();
    // With a full layout pending, single rects add nothing to it.
    if (ui.inLayout || ui.layoutDirty) return;
    if (!changed) {
        ui.layoutDirty = true;
        return;
    }
    // A long list of changes is laid out whole.
    if (ui.layoutDirtyRects.size() >= 256) {
        ui.layoutDirty = true;
        ui.layoutDirtyRects.clear();
        return;
    }
    // Held by Ref, since the rect may be gone before layout runs. Repeats are let in here and drop
    // out when roots are gathered.
    ui.layoutDirtyRects.emplace_back(const_cast<RectTransform*>(changed));
}

void UISystem::MarkGeometryDirty(const RectTransform* changed) {
    if (!changed) return;
    // A rect outside every registered canvas has no hits to refresh.
    if (Canvas* root = RootCanvas(changed->gameObject())) {
        root->_geometryDirty = true;
        UI().geometryDirty = true;
    }
}

void UISystem::MarkMoved(RectTransform* moved) {
    Canvas* root = RootCanvas(moved->gameObject());
    if (!root) return;
    // If the canvas is to be walked whole anyway, the single move need not be remembered.
    if (!root->_geometryDirty) root->_moved.emplace_back(moved);
    UI().geometryDirty = true;
}

void UISystem::MarkAllGeometryDirty() {
    auto& ui = UI();
    for (Canvas* canvas : ui.canvases) canvas->_geometryDirty = true;
    ui.geometryDirty = true;
    // Needed beside the canvas marks: when the last canvas goes, none is left to be rebuilt, yet
    // its hits must still leave the merged list.
    ui.hitsDirty = true;
}

void UISystem::MarkCanvasesToRefit() {
    // An invalid drive matches nothing, so the next Fit writes each screen-space canvas again.
    for (Canvas* canvas : UI().canvases) canvas->_drive.valid = false;
}

// Adds without looking for an earlier entry.
void UISystem::QueueGraphic(Graphic* graphic) { UI().dirtyGraphics.push_back(graphic); }

void UISystem::StartFade(Graphic* graphic) { UI().fading.push_back(graphic); }

void UISystem::StopFade(Graphic* graphic) { std::erase(UI().fading, graphic); }

// Must run before a graphic dies, as the lists hold it by plain pointer.
void UISystem::Forget(Graphic* graphic) {
    auto& ui = UI();
    std::erase(ui.dirtyGraphics, graphic);
    // Set to null instead of erased: RebuildMeshes may be walking this list, and erasing would
    // pull it from under the loop.
    std::replace(ui.rebuilding.begin(), ui.rebuilding.end(), graphic, static_cast<Graphic*>(nullptr));
    std::erase(ui.fading, graphic);
    if (graphic->_depth >= 0) MarkAllGeometryDirty();  // it may be in the hit list
}

void UISystem::RegisterCanvas(Canvas* canvas) {
    auto& ui = UI();
    // Registering twice would draw a second render order and list the canvas twice.
    if (std::find(ui.canvases.begin(), ui.canvases.end(), canvas) != ui.canvases.end()) return;
    canvas->_renderOrder = ui.nextRenderOrder++;
    canvas->_drive.valid = false;
    ui.canvases.push_back(canvas);
    MarkAllGeometryDirty();
    MarkLayoutDirty();
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
    auto& ui = UI();
    const auto before = ui.canvases.size();
    std::erase(ui.canvases, canvas);
    // Was not registered, so nothing changed and nothing is marked.
    if (ui.canvases.size() == before) return;
    MarkAllGeometryDirty();
    MarkLayoutDirty();
}

void UISystem::RegisterLayoutController(UIBehaviour* controller) {
    auto& list = UI().layoutControllers;
    if (std::find(list.begin(), list.end(), controller) == list.end()) list.push_back(controller);
    MarkLayoutDirty();
}

// Every UI component calls this as it is destroyed. For one that was not registered the erase
// finds nothing, but a full layout is still marked.
void UISystem::UnregisterLayoutController(UIBehaviour* controller) {
    std::erase(UI().layoutControllers, controller);
    MarkLayoutDirty();
}

// Goes through the whole branch, inactive objects included, each parent before its children.
void UISystem::NotifyCanvasGroupChanged(GameObject* root) {
    if (!root) return;
    Pass::ForEachUI(root, [](UIBehaviour* ui) { CatchAndLog([ui] { ui->OnCanvasGroupChanged(); }); });
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) NotifyCanvasGroupChanged(t->GetChild(i)->gameObject());
}

// Running totals since the last Reset, for measuring how much work the passes do.
int UISystem::layoutPasses() { return UI().layoutPasses; }
int UISystem::layoutRootsLaidOut() { return UI().layoutRootsLaidOut; }
int UISystem::hitAreaRebuilds() { return UI().hitAreaRebuilds; }
int UISystem::hitAreaUpdates() { return UI().hitAreaUpdates; }

// Forgets every canvas, queue and counter at once and unhooks the rects. The fresh state is not
// installed, so the next UI component built sets the hook again.
void UISystem::Reset() {
    UI() = State{};
    RectTransform::SetChangeHook(nullptr);
}

}  // namespace engine::ui
