#pragma once

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/common/Input/TBDragAreaController2D.h"
#include "engine/core/Fields.h"

namespace engine {
class Rigidbody2D;
}

namespace TBCommon {

// A drag of an object with 2D colliders, whose physics modes drive its Rigidbody2D. With
// dragOnPlane (content) the object follows the finger on a plane through where it wakes, kept
// beside it under its parent, wherever no drag collider is hit. With turns (content) the finger
// turns the object about its plane's normal instead of moving it.
class TBDrag2D : public TBDrag {
public:
    explicit TBDrag2D(TBDragSettings settings = {}) : TBDrag(std::move(settings)) {}

    TBDragAreaController2D dragAreaController;
    bool dragOnPlane = false;
    bool turns = false;

    TBDragAreaController* DragAreaController() override { return &dragAreaController; }
    void SetMode(TBDragModeType type) override;
    bool HasRigidbody() override { return myRigidbody() != nullptr; }
    // The object's body, looked up on first use.
    engine::Rigidbody2D* myRigidbody();

    bool PlaneInitialised() { return HasPlane(); }
    void InstantiatePlane() { InstantiateDragPlane(); }

    // Instantiate's hooks: a copy takes the settings and the drag area too; a plane the original
    // made for itself outside the copied tree stays the original's, and the copy makes its own
    // when it wakes.
    void CopyUnlistedFrom(const TBDrag2D& from);
    void RemapUnlisted(const engine::InstantiateMap& map);

protected:
    const char* RigidbodyName() const override { return "rigidbody2D"; }
    void Awake() override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    bool _lookedUp = false;
    bool _madePlane = false;

    ENGINE_FIELDS(dragOnPlane, turns)
};

}  // namespace TBCommon
