#pragma once

#include <string>
#include <vector>

#include "app/activities/QLMonoPlayableBehaviour.h"
#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"

namespace TB::QL::Core {

// A timeline director whose timeline is content: tracks of the app's clips (QLMonoPlayableTrack),
// each bound to a TimelineMonoBehaviour of the same file. It builds the timeline when it wakes
// and, with `autoPlay`, plays it when first enabled; `wrapMode` says what happens at the end.
// A clip that cannot play (no time, a negative start) is logged and left out. Chains control it
// through TimeLineController like any director. Main thread only.
class QLTimelineDirector : public engine::timeline::PlayableDirector {
public:
    struct Clip {
        double start = 0.0;
        double duration = 1.0;
        std::string displayName;
        QLMonoPlayableBehaviour behaviour;
    };
    struct Track {
        std::string name;
        engine::Ref<TimelineMonoBehaviour> binding;
        bool muted = false;
        std::vector<Clip> clips;
    };

    std::vector<Track> tracks;
    bool autoPlay = false;
    engine::timeline::DirectorWrapMode wrapMode = engine::timeline::DirectorWrapMode::None;

    // Makes the timeline from `tracks` and binds it; stops what played.
    void BuildTimeline();

protected:
    void Awake() override;

private:
    ENGINE_FIELDS(tracks, autoPlay, wrapMode)
};

ENGINE_JSON_RECORD(QLTimelineDirector::Clip, start, duration, displayName, behaviour)
ENGINE_JSON_RECORD(QLTimelineDirector::Track, name, binding, muted, clips)

}  // namespace TB::QL::Core
