#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What changed on a rect transform, as its listener (the UI module) hears it.
enum class RectTransformChange : uint8_t {
    Moved,            // position, rotation or scale; the rect kept its size
    Resized,          // its own size, anchors or pivot
    ResizedByParent,  // its size followed a change of a parent's rect
    Reparented,       // a new parent
    Reordered,        // sibling place or active state
};

// The Transform of a UI object: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent's rect), a pivot (a fraction of its own rect, its local origin), an
// anchored position (the pivot's offset from the anchor point) and a size delta (its size less
// the anchors' span). A parent that is not a RectTransform counts as a zero rect at its origin.
//
// The local position follows: when a parent's rect changes, children keep their anchored
// positions and size deltas, so their local positions and sizes move with it. Setting the local
// position (or the world position) moves the anchored position instead. Main thread only.
class RectTransform : public Transform {
public:
    RectTransform() { _isRect = true; }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The object's RectTransform. An object with a plain Transform gets a RectTransform in its
    // place, with the same parent, sibling place, children and local values; a Transform*
    // taken from the object before then is stale.
    static RectTransform* Ensure(GameObject* gameObject);

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    // Both anchors at once (one change).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, localPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot); }
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is the origin.
    Rect rect() const { return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y}; }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Keeps the anchors and gives the rect this size along the axis (through the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one parent edge, `inset` from it, with this size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // `transform` as a RectTransform, or none.
    static RectTransform* Cast(Transform* transform) {
        return transform && transform->_isRect ? static_cast<RectTransform*>(transform) : nullptr;
    }
    static const RectTransform* Cast(const Transform* transform) {
        return transform && transform->_isRect ? static_cast<const RectTransform*>(transform) : nullptr;
    }

    // The UI components on this object, in the order they woke: the UI module's bookkeeping, so
    // its passes need not search every component. Core only keeps it with the object.
    std::vector<Component*>& uiComponents() { return _uiComponents; }
    const std::vector<Component*>& uiComponents() const { return _uiComponents; }

    // The one listener of every rect transform's changes, or none. It is told after each
    // change has settled (children included), so it may change rect transforms itself.
    using ChangeHook = void (*)(RectTransform&, RectTransformChange);
    static void SetChangeHook(ChangeHook hook);

private:
    friend class Transform;
    class ChangeScope;

    // The anchor point in the parent's local space, where an anchored position of zero puts the pivot.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    Vector2 ComputeSize() const { return Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta; }
    // Puts the local position and size in step with the anchored values after `change`.
    void Refresh(RectTransformChange change);
    void RefreshChildren();
    void RefreshFromParent();
    void OnTransformChanged(Transform::Change what);
    static void Queue(RectTransform& rect, RectTransformChange change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _size{100.0f, 100.0f};  // rect size, kept in step
    std::vector<Component*> _uiComponents;
};

}  // namespace engine
