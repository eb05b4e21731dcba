/*
 * Feeds a finger's horizontal drag into a Scroller and applies the movement it returns to the
 * container's anchored position. Start measures both rectangles in pixels and works out the
 * factors from pixels to canvas units; drag events switch the model's state and Update drives it
 * each frame. The model keeps the bounds measured in Start, so a later resize or a move by other
 * code does not reach it.
 */
#include "TBFramework/common/Scrolling/UIScrollView.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"

namespace TBCommon {

engine::Bounds UIScrollView::ScreenBounds(const engine::RectTransform* rect) const {
    const auto corners = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    engine::Vector3 screen[4];
    // Without a camera the world corners are taken as pixels already.
    for (int i = 0; i < 4; ++i) screen[i] = _camera ? _camera->WorldToScreenPoint(corners[i]) : corners[i];
    const engine::Vector3 center = (screen[0] + screen[2]) * 0.5f;
    const engine::Vector3 size(engine::Vector3::Distance(screen[0], screen[3]), engine::Vector3::Distance(screen[0], screen[1]), 0.0f);
    return engine::Bounds(engine::Vector3(center.x, center.y, 0.0f), size);
}

void UIScrollView::Start() {
    if (!_viewport || !_container) return;
    _scroller = std::make_unique<Scroller>(ScreenBounds(_viewport.get()), ScreenBounds(_container.get()), 2000.0f, 300.0f);
    const engine::ui::CanvasScaler* scaler = _viewport->gameObject()->GetComponentInParent<engine::ui::CanvasScaler>();
    // The scaling factors are still 0 here, so without a scaler the container does not move.
    if (!scaler) return;
    const engine::Vector2 reference = scaler->referenceResolution();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    _screenRatio = engine::Vector2(reference.x / w, reference.y / h);
    // Example: reference 1920 x 1080 on a 2400 x 1080 screen gives r = 1.25 and _screenRatio.x =
    // 0.8. Matching height, x gets 0.8 * 1.25 = 1 unit per pixel; matching width, x gets 0.8 and y
    // gets 1 / 1.25 = 0.8 as well.
    const float r = (w / h) / (reference.x / reference.y);
    const float match = scaler->matchWidthOrHeight();
    if (engine::Mathf::Approximately(match, 1.0f)) {
        _widthScalingFactor = r;
        _heightScalingFactor = 1.0f;
    } else if (engine::Mathf::Approximately(match, 0.0f)) {
        _widthScalingFactor = 1.0f;
        _heightScalingFactor = 1.0f / r;
    } else {
        engine::Debug::LogError(
            "ScrollView only support canvas scaler with Scale With Screen Size option and matchWidthOrHeight set to 0 or 1.");
    }
}

float UIScrollView::TouchX() const {
    if (const engine::Touch* touch = engine::Input::FindTouch(_touchId)) return touch->position.x;
    return engine::Input::mousePosition().x;
}

void UIScrollView::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    _dragging = true;
    // The id has to be stored before TouchX looks the touch up.
    _touchId = eventData.pointerId;
    if (_scroller) _scroller->DoTouch({TouchX(), 0.0f});
}

void UIScrollView::OnEndDrag(engine::ui::PointerEventData&) {
    _dragging = false;
    if (_scroller) _scroller->DoUntouch();
}

void UIScrollView::Update() {
    if (!_scroller || !_container) return;
    // Outside a drag the scroller does not read the position, so 0 is only a filler.
    const float x = _dragging ? TouchX() : 0.0f;
    const engine::Vector2 m = _scroller->DoUpdate({x, 0.0f}, engine::Time::deltaTime());
    _container->SetAnchoredPosition(_container->anchoredPosition() +
                                    engine::Vector2(m.x * _screenRatio.x * _widthScalingFactor,
                                                    m.y * _screenRatio.y * _heightScalingFactor));
}

}  // namespace TBCommon
