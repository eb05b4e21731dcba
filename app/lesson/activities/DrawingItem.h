#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/DrawingStatistic.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/PaintingDrawer.h"
#include "TBFramework/painting/UniquePaintingRaycaster.h"
#include "TBFramework/common/Input/TBDrag.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

enum class DrawingBrushSize { Pixel_16 = 16, Pixel_32 = 32, Pixel_64 = 64, Pixel_128 = 128, Pixel_256 = 256 };
enum class DrawingItemType { Drag = 0, Touch = 1 };

// One brush of the drawing activity: an object the child drags over a canvas, or the finger
// itself. It switches its engine drawer on and off with the activity. A dragged brush breathes
// while idle, grows and comes to the front while held, and flies back when let go; over a canvas
// it may not paint it shakes, flies back and reports a wrong drag. Main thread only.
class DrawingItem : public engine::Behaviour {
public:
    using Triggers = std::vector<engine::Ref<Core::InteractBehaviourTrigger>>;
    static constexpr float DRAG_ITEM_MOVE_SPEED = 20.0f;
    static constexpr float RaycastLength = 25.0f;

    Triggers OnDrag, OnCorrect, OnWrong, OnRelease;
    DrawingBrushType BrushType = DrawingBrushType::DrawColor;
    DrawingItemType ItemType = DrawingItemType::Drag;
    engine::Color DrawColor = engine::Color(0, 0, 1, 1);
    DrawingBrushSize BrushSize = DrawingBrushSize::Pixel_32;
    bool ShowUIHint = true;
    // The brush itself when unset.
    engine::Ref<engine::Transform> HintItem;
    bool ScaleUpWhenDrag = true;
    int SortingOffset = 0;
    bool PlayDragWrongInteract = true;
    bool ResetBrushWhenFinish = true;
    bool DrawOverlap = true;
    engine::Ref<Painting::PaintingDrawer> Drawer;
    engine::Ref<Painting::PaintProperties> Properties;
    // Defaults filled by UpdateDragComponent for a dragged brush.
    engine::Ref<TBCommon::TBDrag> ItemDrag;
    engine::Ref<engine::Collider2D> DragCollider;
    engine::Ref<engine::Transform> DrawPoint;
    int RayCastMask = engine::Physics::DefaultRaycastLayers;
    engine::Ref<engine::SortingGroup> ItemSortingGroup;
    std::vector<engine::Ref<engine::vector::VectorRenderer>> ItemRenderers;

    void Init(std::function<void()> dragWrongCallback);
    void DoStart();
    void UpdateDragComponent();
    void ToggleEnable(bool enable, bool forceStopDrag);
    void SetSortingOrder(bool add);
    void ResetDragItem();
    void OnCanvasFinish();
    void DoFinish();
    bool IsFinished() const { return m_Finished; }
    bool IsFlying() const { return m_ItemFlying; }
    // The built-in stamp "Textures/Brush_<size>"; other sizes leave the stamp as it is.
    static void UpdateProperties(Painting::PaintProperties& properties, DrawingBrushSize brushSize);

private:
    void HandleDragStart(TBCommon::TBDrag* drag);
    void HandleDragging(TBCommon::TBDrag* drag);
    void HandleDragEnd(TBCommon::TBDrag* drag);
    void SubscribeDrag(bool subscribe);
    void StartBreathing(bool keepSize);
    engine::Transform* Hint() const;

    std::function<void()> m_DragWrongCallback;
    Painting::UniquePaintingRaycaster m_Raycaster;
    bool m_UseRaycast = false;
    bool m_LastRaycastState = false;
    bool m_EnableRaycast = false;
    bool m_Subscribed = false;
    engine::Vector3 m_OriginLocalPosition;
    engine::Vector3 m_OriginLocalScale = engine::Vector3::one();
    bool m_ItemFlying = false;
    bool m_Inited = false;
    bool m_Started = false;
    bool m_Finished = false;

    ENGINE_FIELDS(OnDrag, OnCorrect, OnWrong, OnRelease, BrushType, ItemType, DrawColor, BrushSize, ShowUIHint, HintItem,
                  ScaleUpWhenDrag, SortingOffset, PlayDragWrongInteract, ResetBrushWhenFinish, DrawOverlap, Drawer, Properties,
                  ItemDrag, DragCollider, DrawPoint, RayCastMask, ItemSortingGroup, ItemRenderers)
};

ENGINE_ENUM_NAMES(DrawingBrushType, DrawColor, DrawPicture, Erase)
ENGINE_ENUM_NAMES(DrawingBrushSize, Pixel_16, Pixel_32, Pixel_64, Pixel_128, Pixel_256)
ENGINE_ENUM_NAMES(DrawingItemType, Drag, Touch)

}  // namespace TB::QL::Lesson

