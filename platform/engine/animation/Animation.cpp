/*
 * Plays animation clips on a game object, with one state per clip holding its time, weight and
 * speed. Play and CrossFade only set states and fades; Update then moves the times, moves the
 * weights, poses the object through Sample, and last stops what has ended. _clips and _states run
 * side by side by index, and _fades points into _states, so code that removes a state must drop
 * its fades too. States() builds the states on first use, which is why lookups go through it.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace engine {

const std::vector<std::unique_ptr<AnimationState>>& Animation::States() const {
    if (_states.empty() && !_clips.empty()) {
        for (const auto& clip : _clips)
            if (clip) _states.push_back(std::make_unique<AnimationState>(clip->name(), clip));
    }
    return _states;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    // Replaces a clip of the same name. It also has the states of the listed clips built before
    // the push below; with one state present, States() would never build the rest.
    RemoveClip(name);
    _clips.push_back(clip);
    _states.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
    if (_default.empty()) _default = name;
}

void Animation::RemoveClip(std::string_view name) {
    States();
    for (std::size_t i = 0; i < _states.size();) {
        if (_states[i]->name() != name) {
            ++i;
            continue;
        }
        // Fades hold bare pointers to states, so they go before the state is freed.
        std::erase_if(_fades, [&](const Fade& f) { return f.state == _states[i].get(); });
        _clips.erase(_clips.begin() + static_cast<std::ptrdiff_t>(i));
        _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

const std::string& Animation::DefaultName() const {
    // A file that names no default plays its first clip, as AddClip makes it.
    static const std::string none;
    // A chosen name is returned even when no clip bears it; defaultState() is then null and Play()
    // warns.
    if (!_default.empty()) return _default;
    const auto& states = States();
    return states.empty() ? none : states.front()->name();
}

const AnimationState* Animation::defaultState() const {
    const std::string& name = DefaultName();
    for (const auto& state : States())
        if (state->name() == name) return state.get();
    return nullptr;
}

void Animation::SetDefaultClip(std::string_view name) { _default = std::string(name); }

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& state : States())
        if (state->name() == name) return state.get();
    return nullptr;
}

bool Animation::Play() {
    const std::string name = DefaultName();
    if (name.empty()) {
        Debug::LogWarning("Animation: '" + gameObject()->name() + "' has no clip to play.");
        return false;
    }
    return Play(name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation: '" + gameObject()->name() + "' has no clip named '" + std::string(name) + "'.");
        return false;
    }
    // Stopping the others rewinds them to 0, so they begin afresh when played next.
    for (const auto& state : _states)
        if (state.get() != target) StopState(*state);
    _fades.clear();
    // The time is left alone: a clip that is already playing goes on from where it is.
    target->SetEnabled(true);
    target->SetWeight(1.0f);
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation: '" + gameObject()->name() + "' has no clip named '" + std::string(name) + "'.");
        return false;
    }
    // A fade of no length is a plain switch, and this keeps the division below from dividing by
    // zero.
    if (fadeLength <= 0.0f) return Play(name);
    _fades.clear();
    // A stopped target fades in from weight 0 at its start; one that is playing keeps its time and
    // weight, so turning back in the middle of a fade does not jump.
    if (!target->enabled()) {
        target->SetEnabled(true);
        target->SetTime(0.0f);
        target->SetWeight(0.0f);
    }
    // Weight per second for the full way from 0 to 1. A fadeLength of 0.5 gives 2, so an update of
    // 0.1 seconds moves a weight by 0.2. A state at weight 0.4 is therefore gone after 0.2
    // seconds, before the fade's full length.
    const float rate = 1.0f / fadeLength;
    for (const auto& state : _states) {
        if (state.get() == target) _fades.push_back({target, 1.0f, rate});
        else if (state->enabled()) _fades.push_back({state.get(), 0.0f, rate});
    }
    return true;
}

void Animation::StopState(AnimationState& state) {
    state.SetEnabled(false);
    state.SetWeight(0.0f);
    state.SetTime(0.0f);
    std::erase_if(_fades, [&](const Fade& f) { return f.state == &state; });
}

void Animation::Stop() {
    for (const auto& state : _states) StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::isPlaying() const {
    for (const auto& state : States())
        if (state->enabled()) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& state : States())
        if (state->name() == name) return state->enabled();
    return false;
}

void Animation::Sample() {
    // Lightest first, so the state fading in poses last.
    std::vector<AnimationState*>& order = _order;
    order.clear();
    for (const auto& state : _states)
        if (state->enabled()) order.push_back(state.get());
    // The weight decides just the order here and is not passed to the clip. The sort is stable, so
    // states of equal weight keep their clip order.
    std::stable_sort(order.begin(), order.end(), [](const AnimationState* a, const AnimationState* b) { return a->weight() < b->weight(); });
    // Wrapped for the pose alone; the state's own time is not changed, so Update can still see
    // that it passed the end.
    for (AnimationState* state : order) state->clip().SampleAnimation(*gameObject(), WrapTime(state->time(), state->length(), state->wrapMode()));
}

void Animation::Start() {
    // Leaves a clip alone that was started before Start ran.
    if (_playAutomatically && !DefaultName().empty() && !isPlaying()) Play();
}

void Animation::Update() {
    bool any = false;
    for (const auto& state : _states) {
        if (!state->enabled()) continue;
        any = true;
        state->SetTime(state->time() + Time::deltaTime() * state->speed());
    }
    if (!any) return;
    for (Fade& fade : _fades) {
        const float w = fade.state->weight();
        const float step = fade.rate * Time::deltaTime();
        // Clamping makes the weight land exactly on the target, which the comparison below needs
        // to see that the fade is over.
        fade.state->SetWeight(w < fade.target ? std::min(fade.target, w + step) : std::max(fade.target, w - step));
    }
    Sample();
    // Faded out: stopped. Faded in: done.
    for (size_t i = 0; i < _fades.size();) {
        // A copy, since the erase below overwrites or ends the slot it came from.
        Fade fade = _fades[i];
        if (fade.state->weight() != fade.target) {
            ++i;
            continue;
        }
        _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
        if (fade.target == 0.0f) StopState(*fade.state);
    }
    // A clip that plays once stops at its end, its last pose shown, and goes back to the start.
    for (const auto& state : _states) {
        if (!state->enabled()) continue;
        const auto mode = state->wrapMode();
        const bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        // Below 0 is the end for a clip played backwards. With length 1, a time of 0.95 and a step
        // of 0.1, the time becomes 1.05: Sample has posed the object already, and the stop resets
        // the state, not the pose.
        if (once && (state->time() >= state->length() || state->time() < 0.0f)) StopState(*state);
    }
}

void Animation::CopyUnlistedFrom(const Animation& from) {
    // The copied clips made fresh states; each takes its source's settings (a state added under
    // a name of its own keeps that name).
    _states.clear();
    // Speed and wrap mode are carried over; time, weight and whether the state plays are not. The
    // clips are shared, not copied.
    for (const auto& state : from.States()) {
        auto copied = std::make_unique<AnimationState>(state->name(), state->sharedClip());
        copied->SetSpeed(state->speed());
        copied->SetWrapMode(state->wrapMode());
        _states.push_back(std::move(copied));
    }
}

}  // namespace engine
