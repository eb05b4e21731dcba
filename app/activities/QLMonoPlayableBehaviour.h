#pragma once

#include <string>

#include "app/activities/QLTimelineEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Json.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace TB::QL::Core {

// Which calls a timeline clip makes: start and end only, evaluate only, or all three.
enum class QLTimelineTriggerType { OnStart = 0, OnEvaluate = 1, All = 2 };
ENGINE_ENUM_NAMES(QLTimelineTriggerType, OnStart, OnEvaluate, All)

// A timeline clip's behaviour: each frame of its clip it turns the clip's time into calls on the
// TimelineMonoBehaviour its track is bound to: TimelineStart once, at its first frame;
// TimelineEvaluate with the curve's value at the clip's progress (0..1) every frame; and
// TimelineEnd in every frame that stands at the clip's end. The event is the name of `Type`, or
// `EventName` when `Type` is Other. A track bound to anything else makes it inert. Made per
// playing instance from the clip's template, so the start call goes once per instance.
class QLMonoPlayableBehaviour : public engine::timeline::PlayableBehaviour {
public:
    QLTimelineTriggerType triggerType = QLTimelineTriggerType::All;
    QLTimelineEvent Type = QLTimelineEvent::Other;
    std::string EventName = "event name";
    std::string EventParam = "event param";
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Below 0 before the first processed frame.
    float currnetProgress = -1.0f;

    std::string ResolvedEventName() const;

    void ProcessFrame(engine::timeline::Playable& playable, const engine::timeline::FrameInfo& info,
                      engine::Object* binding) override;
};
ENGINE_JSON_RECORD(QLMonoPlayableBehaviour, triggerType, Type, EventName, EventParam, curve)

}  // namespace TB::QL::Core
