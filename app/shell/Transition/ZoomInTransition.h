#pragma once

#include "app/shell/Transition/CameraTransition.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Common {

// Shrinks a stencil to nothing to cover the view and grows it back to uncover it. InTransition
// holds from the start of the zoom in to the end of the zoom out.
class ZoomInTransition : public CameraTransition {
public:
    // Set on the template.
    engine::Ref<engine::Transform> stencil;

    void PlayTransitionIn(std::function<void()> onTransitionIn = {}) override;
    void PlayTransitionOut(std::function<void()> finishCallback = {}) override;
    bool InTransition() const override { return isTweening; }

    void testPlayTransitionIn() { PlayTransitionIn(); }
    void testPlayTransitionOut() { PlayTransitionOut(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isTweening = false;
    engine::Vector3 originalScale = engine::Vector3::one();
};

}  // namespace TB::QL::Common
