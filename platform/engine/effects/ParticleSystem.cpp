#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystemRenderer.h"

namespace engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

double ParticleSystem::Now() const {
    return _useUnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

double ParticleSystem::Played() const {
    if (!_everPlayed) return 0.0;
    const double now = _state == State::Paused ? _pausedAt : Now();
    return std::max(0.0, now - _playedAt - _pausedFor);
}

double ParticleSystem::EmissionEnd() const {
    double end = _loop ? kForever : _startDelay + _duration;
    if (_stoppedAt >= 0.0) end = std::min(end, std::max(static_cast<double>(_startDelay), _stoppedAt));
    return end;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Paused) {
            s._pausedFor += s.Now() - s._pausedAt;
            s._state = State::Playing;
            return;
        }
        if (s.isPlaying()) return;
        s._state = State::Playing;
        s._everPlayed = true;
        s._playedAt = s.Now();
        s._pausedFor = 0.0;
        s._stoppedAt = -1.0;
        s._clearedAt = -1.0;
        for (ParticleSystem* sub : s._subEmitters) {
            if (sub && sub != &s) sub->Play(false);
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        if (!s._everPlayed) return;
        if (s._state == State::Paused) {
            s._pausedFor += s.Now() - s._pausedAt;
        }
        const double played = s.Played();
        if (s._stoppedAt < 0.0) s._stoppedAt = played;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s._clearedAt = played;
        s._state = State::Stopped;
        for (ParticleSystem* sub : s._subEmitters) {
            if (sub && sub != &s) sub->Stop(false, behavior);
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s._state != State::Playing) return;
        s._pausedAt = s.Now();
        s._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s._everPlayed) s._clearedAt = s.Played();
    });
}

int ParticleSystem::particleCount() const {
    if (!_everPlayed) return 0;
    const double t = Played();
    // Particles born in [from, to) are alive at t: born within the emission and not older than
    // their lifetime, nor taken away since.
    double from = std::max(static_cast<double>(_startDelay), t - _startLifetime);
    if (_clearedAt >= 0.0) from = std::max(from, _clearedAt);
    const double to = std::min(EmissionEnd(), t);
    if (to <= from) return 0;
    const double count = std::floor((to - from) * _emissionRate);
    return static_cast<int>(std::min(count, static_cast<double>(_maxParticles)));
}

void ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.clear();
    const int count = particleCount();
    if (count <= 0 || _emissionRate <= 0.0f) return;
    const double t = Played();
    // The newest `count` particles, born at whole steps of 1 / rate after the start delay.
    const double lastBorn = std::min(EmissionEnd(), t);
    const auto newest = static_cast<std::int64_t>(std::ceil((lastBorn - _startDelay) * _emissionRate)) - 1;
    const Transform* at = transform();
    const Vector3 origin = at->position();
    const Vector3 up = at->up(), right = at->right();
    const double spread = _spreadAngle * (3.14159265358979 / 180.0);
    for (std::int64_t k = newest - count + 1; k <= newest; ++k) {
        if (k < 0) continue;
        const double born = _startDelay + static_cast<double>(k) / _emissionRate;
        const double age = t - born;
        if (age < 0 || age >= _startLifetime) continue;
        // A direction of its own from its number: the same every time it is asked.
        std::uint64_t h = static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(GetInstanceID());
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        const double unit = static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
        const double angle = (unit - 0.5) * spread;
        const Vector3 direction = up * static_cast<float>(std::cos(angle)) + right * static_cast<float>(std::sin(angle));
        const auto a = static_cast<float>(age);
        Particle p;
        p.position = origin + direction * (_startSpeed * a) + Vector3(0.0f, -4.905f * _gravityModifier * a * a, 0.0f);
        p.size = _startSize;
        p.age = _startLifetime > 0 ? a / _startLifetime : 1.0f;
        p.color = _startColor;
        p.color.a *= 1.0f - p.age;
        out.push_back(p);
    }
}

bool ParticleSystem::isEmitting() const {
    if (_state == State::Stopped || !_everPlayed) return false;
    const double t = Played();
    return t >= _startDelay && t < EmissionEnd();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& s) { return s.isEmitting() || s.particleCount() > 0; };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (alive(*system)) return true;
    }
    return false;
}

bool ParticleSystem::isPlaying() const {
    if (_state == State::Stopped || !_everPlayed) return false;
    const double t = Played();
    if (t < _startDelay || t < EmissionEnd()) return true;  // waiting or emitting
    return particleCount() > 0;
}

bool ParticleSystem::isStopped() const { return !isPlaying() && !isPaused() && particleCount() == 0; }

float ParticleSystem::time() const { return static_cast<float>(Played()); }

ParticleSystem* ParticleSystem::GetSubEmitterSystem(int index) const {
    return index >= 0 && index < subEmittersCount() ? _subEmitters[static_cast<size_t>(index)] : nullptr;
}

void ParticleSystem::AddSubEmitter(ParticleSystem* system) {
    if (system && system != this) _subEmitters.push_back(system);
}

void ParticleSystem::RemoveSubEmitter(int index) {
    if (index >= 0 && index < subEmittersCount()) _subEmitters.erase(_subEmitters.begin() + index);
}

ParticleSystemRenderer* ParticleSystem::renderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::Awake() {
    if (_playOnAwake) Play(false);
}

Component* ParticleSystem::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<ParticleSystem>();
    clone->_duration = _duration;
    clone->_loop = _loop;
    clone->_startDelay = _startDelay;
    clone->_startLifetime = _startLifetime;
    clone->_startColor = _startColor;
    clone->_emissionRate = _emissionRate;
    clone->_maxParticles = _maxParticles;
    clone->_playOnAwake = _playOnAwake;
    clone->_useUnscaledTime = _useUnscaledTime;
    clone->_startSpeed = _startSpeed;
    clone->_startSize = _startSize;
    clone->_spreadAngle = _spreadAngle;
    clone->_gravityModifier = _gravityModifier;
    clone->_subEmitters = _subEmitters;
    return clone;
}

void ParticleSystem::RemapReferences(const InstantiateMap& map) {
    for (auto& sub : _subEmitters) sub = map.Map(sub);
}

}  // namespace engine
