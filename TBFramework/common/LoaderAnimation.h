#pragma once

#include "engine/core/Behaviour.h"

namespace TBCommon {

// The covering animation of the kit's loader scene, on the loader's object. The scene's content
// supplies it; it calls Loader::OnAnimatedIn once the screen is covered and
// Loader::OnAnimatedOut once it is uncovered again.
class LoaderAnimation : public engine::Behaviour {
public:
    virtual void PlayFromStart() = 0;
    // Speed of every animation state: 0 holds the animation, 1 plays it on.
    virtual void SetPlaySpeed(float speed) = 0;
};

}  // namespace TBCommon
