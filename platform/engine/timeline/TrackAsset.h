#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/TimelineClip.h"

namespace engine::timeline {

// A track of a timeline: its clips in time order, bound by the director to an object (a
// component) that its clips and mixer drive. A track type makes its mixer here; the plain track
// has none. Muted tracks are not played.
class TrackAsset {
public:
    explicit TrackAsset(std::string name = {}) : _name(std::move(name)) {}
    virtual ~TrackAsset() = default;

    const std::string& name() const { return _name; }
    bool muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    const std::vector<TimelineClip>& GetClips() const { return _clips; }
    // Kept in start order (clips starting together in the order added).
    TimelineClip& CreateClip(std::shared_ptr<const PlayableAsset> asset, double start, double duration,
                             std::string displayName = {});
    // The end of its last clip.
    double duration() const;

    // The behaviour mixing its clips, given how many there are; none for the plain track.
    virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer(int /*inputCount*/) const { return nullptr; }

private:
    std::string _name;
    bool _muted = false;
    std::vector<TimelineClip> _clips;
};

}  // namespace engine::timeline
