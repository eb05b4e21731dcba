#pragma once

#include <memory>

#include "TBFramework/common/Scrolling/Scroller.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// Scrolls a UI container sideways inside a viewport with one finger's drag, through a Scroller in
// screen pixels (release speed at most 2000, slowing by 300 per second). Needs a canvas scaler
// that scales with the screen size and matches width (1) or height (0). Main thread only.
class UIScrollView : public engine::ui::UIBehaviour,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IEndDragHandler,
                     public engine::ui::IDragHandler {
public:
    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Camera> _camera;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    // The finger is followed in Update, from the touch the drag began with.
    void OnDrag(engine::ui::PointerEventData& /*eventData*/) override {}

    bool dragging() const { return _dragging; }
    const Scroller* scroller() const { return _scroller.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Bounds ScreenBounds(const engine::RectTransform* rect) const;
    float TouchX() const;

    engine::Vector2 _screenRatio;
    float _widthScalingFactor = 0.0f;
    float _heightScalingFactor = 0.0f;
    bool _dragging = false;
    int _touchId = 0;
    std::unique_ptr<Scroller> _scroller;
};

}  // namespace TBCommon
