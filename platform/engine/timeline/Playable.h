#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/PlayableBehaviour.h"

namespace engine::timeline {

// A node of a director's graph: a clip's instance (its local time runs from 0 to its duration
// while the clip is active) or a track's mixer (one input per clip, weighted 1 while that clip is
// active), or the root, whose speed scales the whole timeline. Owned by the director's graph and
// gone when it stops; handlers receive it by reference only for the call. Main thread only.
class Playable {
public:
    explicit Playable(std::unique_ptr<PlayableBehaviour> behaviour = nullptr, double duration = 0.0)
        : _behaviour(std::move(behaviour)), _duration(duration) {}

    double GetTime() const { return _time; }
    void SetTime(double time) { _time = time; }
    double GetDuration() const { return _duration; }
    double GetSpeed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }
    bool playing() const { return _playing; }

    int GetInputCount() const { return static_cast<int>(_inputs.size()); }
    Playable* GetInput(int index) const;
    float GetInputWeight(int index) const;

    PlayableBehaviour* GetBehaviour() const { return _behaviour.get(); }
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(_behaviour.get());
    }

private:
    friend class PlayableDirector;
    std::unique_ptr<PlayableBehaviour> _behaviour;
    double _time = 0.0;
    double _duration = 0.0;
    double _speed = 1.0;
    bool _playing = false;
    std::vector<Playable*> _inputs;
    std::vector<float> _weights;
};

}  // namespace engine::timeline
