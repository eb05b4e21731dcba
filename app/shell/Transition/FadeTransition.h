#pragma once

#include "app/shell/Transition/CameraTransition.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace TB::QL::Common {

// Fades a white cover in over the view and out again, at 1 / WAIT_TIME alpha a second.
class FadeTransition : public CameraTransition {
public:
    // Set on the template: a white picture over the whole view.
    engine::Ref<engine::SpriteRenderer> whiteCover;

    void PlayTransitionIn(std::function<void()> onTransitionIn = {}) override;
    void PlayTransitionOut(std::function<void()> finishCallback = {}) override;
    bool InTransition() const override { return _inTransition; }

    float GetCoverAlpha() const;
    // Keeps the cover's colour.
    void SetCoverAlpha(float alpha);

private:
    engine::Routine ChangeAlpha(float target, std::function<void()> callback);

    bool _inTransition = false;
    engine::Coroutine _fade;
};

}  // namespace TB::QL::Common
