/*
 * Drives one brush from set-up to retirement. Init finds the components and leaves the brush
 * switched off; DoStart records its home pose, subscribes to the drag events and switches it on;
 * DoFinish unsubscribes and switches it off. During a drag, a ray from the draw point finds the
 * painting underneath, and the brush is right there if its drawer is on that painting's list. A
 * release or a wrong canvas ends in ResetDragItem, which keeps the brush off until it lands. The
 * flag m_ItemFlying stops those two routes from both starting a flight.
 */
#include "app/lesson/activities/DrawingItem.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/common/Input/TBDragAreaController.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "app/lesson/LessonSector.h"
#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingAdditionalMesh.h"
#include "TBFramework/painting/PaintingDrawerOnDrag.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
void InitializeAll(const DrawingItem::Triggers& triggers) {
    for (const auto& trigger : triggers)
        if (trigger) trigger->DoInitialize();
}
void StartAll(const DrawingItem::Triggers& triggers) {
    for (const auto& trigger : triggers)
        if (trigger) trigger->StartInteract(nullptr);
}
using DragHandler = engine::Delegate<void(TBCommon::TBDrag*)>;
// The collider may sit on the painting itself or on an additional mesh that refers to one. A hit
// on anything else gives null, which the caller treats as being off the canvas.
Painting::Painting* PaintingOf(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    auto* object = hit.collider->gameObject();
    if (auto* painting = object->GetComponent<Painting::Painting>()) return painting;
    if (auto* extra = object->GetComponent<Painting::PaintingAdditionalMesh>()) return extra->GetPainting();
    return nullptr;
}
}  // namespace

void DrawingItem::Init(std::function<void()> dragWrongCallback) {
    if (m_Inited) return;  // a brush several canvases list is set up by the first
    m_Inited = true;
    m_DragWrongCallback = std::move(dragWrongCallback);
    if (!Drawer) Drawer = gameObject()->GetComponent<Painting::PaintingDrawer>();
    // An assigned reference wins, then the drawer's own properties, then a component on this
    // object. DoStart passes the result back to a drawer that has none.
    if (!Properties) Properties = Drawer && Drawer->GetPaintProperties() ? Drawer->GetPaintProperties()
                                                                          : gameObject()->GetComponent<Painting::PaintProperties>();
    InitializeAll(OnDrag);
    InitializeAll(OnCorrect);
    InitializeAll(OnWrong);
    InitializeAll(OnRelease);
    if (ItemType == DrawingItemType::Touch) {
        if (auto* touch = dynamic_cast<Painting::PaintingDrawerOnTouch*>(Drawer.get()); touch && !touch->CameraToUse())
            touch->SetCameraToUse(engine::Camera::main());
    } else {
        UpdateDragComponent();
    }
    ToggleEnable(false, false);
}

// The lookups fill only what the content left empty, so assigned references are kept. RayCastMask
// is the exception: a drawer's mask replaces the stored one.
void DrawingItem::UpdateDragComponent() {
    if (ItemType != DrawingItemType::Drag) return;
    if (!ItemDrag) ItemDrag = gameObject()->GetComponent<TBCommon::TBDrag>();
    if (!DragCollider) DragCollider = gameObject()->GetComponent<engine::Collider2D>();
    if (!DrawPoint)
        if (auto* drag = dynamic_cast<Painting::PaintingDrawerOnDrag*>(Drawer.get())) DrawPoint = drag->DrawPoint();
    if (!DrawPoint) DrawPoint = transform();
    if (Drawer) RayCastMask = Drawer->RaycastMask();
    if (!ItemSortingGroup) ItemSortingGroup = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
    if (ItemRenderers.empty())
        for (auto* renderer : gameObject()->GetComponentsInChildren<engine::vector::VectorRenderer>(true)) ItemRenderers.push_back(renderer);
    // A copied brush loses its plane: it drags on the sector's own one.
    TBCommon::TBDragAreaController* area = ItemDrag ? ItemDrag->DragAreaController() : nullptr;
    if (area && area->dragOnPlane && !area->fallbackPlane)
        if (auto* sector = GetComponentInParent<LessonSector>(true))
            area->fallbackPlane = sector->gameObject()->GetComponentInChildren<TBPlane>(true);
}

engine::Transform* DrawingItem::Hint() const { return HintItem ? HintItem.get() : const_cast<DrawingItem*>(this)->transform(); }

