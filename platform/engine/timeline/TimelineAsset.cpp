/*
 * Measures a timeline and walks its clips by going through its tracks in the order they were
 * added.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine::timeline {

double TimelineAsset::duration() const {
    // Zero counts as a fixed duration; only a negative value falls through to the tracks.
    if (_fixedDuration >= 0.0) return _fixedDuration;
    double end = 0.0;
    for (const auto& track : _tracks) end = std::max(end, track->duration());
    return end;
}

void TimelineAsset::ForEachClip(const std::function<void(const TrackAsset&, const TimelineClip&)>& visit) const {
    for (const auto& track : _tracks)
        for (const TimelineClip& clip : track->GetClips()) visit(*track, clip);
}

}  // namespace engine::timeline
