/*
 * Turns the frames of a timeline clip into start, evaluate and end calls, in that order. The
 * stored progress is the only state: below 0 it means that no frame has been processed yet.
 */
#include "app/activities/QLMonoPlayableBehaviour.h"

#include <algorithm>

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/timeline/Playable.h"

namespace TB::QL::Core {

std::string QLMonoPlayableBehaviour::ResolvedEventName() const {
    if (Type == QLTimelineEvent::Other) return EventName;
    return std::string(engine::EnumNames::Name(Type));
}

void QLMonoPlayableBehaviour::ProcessFrame(engine::timeline::Playable& playable, const engine::timeline::FrameInfo&,
                                           engine::Object* binding) {
    // Held as a Ref so that the checks after each call can see whether the call destroyed the
    // target.
    engine::Ref<TimelineMonoBehaviour> target(dynamic_cast<TimelineMonoBehaviour*>(binding));
    if (!target) return;
    const std::string eventName = ResolvedEventName();
    if (currnetProgress < 0.0f && triggerType != QLTimelineTriggerType::OnEvaluate) {
        target->TimelineStart(eventName, EventParam);
        if (!target) return;  // the call may destroy it
    }
    const double duration = playable.GetDuration();
    // Time 1 of 4 gives 0.25, and a clip without a length counts as complete. With All, a first
    // frame at the end makes the three calls together.
    const float progress = duration > 0.0 ? static_cast<float>(std::clamp(playable.GetTime() / duration, 0.0, 1.0)) : 1.0f;
    currnetProgress = progress;
    if (triggerType != QLTimelineTriggerType::OnStart) {
        target->TimelineEvaluate(eventName, EventParam, curve.Evaluate(progress));
        if (!target) return;
    }
    if (progress >= 1.0f && triggerType != QLTimelineTriggerType::OnEvaluate) target->TimelineEnd(eventName, EventParam);
}

}  // namespace TB::QL::Core
