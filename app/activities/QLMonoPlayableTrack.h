#pragma once

#include <memory>
#include <string>

#include "engine/timeline/TrackAsset.h"

namespace TB::QL::Core {

// The app's timeline track: bound to a TimelineMonoBehaviour, its clips (QLMonoPlayableClip)
// drive it, and its mixer passes the timeline's pause and resume on.
class QLMonoPlayableTrack : public engine::timeline::TrackAsset {
public:
    using TrackAsset::TrackAsset;

    std::unique_ptr<engine::timeline::PlayableBehaviour> CreateTrackMixer(int inputCount) const override;
};

}  // namespace TB::QL::Core
