#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/TrackAsset.h"

namespace engine::timeline {

// A timeline: tracks of clips laid out over time, made as content and played by a director.
// Its duration is the end of its last clip unless set.
class TimelineAsset {
public:
    explicit TimelineAsset(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    // Adds a track (of any track type) and answers it.
    template <class T = TrackAsset, class... Args>
    T* CreateTrack(Args&&... args) {
        auto track = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = track.get();
        _tracks.push_back(std::move(track));
        return raw;
    }
    const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const { return _tracks; }
    int outputTrackCount() const { return static_cast<int>(_tracks.size()); }

    double duration() const;
    // A fixed duration, or a negative one to follow the clips again.
    void SetFixedDuration(double seconds) { _fixedDuration = seconds; }

    // Every clip of every track, tracks in order and clips in start order: for finding what a
    // timeline uses (its clip assets) without playing it.
    void ForEachClip(const std::function<void(const TrackAsset&, const TimelineClip&)>& visit) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<TrackAsset>> _tracks;
    double _fixedDuration = -1.0;
};

}  // namespace engine::timeline
