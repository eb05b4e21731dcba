/*
 * Keeps a UI rectangle's local position and size in step with its anchors, pivot, anchored
 * position and size delta, and tells one listener what changed. Setters store the anchored values
 * and recompute from there down through the children, while a local move reported by the Transform
 * derives the anchored position instead. Changes are queued inside a ChangeScope, and closing the
 * outermost scope hands the queue to the hook. A rect's size must be stored before its children
 * refresh, because they read it.
 */
#include "engine/core/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

RectTransform::ChangeHook changeHook = nullptr;

// Holds a weak reference, so a rect destroyed before its turn is skipped.
struct PendingChange {
    Ref<RectTransform> rect;
    RectTransformChange change;
};

// Changes wait here until the outermost change has settled, then go to the hook in order.
// Changes the hook itself makes are appended and told in the same pass.
std::vector<PendingChange>& PendingChanges() {
    static std::vector<PendingChange> pending;
    return pending;
}
int changeDepth = 0;
bool flushing = false;

// Exact, so a repeated value is recognised and any new one is kept.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// A change made by the hook closes its own outermost scope and comes back here; the flag turns
// that call away and the running loop picks up the new entry. The loop goes by index because such
// an append can reallocate the vector.
void Flush() {
    if (flushing) return;
    flushing = true;
    auto& pending = PendingChanges();
    for (size_t i = 0; i < pending.size(); ++i) {
        RectTransform* rect = pending[i].rect.get();
        if (rect && changeHook) changeHook(*rect, pending[i].change);
    }
    pending.clear();
    flushing = false;
}

}  // namespace

// Scopes nest: a refresh that runs through a whole subtree reports once, when the first scope
// opened is closed.
class RectTransform::ChangeScope {
public:
    ChangeScope() { ++changeDepth; }
    ~ChangeScope() {
        if (--changeDepth == 0) Flush();
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
};

void RectTransform::SetChangeHook(ChangeHook hook) { changeHook = hook; }

// Call it with a ChangeScope open; otherwise the entry waits until some later scope closes.
// Without a hook nothing is stored.
void RectTransform::Queue(RectTransform& rect, RectTransformChange change) {
    if (!changeHook) return;
    PendingChanges().push_back({Ref<RectTransform>(&rect), change});
}

RectTransform* RectTransform::Ensure(GameObject* gameObject) {
    if (!gameObject) return nullptr;
    if (gameObject->transform()->_isRect) return static_cast<RectTransform*>(gameObject->transform());
    ChangeScope scope;
    auto* rect = static_cast<RectTransform*>(gameObject->ReplaceTransform(detail::MakePooled<RectTransform>()));
    // Derived from the local position, so the object stays where it was.
    rect->_anchoredPosition = Vector2(rect->_localPosition.x, rect->_localPosition.y) - rect->AnchorReference();
    rect->_size = rect->ComputeSize();
    // Children keep where they are; their anchored values now count from this rect.
    for (Transform* child : rect->_children) {
        if (!child->_isRect) continue;
        auto* childRect = static_cast<RectTransform*>(child);
        childRect->_anchoredPosition =
            Vector2(childRect->_localPosition.x, childRect->_localPosition.y) - childRect->AnchorReference();
        // The position comes out the same, but a child with spread anchors now has a parent size
        // to stretch over.
        childRect->RefreshFromParent();
    }
    Queue(*rect, RectTransformChange::Reparented);
    return rect;
}

Vector2 RectTransform::ParentSize() const {
    const Transform* p = parent();
    return p && p->_isRect ? static_cast<const RectTransform*>(p)->_size : Vector2::zero();
}

// Spread anchors are reduced to one point by the rect's own pivot. With a centred 200 x 100
// parent, x anchors 0 and 1 and a pivot x of 0.25, the point's x is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const Transform* p = parent();
    if (!p || !p->_isRect) return Vector2::zero();
    const Rect parentRect = static_cast<const RectTransform*>(p)->rect();
    const Vector2 anchorAtPivot = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchorAtPivot);
}

void RectTransform::Refresh(RectTransformChange change) {
    ChangeScope scope;
    const Vector2 reference = AnchorReference();
    _localPosition.x = reference.x + _anchoredPosition.x;
    _localPosition.y = reference.y + _anchoredPosition.y;
    _size = ComputeSize();
    Queue(*this, change);
    // Children depend on this rect's size and pivot, not on its position, so a move leaves them
    // alone.
    if (change != RectTransformChange::Moved) RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (Transform* child : _children) {
        if (child->_isRect) static_cast<RectTransform*>(child)->RefreshFromParent();
    }
}

// Recursion goes on only where the size changed. A child whose local position alone moved is not
// queued.
void RectTransform::RefreshFromParent() {
    const Vector2 reference = AnchorReference();
    _localPosition.x = reference.x + _anchoredPosition.x;
    _localPosition.y = reference.y + _anchoredPosition.y;
    const Vector2 size = ComputeSize();
    if (Same(size, _size)) {
        // The pivot and size are unchanged, so the children's anchor points are too.
        return;
    }
    _size = size;
    Queue(*this, RectTransformChange::ResizedByParent);
    RefreshChildren();
}

