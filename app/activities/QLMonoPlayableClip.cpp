/*
 * Gives each playing instance its own copy of the clip's template.
 */
#include "app/activities/QLMonoPlayableClip.h"

namespace TB::QL::Core {

std::unique_ptr<engine::timeline::PlayableBehaviour> QLMonoPlayableClip::CreatePlayable() const {
    auto behaviour = std::make_unique<QLMonoPlayableBehaviour>(clipTemplate);
    // Progress stored in the template must not suppress the start call.
    behaviour->currnetProgress = -1.0f;
    return behaviour;
}

}  // namespace TB::QL::Core
