#pragma once

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/common/Input/TBDragAreaController3D.h"

namespace engine {
class Rigidbody;
}

namespace TBCommon {

// A drag of an object with 3D colliders, whose physics modes drive its Rigidbody.
class TBDrag3D : public TBDrag {
public:
    explicit TBDrag3D(TBDragSettings settings = {}) : TBDrag(std::move(settings)) {}

    TBDragAreaController3D dragAreaController;

    TBDragAreaController* DragAreaController() override { return &dragAreaController; }
    void SetMode(TBDragModeType type) override;
    bool HasRigidbody() override { return myRigidbody() != nullptr; }
    // The object's body, looked up on first use.
    engine::Rigidbody* myRigidbody();

    bool PlaneInitialised() { return HasPlane(); }
    void InstantiatePlane() { InstantiateDragPlane(); }

protected:
    const char* RigidbodyName() const override { return "rigidbody"; }

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _lookedUp = false;
};

}  // namespace TBCommon