// The cast is unchecked: call it only on a Transform that is a RectTransform.
void Transform::RectChanged(Change what) { static_cast<RectTransform*>(this)->OnTransformChanged(what); }

void RectTransform::OnTransformChanged(Transform::Change what) {
    ChangeScope scope;
    switch (what) {
        case Change::Local:
            // The size does not depend on the local position, so it needs no recomputing.
            _anchoredPosition = Vector2(_localPosition.x, _localPosition.y) - AnchorReference();
            Queue(*this, RectTransformChange::Moved);
            return;
        case Change::ParentKeepWorld:
        case Change::ParentKeepLocal: {
            // Keeping the world place makes the local position the given value and the anchored
            // one the result; otherwise the anchored position is kept and the local one follows
            // the new parent.
            if (what == Change::ParentKeepWorld) {
                _anchoredPosition = Vector2(_localPosition.x, _localPosition.y) - AnchorReference();
            } else {
                const Vector2 reference = AnchorReference();
                _localPosition.x = reference.x + _anchoredPosition.x;
                _localPosition.y = reference.y + _anchoredPosition.y;
            }
            Queue(*this, RectTransformChange::Reparented);
            const Vector2 size = ComputeSize();
            if (!Same(size, _size)) {
                _size = size;
                Queue(*this, RectTransformChange::ResizedByParent);
                RefreshChildren();
            }
            return;
        }
        case Change::Sibling:
        case Change::Active:
            Queue(*this, RectTransformChange::Reordered);
            return;
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (Same(value, _anchorMin)) return;
    _anchorMin = value;
    Refresh(RectTransformChange::Resized);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (Same(value, _anchorMax)) return;
    _anchorMax = value;
    Refresh(RectTransformChange::Resized);
}

// One refresh for both anchors, so the hook hears one resize and children are not laid out for a
// half-set pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (Same(min, _anchorMin) && Same(max, _anchorMax)) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh(RectTransformChange::Resized);
}

// The anchored position stays, so the rectangle shifts about it: with point anchors and a width of
// 100, going from pivot x 0.5 to 0 moves the left edge 50 to the right.
void RectTransform::SetPivot(Vector2 value) {
    if (Same(value, _pivot)) return;
    _pivot = value;
    Refresh(RectTransformChange::Resized);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (Same(value, _anchoredPosition)) return;
    _anchoredPosition = value;
    Refresh(RectTransformChange::Moved);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const bool sameZ = _localPosition.z == value.z;
    if (Same(Vector2(value.x, value.y), _anchoredPosition) && sameZ) return;
    _anchoredPosition = Vector2(value.x, value.y);
    // Refresh writes only x and y, so z is stored here.
    _localPosition.z = value.z;
    Refresh(RectTransformChange::Moved);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (Same(value, _sizeDelta)) return;
    _sizeDelta = value;
    Refresh(RectTransformChange::Resized);
}

// Holds the opposite corner still. With pivot 0.5, size delta 100 and position 0, offsetMax is 50;
// a new minimum of -100 gives size 150 and position -25, and offsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 max = offsetMax();
    const Vector2 size = max - value;
    const Vector2 position = value + Vector2::Scale(size, _pivot);
    if (Same(size, _sizeDelta) && Same(position, _anchoredPosition)) return;
    _sizeDelta = size;
    _anchoredPosition = position;
    Refresh(RectTransformChange::Resized);
}

// The mirror case: offsetMin stays, and size and position absorb the change.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    const Vector2 size = value - min;
    const Vector2 position = min + Vector2::Scale(size, _pivot);
    if (Same(size, _sizeDelta) && Same(position, _anchoredPosition)) return;
    _sizeDelta = size;
    _anchoredPosition = position;
    Refresh(RectTransformChange::Resized);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // Takes off what the anchors already span: a width of 150 in a 200 wide parent with anchors 0
    // and 1 needs a delta of -50.
    delta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, delta = _sizeDelta, position = _anchoredPosition;
    // Both anchors meet on the edge, so the size delta is the whole size on this axis. The other
    // axis is untouched.
    anchorMin[i] = anchorMax[i] = fromEnd ? 1.0f : 0.0f;
    delta[i] = size;
    // The position is the pivot's, not the edge's. From the right edge with inset 10, size 40 and
    // pivot 0.5 it is -10 - 20 = -30, so the rect spans -50 to -10.
    position[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    if (Same(anchorMin, _anchorMin) && Same(anchorMax, _anchorMax) && Same(delta, _sizeDelta) &&
        Same(position, _anchoredPosition)) {
        return;
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = delta;
    _anchoredPosition = position;
    Refresh(RectTransformChange::Resized);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

// The corners carry the parents' rotation and scale, so they need not form an upright rectangle.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (auto& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

}  // namespace engine
