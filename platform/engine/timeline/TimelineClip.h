#pragma once

#include <memory>
#include <string>

#include "engine/timeline/PlayableAsset.h"

namespace engine::timeline {

// A clip on a track: when it starts (seconds into the timeline), how long it lasts and what it
// plays.
struct TimelineClip {
    double start = 0.0;
    double duration = 1.0;
    std::string displayName;
    std::shared_ptr<const PlayableAsset> asset;

    double end() const { return start + duration; }
};

}  // namespace engine::timeline
