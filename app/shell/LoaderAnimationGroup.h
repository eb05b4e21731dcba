#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
namespace TBCommon {
class SoundPlayer;
}
namespace TB::QL::Core {

class InteractBehaviourTrigger;

// One loading animation of the scene loader: an in-animation that covers the change, an optional
// voice-over after it, and an out-animation that ends it. Every part is optional; a missing one
// reports at once. Main thread only.
class LoaderAnimationGroup : public engine::Behaviour {
public:
    // Set on the group's template.
    engine::Ref<InteractBehaviourTrigger> _inAnimation;
    engine::Ref<InteractBehaviourTrigger> _outAnimation;
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    // Played after the in-animation; may be empty.
    std::string voToPlay;

    // Prepares the animations; `camera` is the loader's, which the group would fit to the screen.
    virtual void Initialize(engine::Camera* camera);
    // `callback` runs when the in-animation and the voice-over after it have ended.
    void PlayInAnimation(std::function<void()> callback);
    void PlayOutAnimation(std::function<void()> callback);
    void ToggleEnable(bool enable);
    // The length of the voice-over's clip (the only one, or the first of the longest), 0 when the
    // sound player holds no such sound or it has no clip.
    float GetStartVoLength() const;
};

}  // namespace TB::QL::Core
