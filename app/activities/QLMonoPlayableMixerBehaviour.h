#pragma once

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace TB::QL::Core {

// The mixer of the app's timeline track: it takes the track's binding at its first processed
// frame and from then on, while the graph plays, tells it when the timeline pauses and resumes.
class QLMonoPlayableMixerBehaviour : public engine::timeline::PlayableBehaviour {
public:
    bool isPlaying = false;
    engine::Ref<TimelineMonoBehaviour> trackBinding;
    bool firstFrameProcessed = false;

    void OnGraphStart(engine::timeline::Playable& playable) override;
    void OnGraphStop(engine::timeline::Playable& playable) override;
    void OnBehaviourPlay(engine::timeline::Playable& playable, const engine::timeline::FrameInfo& info) override;
    void OnBehaviourPause(engine::timeline::Playable& playable, const engine::timeline::FrameInfo& info) override;
    void ProcessFrame(engine::timeline::Playable& playable, const engine::timeline::FrameInfo& info,
                      engine::Object* binding) override;
};

}  // namespace TB::QL::Core
