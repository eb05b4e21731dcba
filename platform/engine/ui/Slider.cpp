/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer input
 * becomes a fraction along the track, then a value, and goes through the same clamped setter that
 * code uses, which redraws and notifies only on a real change. Range, rounding and direction
 * setters redraw on their own, because they can alter the picture while the value stays the same.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Puts the value back into the new range and tells listeners if that moved it.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    // Needed besides Set, which returns early on an unchanged value: with a value of 5 in 0..10, a
    // new maximum of 20 keeps 5 but moves the handle from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits may be given in either order, while std::clamp requires low not to exceed high.
    const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(value, low, high);
    if (_wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

float Slider::value() const { return _wholeNumbers ? std::round(_value) : _value; }

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (_minValue == _maxValue) return 0.0f;
    // Also works with the limits swapped: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return std::clamp((value() - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * value); }

void Slider::Set(float input, bool notify) {
    const float next = Clamp(input);
    if (_value == next) return;
    // Stored and drawn before the event, so a listener that reads the slider sees the new state.
    _value = next;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = _fillRect.get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(t);
        } else {
            // The anchors span the whole parent, and only the end that follows the value is moved
            // in. At 0.3 the fill covers 0..0.3, or 0.7..1 when reversed.
            Vector2 min = Vector2::zero(), max = Vector2::one();
            if (reversed()) {
                min[a] = 1.0f - t;
            } else {
                max[a] = t;
            }
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = _handleRect.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        // Both anchors meet at one point on the sliding axis, while the handle stays stretched
        // across the other.
        min[a] = max[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = _handleRect.get();
    RectTransform* fill = _fillRect.get();
    // The track is the parent of the handle, or of the fill when there is no handle; with neither,
    // dragging does nothing.
    auto* area = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
    if (!area) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(),
                                                                   local)) {
        return;
    }
    // Distance from the track's low edge, less the grab offset, as a share of its length. On a
    // track from -100 to 100, a pointer at 50 with an offset of 10 gives 140 / 200 = 0.7, or 0.3
    // when reversed. Past the ends it stays at 0 or 1.
    const float along = std::clamp((local[a] - r.position()[a] - _offset[a]) / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, or a grab from an earlier drag would shift this one.
    _offset = Vector2::zero();
    RectTransform* handle = _handleRect.get();
    Camera* camera = eventData.pressEventCamera();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, camera)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, camera, local)) _offset = local;
        // Catching the handle leaves the value alone; the stored offset keeps the handle from
        // jumping to the pointer when the drag begins.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so a stored value outside the range is corrected
    // without raising an event.
    _value = Clamp(_value);
    UpdateVisuals();
}

}  // namespace engine::ui
