#pragma once

#include <memory>

#include "app/activities/QLMonoPlayableBehaviour.h"
#include "engine/timeline/PlayableAsset.h"

namespace TB::QL::Core {

// The clip asset of the app's timeline track: each playing instance gets a behaviour copied
// from `clipTemplate` (the template content set). No blending, looping or speed control.
class QLMonoPlayableClip : public engine::timeline::PlayableAsset {
public:
    QLMonoPlayableBehaviour clipTemplate;

    std::unique_ptr<engine::timeline::PlayableBehaviour> CreatePlayable() const override;
};

}  // namespace TB::QL::Core
