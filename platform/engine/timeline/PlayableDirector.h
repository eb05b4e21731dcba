#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine::timeline {

enum class PlayState { Paused = 0, Playing = 1 };
// What the director does at the timeline's end: hold the last frame (and go on playing it),
// loop to the start, or stop.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
// Which clock moves it: scaled game time, unscaled time, or only SetTime and Evaluate.
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
ENGINE_ENUM_NAMES(DirectorWrapMode, Hold, Loop, None)
ENGINE_ENUM_NAMES(DirectorUpdateMode, GameTime, UnscaledGameTime, Manual)

// Plays a timeline into the objects its tracks are bound to. Play builds the graph (a playable
// per clip, made from the clip's asset, and a mixer per track) and plays it; every frame, in
// the Tweens phase, an active and enabled playing director moves its time by the frame's time
// times the root speed and evaluates: each clip whose span holds the time is played (its local
// time from 0 to its duration) and the mixers follow. A clip that the time passes within a frame
// is played once more at its end first, so its end is seen at any frame rate. At the end the
// wrap mode holds, loops or stops. Pause and Resume keep the graph; Stop tears it down, goes
// back to the initial time and raises `stopped`. Main thread only.
class PlayableDirector : public Behaviour {
public:
    PlayableDirector();
    ~PlayableDirector() override;

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return _asset; }
    // Stops what was playing.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;

    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    DirectorWrapMode extrapolationMode() const { return _wrap; }
    void SetExtrapolationMode(DirectorWrapMode mode) { _wrap = mode; }
    DirectorUpdateMode timeUpdateMode() const { return _updateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _updateMode = mode; }

    double time() const { return _time; }
    // The time the next evaluation plays (clamped to the timeline), without passing through.
    void SetTime(double time);
    double initialTime() const { return _initialTime; }
    void SetInitialTime(double time) { _initialTime = time < 0 ? 0 : time; }
    double duration() const { return _asset ? _asset->duration() : 0.0; }
    PlayState state() const { return _state; }
    // A graph exists: played or evaluated since the last stop.
    bool graphValid() const { return _graphValid; }
    // The root playable's speed: 0 halts the timeline where it is (it keeps playing).
    double rootSpeed() const { return _root.GetSpeed(); }
    void SetRootSpeed(double speed) { _root.SetSpeed(speed < 0 ? 0 : speed); }

    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Plays the timeline at its time now, at once, without moving it.
    void Evaluate();

    Event<PlayableDirector*>& played() { return _played; }
    Event<PlayableDirector*>& paused() { return _paused; }
    Event<PlayableDirector*>& stopped() { return _stopped; }

    // Every director that exists.
    static const std::vector<PlayableDirector*>& all();
    // One frame of every playing director: the frame phase's work, also for tools and tests
    // that drive the clock by hand.
    static void UpdateAll();

    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct ClipNode {
        const TimelineClip* clip = nullptr;
        std::unique_ptr<Playable> playable;
    };
    struct TrackNode {
        const TrackAsset* track = nullptr;
        Playable mixer;
        std::vector<ClipNode> clips;
    };
    struct Binding {
        const TrackAsset* track;
        Ref<Object> value;
    };

    void BuildGraph();
    void DestroyGraph();
    void Advance(double step);
    // Plays the graph for time moving from `from` to `to`.
    void Process(double from, double to, double step, bool evaluate);
    void SetPlaying(Playable& playable, bool playing, const FrameInfo& info);

    std::shared_ptr<const TimelineAsset> _asset;
    std::vector<Binding> _bindings;
    bool _playOnAwake = true;
    bool _awoken = false;
    DirectorWrapMode _wrap = DirectorWrapMode::None;
    DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
    double _time = 0.0;
    double _initialTime = 0.0;
    PlayState _state = PlayState::Paused;
    bool _graphValid = false;
    Playable _root;
    std::vector<TrackNode> _graph;
    Event<PlayableDirector*> _played;
    Event<PlayableDirector*> _paused;
    Event<PlayableDirector*> _stopped;
};

}  // namespace engine::timeline
