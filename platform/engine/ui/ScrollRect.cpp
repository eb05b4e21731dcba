/*
 * Moves a content rect behind a view in response to drags, the wheel and its own velocity. The
 * pointer handlers and LateUpdate first refresh the cached view and content bounds, then work out
 * a new anchored position, correct it with the offset that brings the content back to the view's
 * edges, and apply it. LateUpdate owns the motion between drags (spring back and glide), samples
 * velocity during one, and finally reports a changed normalized position. Offsets are worked out
 * from the cached bounds, so these must match the content's current position whenever an offset is
 * asked for.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void ScrollRect::SetContent(RectTransform* content) { _content = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = viewport; }

RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = _viewport.get();
    return view ? view : rectTransform();
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    const Rect viewRectLocal = view->rect();
    _viewBounds = {viewRectLocal.position(), viewRectLocal.position() + viewRectLocal.size()};
    RectTransform* content = _content.get();
    if (!content) {
        // With equal bounds nothing is hidden and no offset arises, so the position getters still
        // work without content.
        _contentBounds = _viewBounds;
        return;
    }
    // Takes the content's corners through world space into the view's space, so scale or rotation
    // between the two is included in the box below.
    const Matrix4x4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    Vector2 min(Mathf::Infinity, Mathf::Infinity), max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : content->GetLocalCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as the view's size, grown about its pivot.
    Vector2 size = max - min, center = (min + max) * 0.5f;
    // A positive excess is the room the content leaves free on that axis. With a view of 0..200,
    // content at 0..100 and pivot 0, the excess is 100, the center moves from 50 to 100 and the
    // box becomes 0..200: the edge at the pivot stays put, so small content rests against that
    // side.
    const Vector2 excess = _viewBounds.size() - size;
    const Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = _viewBounds.size()[a];
        }
    }
    _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that, added to a move of delta, closes the gap between a content edge and
// the view's edge. With a view of 0..100 and content of 0..300, a delta of +20 puts the content's
// min at 20 and gives -20. Gaps up to 0.001 are ignored, so rounding noise doesn't start the
// spring. A disabled axis gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.min + delta, max = _contentBounds.max + delta;
    if (_horizontal) {
        const float fromMin = _viewBounds.min.x - min.x;
        const float fromMax = _viewBounds.max.x - max.x;
        if (fromMin < -0.001f) {
            offset.x = fromMin;
        } else if (fromMax > 0.001f) {
            offset.x = fromMax;
        }
    }
    if (_vertical) {
        const float fromMax = _viewBounds.max.y - max.y;
        const float fromMin = _viewBounds.min.y - min.y;
        if (fromMax > 0.001f) {
            offset.y = fromMax;
        } else if (fromMin < -0.001f) {
            offset.y = fromMin;
        }
    }
    return offset;
}

// Turns the distance pulled past an edge into the distance shown, which grows ever more slowly and
// stays below viewSize. Pulling 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The
// sign of the input is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// A disabled axis keeps its current coordinate whatever the caller computed. The bounds are
// refreshed after a move, so that an offset taken later in the same frame starts from the new
// position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A press stops a running glide, even if no drag follows.
    _velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    UpdateBounds();
    _pointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                             _pointerStartLocal);
    // Pointer and content starts are stored as a pair: OnDrag measures the whole travel from them
    // instead of adding up steps, so corrections from earlier events don't accumulate.
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The offset is asked for the move from where the content is now, since that is what the
    // cached bounds describe.
    const Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly on the edge; taking off the damped part lets
    // it hang over by that much. In a view of 200, a pull 100 too far shows about 43.
    if (_movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Velocity is kept, so LateUpdate carries on with the glide from the speed sampled during the
    // drag.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !_content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // down the wheel, down the list
    // With one axis enabled, the stronger wheel direction drives it: a delta of (3, -1) on a
    // vertical list becomes (0, 3).
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsPointerMoving()) _scrolling = true;
    Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Only Clamped is corrected here; an Elastic overshoot is left for LateUpdate to pull back.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.get();
    if (!content) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    // A drag sets the position itself, so spring and glide wait until it ends. A zero dt, as with
    // no time passed, would also make the division further down invalid.
    if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero()) && dt > 0.0f) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The axes are handled separately: one can spring back while the other still glides.
            if (_movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = _velocity[a];
                const float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime,
                                                Mathf::Infinity, dt);
                // Speeds under one unit per second are cut to zero, as the damping alone would
                // only approach it and keep the motion alive.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                _velocity[a] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135 a
                // speed of 1000 is 135 after one second, however many frames that took.
                _velocity[a] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1.0f) _velocity[a] = 0.0f;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.0f) {
        // Speed is the content's real movement since the last frame, so the rubber resistance
        // counts too. Blending it in by dt * 10 evens out jerky pointer input.
        const Vector2 moved = (content->anchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, moved, dt * 10.0f);
    }
    // Stored while idle as well, so the first frame of a drag measures one frame's movement and
    // not the distance from an old position.
    _previousPosition = content->anchoredPosition();
    _scrolling = false;
    NotifyIfMoved();
}

// Compares with the last reported position, so moves from code, wheel or drag are all told from
// LateUpdate, at most once a frame.
void ScrollRect::NotifyIfMoved() {
    const Vector2 position = normalizedPosition();
    if (position.x == _lastNotified.x && position.y == _lastNotified.y) return;
    _lastNotified = position;
    _onValueChanged.Invoke(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = _contentBounds.size().x - _viewBounds.size().x;
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0.0f) return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    // With 200 hidden and the content's min 50 left of the view's, this is 0.25. While the content
    // is stretched past an edge it falls outside 0..1.
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = _contentBounds.size().y - _viewBounds.size().y;
    if (hidden <= 0.0f) return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Inverts the getters: with 200 hidden and the view's min at 0, a value of 0.25 wants the
// content's min at -50, and the anchored position shifts by the difference. It neither clamps the
// value nor looks at the enabled axes.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.get();
    if (!content) return;
    UISystem::Update();  // the content's size comes from layout
    UpdateBounds();
    const float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    const float wantedMin = _viewBounds.min[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    const float target = position[axis] + wantedMin - _contentBounds.min[axis];
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->SetAnchoredPosition(position);
        // Otherwise the old glide would carry the content away from the position just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

// Takes the present position as already reported, so enabling alone raises no event.
void ScrollRect::OnEnable() { _lastNotified = normalizedPosition(); }

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::zero();
}

}  // namespace engine::ui
