/*
 * Tweens the stencil's scale to zero on the way in and back to the scale noted in Start on the way
 * out. Without a stencil, both directions call back at once.
 */
#include "app/shell/Transition/ZoomInTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Common {

void ZoomInTransition::Start() {
    if (stencil) originalScale = stencil->localScale();
}

void ZoomInTransition::PlayTransitionIn(std::function<void()> onTransitionIn) {
    gameObject()->SetActive(true);
    isTweening = true;
    if (!stencil) {
        if (onTransitionIn) onTransitionIn();
        return;
    }
    // A way out may still be running; two tweens would pull the same scale in opposite directions.
    tween::Kill(stencil.get());
    tween::Scale(stencil.get(), engine::Vector3::zero(), ANIMATE_DURATION).OnComplete([onTransitionIn] {
        if (onTransitionIn) onTransitionIn();
    });
}

void ZoomInTransition::PlayTransitionOut(std::function<void()> finishCallback) {
    engine::Ref<ZoomInTransition> self(this);
    auto finish = [self, finishCallback] {
        // Only the component's own state depends on it still being there; the caller's callback
        // runs either way.
        if (self) {
            self->isTweening = false;
            self->gameObject()->SetActive(false);
        }
        if (finishCallback) finishCallback();
    };
    if (!stencil) {
        finish();
        return;
    }
    tween::Kill(stencil.get());
    tween::Scale(stencil.get(), originalScale, ANIMATE_DURATION).OnComplete(finish);
}

void ZoomInTransition::OnDestroy() {
    // Tweens are keyed by the stencil, so this reaches whichever direction is running.
    if (stencil) tween::Kill(stencil.get());
}

}  // namespace TB::QL::Common
