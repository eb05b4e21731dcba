#include "app/lesson/activities/DrawingItem.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/painting/PaintingDrawerOnDrag.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"

namespace TB::QL::Lesson {

namespace {
void InitializeAll(const DrawingItem::Triggers& triggers) {
    for (const auto& trigger : triggers)
        if (trigger) trigger->DoInitialize();
}
}  // namespace

void DrawingItem::Init(std::function<void()> dragWrongCallback) {
    if (m_Inited) return;  // a brush several canvases list is set up by the first
    m_Inited = true;
    m_DragWrongCallback = std::move(dragWrongCallback);
    if (!Drawer) Drawer = gameObject()->GetComponent<Painting::PaintingDrawer>();
    if (!Properties) Properties = Drawer && Drawer->GetPaintProperties() ? Drawer->GetPaintProperties()
                                                                          : gameObject()->GetComponent<Painting::PaintProperties>();
    InitializeAll(OnDrag);
    InitializeAll(OnCorrect);
    InitializeAll(OnWrong);
    InitializeAll(OnRelease);
    if (ItemType == DrawingItemType::Touch) {
        if (auto* touch = dynamic_cast<Painting::PaintingDrawerOnTouch*>(Drawer.get()); touch && !touch->CameraToUse())
            touch->SetCameraToUse(engine::Camera::main());
    }
    ToggleEnable(false, false);
}

void DrawingItem::DoStart() {
    if (m_Started) return;
    m_Started = true;
    if (Drawer) {
        if (Properties && !Drawer->GetPaintProperties()) Drawer->SetPaintProperties(Properties.get());
        Drawer->Initialize();
    }
    ToggleEnable(true, true);
}

void DrawingItem::ToggleEnable(bool enable, bool forceStopDrag) {
    if (Drawer) Drawer->ToggleEnable(enable);
    if (ItemType == DrawingItemType::Drag) {
        if (auto* drag = gameObject()->GetComponent<TBCommon::TBDrag>()) {
            drag->SetEnabled(enable);
            (void)forceStopDrag;
        }
    }
}

void DrawingItem::OnCanvasFinish() {
    if (ItemType == DrawingItemType::Drag && ResetBrushWhenFinish) ToggleEnable(false, true);
}

void DrawingItem::DoFinish() {
    if (auto* drag = dynamic_cast<Painting::PaintingDrawerOnDrag*>(Drawer.get())) drag->UnbindInputListener();
    if (auto* touch = dynamic_cast<Painting::PaintingDrawerOnTouch*>(Drawer.get())) touch->UnbindInputListener();
    ToggleEnable(false, true);
    m_Finished = true;
}

void DrawingItem::UpdateProperties(Painting::PaintProperties& properties, DrawingBrushSize brushSize) {
    const int size = static_cast<int>(brushSize);
    if (size != 16 && size != 32 && size != 64 && size != 128 && size != 256) return;
    if (const auto stamp = engine::TextureCache::Find("Textures/Brush_" + std::to_string(size))) properties.SetUpStamp(*stamp);
}

}  // namespace TB::QL::Lesson