void DrawingItem::StartBreathing(bool keepSize) { Utils::InteractTweener::Breathing(Hint(), keepSize, 1.05f, 1.0f); }

void DrawingItem::SubscribeDrag(bool subscribe) {
    // The guard keeps handlers from being added twice. Delegates are rebuilt on each call, so
    // removal relies on two built from the same object and method comparing equal.
    if (!ItemDrag || subscribe == m_Subscribed) return;
    m_Subscribed = subscribe;
    const auto start = DragHandler::FromMethod(this, &DrawingItem::HandleDragStart);
    const auto dragging = DragHandler::FromMethod(this, &DrawingItem::HandleDragging);
    const auto end = DragHandler::FromMethod(this, &DrawingItem::HandleDragEnd);
    if (subscribe) {
        ItemDrag->OnDragStart += start;
        if (m_UseRaycast) ItemDrag->OnDragging += dragging;
        ItemDrag->OnDragEnd += end;
    } else {
        ItemDrag->OnDragStart -= start;
        ItemDrag->OnDragging -= dragging;
        ItemDrag->OnDragEnd -= end;
    }
}

void DrawingItem::SetSortingOrder(bool add) {
    if (SortingOffset == 0) return;
    // The change is relative, so each raise needs exactly one matching lower: order 5 with offset
    // 10 becomes 15 on drag start and 5 again on landing.
    const int offset = add ? SortingOffset : -SortingOffset;
    if (ItemSortingGroup) {
        ItemSortingGroup->SetSortingOrder(ItemSortingGroup->sortingOrder() + offset);
        return;
    }
    for (const auto& renderer : ItemRenderers)
        if (renderer) renderer->SetSortingOrder(renderer->sortingOrder() + offset);
}

void DrawingItem::HandleDragStart(TBCommon::TBDrag*) {
    // Breathing is stopped first because, with no HintItem, it animates the very transform that
    // ScaleUp is about to scale.
    Utils::TweenerDestroyHelper::KillTween(Hint()->gameObject(), false);
    SetSortingOrder(true);
    if (ScaleUpWhenDrag) Utils::InteractTweener::ScaleUp(transform());
    StartAll(OnDrag);
}

void DrawingItem::HandleDragging(TBCommon::TBDrag*) {
    if (!m_EnableRaycast || !DrawPoint) return;
    int count = 0;
    const auto& hits = m_Raycaster.RaycastPaintings(engine::Ray(DrawPoint->position(), DrawPoint->forward()), RaycastLength,
                                                    RayCastMask, count);
    Painting::Painting* painting = count > 0 && !hits.empty() ? PaintingOf(hits.front()) : nullptr;
    // Leaving the canvas re-arms the reaction: the sequence hit, hit, miss, hit reacts on the
    // first and the fourth.
    if (!painting) {
        m_LastRaycastState = false;
        return;
    }
    if (m_LastRaycastState) return;  // one reaction per entry
    m_LastRaycastState = true;
    const auto& allowed = painting->PaintingDrawers();
    const bool allows = Drawer && std::any_of(allowed.begin(), allowed.end(), [&](const auto& d) { return d.get() == Drawer.get(); });
    if (allows) {
        StartAll(OnCorrect);
        return;
    }
    if (PlayDragWrongInteract && !m_ItemFlying) {
        // Must be set before ToggleEnable, which forces the drag to stop and so leads to
        // HandleDragEnd. Seeing the flag, that handler leaves the flight home to the end of the
        // shake; otherwise both would start one.
        m_ItemFlying = true;
        ToggleEnable(false, true);
        engine::Ref<DrawingItem> self(this);
        Utils::InteractTweener::Shake(transform(), [self] {
            if (self) self->ResetDragItem();
        });
        if (m_DragWrongCallback) m_DragWrongCallback();
    }
    StartAll(OnWrong);
}

void DrawingItem::HandleDragEnd(TBCommon::TBDrag*) {
    if (!m_ItemFlying) ResetDragItem();
    StartAll(OnRelease);
}

