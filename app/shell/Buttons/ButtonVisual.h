#pragma once

#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}

namespace TB::QL::Core {

// How the app's buttons show and hide: their visual grows back to its own scale with a bounce or
// shrinks to nothing, in 0.3 s with a tween, else at once.
struct ButtonVisual {
    static constexpr float ToggleDuration = 0.3f;

    // The running tween, or an inactive handle without one (or without a visual).
    static tween::Tween Toggle(engine::Transform* visual, const engine::Vector3& originalScale, bool on, bool withTween);

    // The backend's review mode, which keeps some buttons hidden. Read without making the
    // framework root: a button may be shown before the framework runs.
    static bool InReviewMode();
};

}  // namespace TB::QL::Core
