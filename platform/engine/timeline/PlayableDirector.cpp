/*
 * Plays a timeline asset by building a graph of clip playables under one mixer per unmuted track
 * and moving it along each frame. UpdateAll runs from a shared frame hook and calls Advance, which
 * turns the step into a stretch of time and applies the wrap mode, and Process then calls the
 * behaviours for that stretch. Handlers may stop the director while this runs, so `_graphValid` is
 * looked at again after they return.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/Time.h"

namespace engine::timeline {
namespace {

std::vector<PlayableDirector*>& Directors() {
    static std::vector<PlayableDirector*> directors;
    return directors;
}

PhaseHook& FrameHook() {
    static PhaseHook hook(FramePhase::Tweens, [] { PlayableDirector::UpdateAll(); });
    return hook;
}

}  // namespace

PlayableDirector::PlayableDirector() { Directors().push_back(this); }

PlayableDirector::~PlayableDirector() { std::erase(Directors(), this); }

const std::vector<PlayableDirector*>& PlayableDirector::all() { return Directors(); }

void PlayableDirector::UpdateAll() {
    // A director may stop, start or destroy others from its handlers: walk a copy, checking each
    // is still there.
    const std::vector<PlayableDirector*> directors = Directors();
    for (PlayableDirector* director : directors) {
        // Only the pointer is compared until it is found, since a director destroyed earlier in
        // this walk leaves a dangling one in the copy. One made during the walk waits for the next
        // update.
        if (std::find(Directors().begin(), Directors().end(), director) == Directors().end()) continue;
        if (director->_state != PlayState::Playing || !director->_graphValid || !director->isActiveAndEnabled()) continue;
        if (director->_updateMode == DirectorUpdateMode::Manual) continue;
        const double step = director->_updateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        director->Advance(step);
    }
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (asset == _asset) return;
    // Stopped while the old asset is still held: graph nodes keep raw pointers to its tracks and
    // clips, and the teardown handlers run with them.
    if (_graphValid) Stop();
    _asset = std::move(asset);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    // One entry per track, so binding a track again replaces its object; a null value keeps the
    // entry, and the track then reads as unbound.
    for (Binding& binding : _bindings)
        if (binding.track == track) {
            binding.value = value;
            return;
        }
    _bindings.push_back({track, Ref<Object>(value)});
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    for (const Binding& binding : _bindings)
        if (binding.track == track) return binding.value.get();
    return nullptr;
}

// Moves the clock only; behaviours see the new time at the next Advance or Evaluate.
void PlayableDirector::SetTime(double time) { _time = std::clamp(time, 0.0, std::max(0.0, duration())); }

void PlayableDirector::SetPlaying(Playable& playable, bool playing, const FrameInfo& info) {
    if (playable._playing == playing) return;
    // Set before the handler runs, so a nested call asking for the same state returns at once and
    // the handler is not called twice for one change.
    playable._playing = playing;
    if (PlayableBehaviour* behaviour = playable.GetBehaviour()) {
        if (playing) behaviour->OnBehaviourPlay(playable, info);
        else behaviour->OnBehaviourPause(playable, info);
    }
}

void PlayableDirector::BuildGraph() {
    DestroyGraph();
    if (!_asset) return;
    for (const auto& track : _asset->GetOutputTracks()) {
        if (track->muted()) continue;
        TrackNode& node = _graph.emplace_back();
        node.track = track.get();
        const auto& clips = track->GetClips();
        node.mixer._behaviour = track->CreateTrackMixer(static_cast<int>(clips.size()));
        node.mixer._duration = track->duration();
        for (const TimelineClip& clip : clips) {
            ClipNode& clipNode = node.clips.emplace_back();
            clipNode.clip = &clip;
            // On the heap because the mixer's inputs point at it: growing the list of clip nodes
            // moves the owner, not the playable.
            clipNode.playable = std::make_unique<Playable>(clip.asset ? clip.asset->CreatePlayable() : nullptr, clip.duration);
            // Clip, input and weight share one index; Process writes the weight by the clip's
            // position.
            node.mixer._inputs.push_back(clipNode.playable.get());
            node.mixer._weights.push_back(0.0f);
        }
    }
    _root._duration = _asset->duration();
    _graphValid = true;
    // A second pass, so OnGraphStart finds the whole graph built, with each mixer's inputs in
    // place.
    for (TrackNode& node : _graph) {
        for (ClipNode& clip : node.clips)
            if (PlayableBehaviour* behaviour = clip.playable->GetBehaviour()) behaviour->OnGraphStart(*clip.playable);
        if (PlayableBehaviour* behaviour = node.mixer.GetBehaviour()) behaviour->OnGraphStart(node.mixer);
    }
}

void PlayableDirector::DestroyGraph() {
    if (!_graphValid) return;
    // Cleared, and the nodes moved to a local, before any handler runs: a Stop from inside one
    // finds no graph to tear down again. Each playing node is paused before the first OnGraphStop,
    // and the nodes go when the local does.
    _graphValid = false;
    const FrameInfo info{0.0, 0.0f, false};
    std::vector<TrackNode> graph = std::move(_graph);
    _graph.clear();
    for (TrackNode& node : graph) {
        for (ClipNode& clip : node.clips) SetPlaying(*clip.playable, false, info);
        SetPlaying(node.mixer, false, info);
    }
    for (TrackNode& node : graph) {
        for (ClipNode& clip : node.clips)
            if (PlayableBehaviour* behaviour = clip.playable->GetBehaviour()) behaviour->OnGraphStop(*clip.playable);
        if (PlayableBehaviour* behaviour = node.mixer.GetBehaviour()) behaviour->OnGraphStop(node.mixer);
    }
}

void PlayableDirector::Process(double from, double to, double step, bool evaluate) {
    for (TrackNode& node : _graph) {
        Object* binding = GetGenericBinding(node.track);
        for (size_t i = 0; i < node.clips.size(); ++i) {
            ClipNode& clip = node.clips[i];
            const double start = clip.clip->start, end = clip.clip->end();
            // Both ends count, so where one clip ends at 3 and the next starts at 3, both are
            // active at exactly 3.
            const bool inside = start <= to && to <= end;
            // Passed through within this step: its end is played before it stops.
            const bool passed = !inside && to > end && from < end && !evaluate;
            Playable& playable = *clip.playable;
            FrameInfo info{step, 1.0f, evaluate};
            if (inside || passed) {
                SetPlaying(playable, true, info);
                playable._time = std::clamp(to - start, 0.0, clip.clip->duration);
                node.mixer._weights[i] = 1.0f;
                if (PlayableBehaviour* behaviour = playable.GetBehaviour()) {
                    behaviour->PrepareFrame(playable, info);
                    behaviour->ProcessFrame(playable, info, binding);
                }
                // The node being walked went with the graph, so nothing of it may be touched from
                // here on.
                if (!_graphValid) return;  // a handler stopped the director
            }
            if (!inside) {
                info.weight = 0.0f;
                SetPlaying(playable, false, info);
                // A clip passed in this step is back at 0 here, so the mixer below doesn't count
                // it although it has just played.
                node.mixer._weights[i] = 0.0f;
            }
        }
        node.mixer._time = to;
        FrameInfo info{step, 1.0f, evaluate};
        // After the track's clips, so the mixer reads this frame's weights and input times.
        if (PlayableBehaviour* behaviour = node.mixer.GetBehaviour()) {
            behaviour->PrepareFrame(node.mixer, info);
            behaviour->ProcessFrame(node.mixer, info, binding);
        }
        if (!_graphValid) return;
    }
}

void PlayableDirector::Advance(double step) {
    // A negative speed counts as standing still: the timeline does not run backwards.
    const double moved = std::max(0.0, step * _root.GetSpeed());
    const double length = duration();
    const double from = _time;
    double to = _time + moved;
    // Without movement the wrap mode is not applied, so a director resting at its end with speed 0
    // neither loops nor stops.
    if (to < length || moved == 0.0) {
        _time = to;
        Process(from, to, moved, false);
        return;
    }
    switch (_wrap) {
        case DirectorWrapMode::Hold:
            // The director stays Playing, so later steps come back here and keep processing the
            // end; a clip that ends there stays active.
            _time = length;
            Process(from, length, moved, false);
            return;
        case DirectorWrapMode::Loop: {
            // Two stretches: with length 10, a step of 0.5 from 9.8 plays 9.8 to 10, then 0 to
            // 0.3. A step longer than the timeline plays its start just once, at the remainder.
            Process(from, length, moved, false);
            if (!_graphValid) return;
            // The test keeps a timeline of no length from dividing by zero, which would make the
            // time NaN.
            to = length > 0 ? std::fmod(to, length) : 0.0;
            _time = to;
            // Back at the start: the clips there play again.
            Process(0.0, to, moved, false);
            return;
        }
        case DirectorWrapMode::None:
            _time = length;
            // The last frame is played at full length before Stop puts the time back.
            Process(from, length, moved, false);
            if (_graphValid) Stop();
            return;
    }
}

void PlayableDirector::Play() {
    if (!_asset) return;
    FrameHook().Ensure();
    // A graph left by Pause or Evaluate is kept, along with its time and speed, so Play then goes
    // on from where it stands.
    if (!_graphValid) {
        _time = std::min(_initialTime, duration());
        _root.SetSpeed(1.0);
        BuildGraph();
    }
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    const FrameInfo info{0.0, 1.0f, false};
    // Mixers alone start here; a clip starts in Process once the time is inside it.
    for (TrackNode& node : _graph) SetPlaying(node.mixer, true, info);
    _played.Invoke(this);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    // The asset already set is left as it is, so this does not restart a timeline that is under
    // way.
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Pause() {
    if (_state != PlayState::Playing) return;
    _state = PlayState::Paused;
    const FrameInfo info{0.0, 0.0f, false};
    for (TrackNode& node : _graph) {
        // The graph and time stay; clips active now get OnBehaviourPlay again on the first frame
        // after resuming.
        for (ClipNode& clip : node.clips) SetPlaying(*clip.playable, false, info);
        SetPlaying(node.mixer, false, info);
    }
    _paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (!_graphValid || _state == PlayState::Playing) return;
    _state = PlayState::Playing;
    const FrameInfo info{0.0, 1.0f, false};
    for (TrackNode& node : _graph) SetPlaying(node.mixer, true, info);
    _played.Invoke(this);
}

void PlayableDirector::Stop() {
    // Taken before the teardown clears it: stopping a director at rest resets its time but tells
    // no listener.
    const bool was = _graphValid || _state == PlayState::Playing;
    _state = PlayState::Paused;
    DestroyGraph();
    _time = _initialTime;
    if (was) _stopped.Invoke(this);
}

void PlayableDirector::Evaluate() {
    if (!_asset) return;
    if (!_graphValid) BuildGraph();
    // An empty stretch at the current time: clips there are run with a step of 0 and the rest are
    // paused, while the play state stays as it was.
    Process(_time, _time, 0.0, true);
}

void PlayableDirector::OnEnable() {
    FrameHook().Ensure();
    // Play on awake happens at the first enable only; enabling again later does not start the
    // timeline.
    if (_awoken) return;
    _awoken = true;
    if (_playOnAwake && _asset) Play();
}

void PlayableDirector::OnDestroy() {
    if (_graphValid) Stop();
}

Component* PlayableDirector::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<PlayableDirector>();
    clone->_asset = _asset;
    // These still name the original's objects until RemapReferences passes each through the map.
    // The tracks need no mapping, as both directors share the asset. Time, play state and graph
    // are not copied.
    clone->_bindings = _bindings;
    clone->_playOnAwake = _playOnAwake;
    clone->_wrap = _wrap;
    clone->_updateMode = _updateMode;
    clone->_initialTime = _initialTime;
    return clone;
}

void PlayableDirector::RemapReferences(const InstantiateMap& map) {
    for (Binding& binding : _bindings) binding.value = map.Map(binding.value.get());
}

}  // namespace engine::timeline
