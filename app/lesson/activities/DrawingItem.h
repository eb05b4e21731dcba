#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/DrawingStatistic.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/PaintingDrawer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

enum class DrawingBrushSize { Pixel_16 = 16, Pixel_32 = 32, Pixel_64 = 64, Pixel_128 = 128, Pixel_256 = 256 };
enum class DrawingItemType { Drag = 0, Touch = 1 };

// One brush of the drawing activity: an object the child drags over a canvas, or the finger
// itself. It switches its engine drawer on and off with the activity. Main thread only.
class DrawingItem : public engine::Behaviour {
public:
    using Triggers = std::vector<engine::Ref<Core::InteractBehaviourTrigger>>;
    static constexpr float DRAG_ITEM_MOVE_SPEED = 20.0f;

    Triggers OnDrag, OnCorrect, OnWrong, OnRelease;
    DrawingBrushType BrushType = DrawingBrushType::DrawColor;
    DrawingItemType ItemType = DrawingItemType::Drag;
    engine::Color DrawColor = engine::Color(0, 0, 1, 1);
    DrawingBrushSize BrushSize = DrawingBrushSize::Pixel_32;
    bool ShowUIHint = true;
    bool ScaleUpWhenDrag = true;
    bool PlayDragWrongInteract = true;
    bool ResetBrushWhenFinish = true;
    bool DrawOverlap = true;
    engine::Ref<Painting::PaintingDrawer> Drawer;
    engine::Ref<Painting::PaintProperties> Properties;

    void Init(std::function<void()> dragWrongCallback);
    void DoStart();
    void ToggleEnable(bool enable, bool forceStopDrag);
    void OnCanvasFinish();
    void DoFinish();
    bool IsFinished() const { return m_Finished; }
    // The built-in stamp "Textures/Brush_<size>"; other sizes leave the stamp as it is.
    static void UpdateProperties(Painting::PaintProperties& properties, DrawingBrushSize brushSize);

private:
    std::function<void()> m_DragWrongCallback;
    bool m_Inited = false;
    bool m_Started = false;
    bool m_Finished = false;

    ENGINE_FIELDS(OnDrag, OnCorrect, OnWrong, OnRelease, BrushType, ItemType, DrawColor, BrushSize, ShowUIHint,
                  ScaleUpWhenDrag, PlayDragWrongInteract, ResetBrushWhenFinish, DrawOverlap, Drawer, Properties)
};

ENGINE_ENUM_NAMES(DrawingBrushType, DrawColor, DrawPicture, Erase)
ENGINE_ENUM_NAMES(DrawingBrushSize, Pixel_16, Pixel_32, Pixel_64, Pixel_128, Pixel_256)
ENGINE_ENUM_NAMES(DrawingItemType, Drag, Touch)

}  // namespace TB::QL::Lesson

