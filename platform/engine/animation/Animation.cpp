#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    RemoveClip(name);
    _states.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
    if (_default.empty()) _default = name;
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [name](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

const AnimationState* Animation::defaultState() const {
    for (const auto& state : _states)
        if (state->name() == _default) return state.get();
    return nullptr;
}

void Animation::SetDefaultClip(std::string_view name) { _default = std::string(name); }

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& state : _states)
        if (state->name() == name) return state.get();
    return nullptr;
}

bool Animation::Play() {
    if (_default.empty()) {
        Debug::LogWarning("Animation: '" + gameObject()->name() + "' has no clip to play.");
        return false;
    }
    return Play(_default);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation: '" + gameObject()->name() + "' has no clip named '" + std::string(name) + "'.");
        return false;
    }
    for (const auto& state : _states) {
        if (state.get() == target) continue;
        state->SetEnabled(false);
        state->SetWeight(0.0f);
        state->SetTime(0.0f);
    }
    target->SetEnabled(true);
    target->SetWeight(1.0f);
    return true;
}

void Animation::Stop() {
    for (const auto& state : _states) {
        state->SetEnabled(false);
        state->SetWeight(0.0f);
        state->SetTime(0.0f);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->SetEnabled(false);
        state->SetWeight(0.0f);
        state->SetTime(0.0f);
    }
}

bool Animation::isPlaying() const {
    for (const auto& state : _states)
        if (state->enabled()) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& state : _states)
        if (state->name() == name) return state->enabled();
    return false;
}

void Animation::Sample() {
    for (const auto& state : _states) {
        if (!state->enabled()) continue;
        float time = state->time();
        const float length = state->length();
        if (length > 0.0f) {
            switch (state->wrapMode()) {
                case WrapMode::Loop: time = std::fmod(std::fmod(time, length) + length, length); break;
                case WrapMode::PingPong: {
                    const float cycle = std::fmod(std::fmod(time, 2 * length) + 2 * length, 2 * length);
                    time = cycle > length ? 2 * length - cycle : cycle;
                    break;
                }
                default: time = time < 0 ? 0 : (time > length ? length : time); break;
            }
        }
        state->clip().SampleAnimation(*gameObject(), time);
    }
}

void Animation::Start() {
    if (_playAutomatically && !_default.empty() && !isPlaying()) Play();
}

void Animation::Update() {
    bool any = false;
    for (const auto& state : _states) {
        if (!state->enabled()) continue;
        any = true;
        state->SetTime(state->time() + Time::deltaTime() * state->speed());
    }
    if (!any) return;
    Sample();
    // A clip that plays once stops at its end, its last pose shown, and goes back to the start.
    for (const auto& state : _states) {
        if (!state->enabled()) continue;
        const auto mode = state->wrapMode();
        const bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        if (once && (state->time() >= state->length() || state->time() < 0.0f)) {
            state->SetEnabled(false);
            state->SetWeight(0.0f);
            state->SetTime(0.0f);
        }
    }
}

Component* Animation::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<Animation>();
    for (const auto& state : _states) {
        auto copied = std::make_unique<AnimationState>(state->name(), state->sharedClip());
        copied->SetSpeed(state->speed());
        copied->SetWrapMode(state->wrapMode());
        clone->_states.push_back(std::move(copied));
    }
    clone->_default = _default;
    clone->_playAutomatically = _playAutomatically;
    return clone;
}

}  // namespace engine