void DrawingItem::ResetDragItem() {
    ToggleEnable(false, true);
    m_ItemFlying = true;
    engine::Transform* item = transform();
    const engine::Vector3 at = item->localPosition();
    // Speed is constant, so time grows with distance: a brush 3 across and 4 up from home is 5
    // away and takes 5 / 20 = 0.25. Depth is not measured, so a brush displaced only in z gets a
    // duration of 0 and is put straight back below.
    const float duration = std::hypot(at.x - m_OriginLocalPosition.x, at.y - m_OriginLocalPosition.y) / DRAG_ITEM_MOVE_SPEED;
    engine::Ref<DrawingItem> self(this);
    const auto landed = [self] {
        if (!self) return;
        self->SetSortingOrder(false);
        if (self->ShowUIHint && !self->m_Finished) self->StartBreathing(false);
        // The activity may finish while the brush is in the air, and a finished brush must land
        // without becoming draggable again.
        self->ToggleEnable(!self->m_Finished, true);
        self->m_ItemFlying = false;
    };
    if (ScaleUpWhenDrag) Utils::TweenerDestroyHelper::Record(gameObject(), tween::Scale(item, m_OriginLocalScale, duration));
    if (duration <= 0.0f) {
        item->SetLocalPosition(m_OriginLocalPosition);
        if (ScaleUpWhenDrag) item->SetLocalScale(m_OriginLocalScale);
        landed();
        return;
    }
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::LocalMove(item, m_OriginLocalPosition, duration), landed);
}

void DrawingItem::DoStart() {
    if (m_Started) return;
    m_Started = true;
    if (Drawer) {
        if (Properties && !Drawer->GetPaintProperties()) Drawer->SetPaintProperties(Properties.get());
        Drawer->Initialize();
    }
    // The home pose is read before breathing starts and before dragging is possible; read later,
    // it could capture a scale halfway through the animation.
    m_OriginLocalPosition = transform()->localPosition();
    m_OriginLocalScale = transform()->localScale();
    if (ItemType == DrawingItemType::Drag) {
        // The ray is cast only when something would react to its result. With no correct or wrong
        // triggers and the wrong-drag shake turned off, HandleDragging is not subscribed.
        m_UseRaycast = !OnCorrect.empty() || !OnWrong.empty() || PlayDragWrongInteract;
        SubscribeDrag(true);
        if (ShowUIHint) StartBreathing(true);
    }
    ToggleEnable(true, true);
}

void DrawingItem::ToggleEnable(bool enable, bool forceStopDrag) {
    if (Drawer) Drawer->ToggleEnable(enable);
    if (ItemType == DrawingItemType::Drag) {
        if (DragCollider) DragCollider->SetEnabled(enable);
        if (auto* drag = ItemDrag ? ItemDrag.get() : gameObject()->GetComponent<TBCommon::TBDrag>()) {
            // Stopping a drag raises its end event, which normally sends the brush home. Callers
            // that do not want that set m_ItemFlying first, as HandleDragging does, or unsubscribe
            // first, as DoFinish does.
            if (!enable && forceStopDrag && drag->State() == TBCommon::TBDrag::DragState::Dragging) drag->ForceStopDragging();
            drag->SetEnabled(enable);
        }
    }
    m_EnableRaycast = enable;
}

// With ResetBrushWhenFinish off, the child keeps hold of the brush and can carry it on to another
// canvas.
void DrawingItem::OnCanvasFinish() {
    // Dropped as if released: its drag end sends it home.
    if (ItemType == DrawingItemType::Drag && ResetBrushWhenFinish && ItemDrag && ItemDrag->State() == TBCommon::TBDrag::DragState::Dragging) ItemDrag->ForceStopDragging();
}

void DrawingItem::DoFinish() {
    if (auto* drag = dynamic_cast<Painting::PaintingDrawerOnDrag*>(Drawer.get())) drag->UnbindInputListener();
    if (auto* touch = dynamic_cast<Painting::PaintingDrawerOnTouch*>(Drawer.get())) touch->UnbindInputListener();
    // Has to precede ToggleEnable, so that the forced stop there no longer reaches HandleDragEnd
    // and starts a flight home.
    SubscribeDrag(false);
    Utils::TweenerDestroyHelper::KillTween(Hint()->gameObject(), false);
    ToggleEnable(false, true);
    m_Finished = true;
}

void DrawingItem::UpdateProperties(Painting::PaintProperties& properties, DrawingBrushSize brushSize) {
    const int size = static_cast<int>(brushSize);
    // An enum can hold a number that none of its names has, so the value is checked before it
    // becomes part of a texture name.
    if (size != 16 && size != 32 && size != 64 && size != 128 && size != 256) return;
    if (const auto stamp = engine::TextureCache::Find("Textures/Brush_" + std::to_string(size))) properties.SetUpStamp(*stamp);
}

}  // namespace TB::QL::Lesson
