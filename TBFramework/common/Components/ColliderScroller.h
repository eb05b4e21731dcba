#pragma once

#include <memory>

#include "TBFramework/common/Scrolling/Scroller.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// Scrolls its object (the box collider on it is the container) with the primary pointer inside
// the camera's view at the object's depth, through a Scroller in world units (release speed at
// most 30, slowing by 30 per second). The main camera unless another is set. Main thread only.
class ColliderScroller : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _camera;

    const Scroller* scroller() const { return _scroller.get(); }
    engine::Vector3 GetWorldPosition(engine::Vector2 screenPoint) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<Scroller> _scroller;
};

}  // namespace TBCommon
