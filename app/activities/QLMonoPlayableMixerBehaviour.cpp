/*
 * Passes the timeline's pauses and resumes on to the bound object. That takes both a running
 * graph, tracked by the graph start and stop calls, and a binding, which ProcessFrame() supplies.
 */
#include "app/activities/QLMonoPlayableMixerBehaviour.h"

namespace TB::QL::Core {

void QLMonoPlayableMixerBehaviour::OnGraphStart(engine::timeline::Playable&) { isPlaying = true; }

void QLMonoPlayableMixerBehaviour::OnGraphStop(engine::timeline::Playable&) { isPlaying = false; }

void QLMonoPlayableMixerBehaviour::OnBehaviourPlay(engine::timeline::Playable&, const engine::timeline::FrameInfo&) {
    // Before the first processed frame the binding is empty, so the initial play is not reported
    // as a resume.
    if (isPlaying && trackBinding) trackBinding->TimelineResume();
}

void QLMonoPlayableMixerBehaviour::OnBehaviourPause(engine::timeline::Playable&, const engine::timeline::FrameInfo&) {
    if (isPlaying && trackBinding) trackBinding->TimelinePause();
}

void QLMonoPlayableMixerBehaviour::ProcessFrame(engine::timeline::Playable&, const engine::timeline::FrameInfo&,
                                                engine::Object* binding) {
    if (firstFrameProcessed) return;
    trackBinding = engine::Ref<TimelineMonoBehaviour>(dynamic_cast<TimelineMonoBehaviour*>(binding));
    firstFrameProcessed = true;
}

}  // namespace TB::QL::Core
