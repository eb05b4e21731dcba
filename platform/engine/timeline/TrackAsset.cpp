/*
 * Keeps a track's clips sorted by start as they are created, and measures how far they reach.
 */
#include "engine/timeline/TrackAsset.h"

#include <algorithm>

namespace engine::timeline {

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<const PlayableAsset> asset, double start, double duration,
                                     std::string displayName) {
    TimelineClip clip;
    clip.start = std::max(0.0, start);
    clip.duration = std::max(0.0, duration);
    // The name has to be read before the asset is moved away on the next line.
    clip.displayName = displayName.empty() && asset ? asset->name : std::move(displayName);
    clip.asset = std::move(asset);
    const auto at = std::upper_bound(_clips.begin(), _clips.end(), clip.start,
                                     [](double s, const TimelineClip& c) { return s < c.start; });
    return *_clips.insert(at, std::move(clip));
}

double TrackAsset::duration() const {
    double end = 0.0;
    // Checks every clip, since the last to start may not end last: 0 to 10 and 2 to 3 give 10.
    for (const TimelineClip& clip : _clips) end = std::max(end, clip.end());
    return end;
}

}  // namespace engine::timeline
