#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystemRenderer;

// One live particle as drawn: where it is (world space), how large (world units across), its
// colour and how far through its life it is (0 born, 1 dying).
struct Particle {
    Vector3 position;
    float size = 1.0f;
    Color color;
    float age = 0.0f;
};

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear = 0,  // the live particles vanish too
    StopEmitting = 1,          // the live particles run out their lifetimes
};

// A particle effect as state on the frame clock: it waits its start delay, emits at its rate for
// its duration (for ever when it loops), and each particle lives its lifetime. Nothing is
// simulated frame by frame: every answer is worked out from the clock when asked, so an effect
// costs nothing while it plays. It draws through the ParticleSystemRenderer on its object.
// Sub-emitters are the effects that start with it. Main thread only.
class ParticleSystem : public Component {
public:
    // Starts it (and, withChildren, every effect below it); an effect already playing goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Takes away the live particles.
    void Clear(bool withChildren = true);

    // Played, not stopped, and emitting or with live particles: an effect that ends by itself
    // stops playing as its last particle dies; Stop ends playing at once.
    bool isPlaying() const;
    bool isEmitting() const;
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const;
    // Emitting or with live particles, stopped or not.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const;
    // Seconds played since Play, its start delay included.
    float time() const;

    // Settings (those of its main module).
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0.05f ? 0.05f : seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float startDelay() const { return _startDelay; }
    void SetStartDelay(float seconds) { _startDelay = seconds < 0 ? 0 : seconds; }
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds < 0 ? 0 : seconds; }
    const Color& startColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    // Particles per second.
    float emissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond < 0 ? 0 : perSecond; }
    int maxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count < 0 ? 0 : count; }
    // World units a second at birth, each particle in a direction of its own within the cone
    // of `spreadAngle` degrees about the object's up (360: every way in its plane).
    float startSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float startSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size < 0 ? 0 : size; }
    float spreadAngle() const { return _spreadAngle; }
    void SetSpreadAngle(float degrees) { _spreadAngle = degrees < 0 ? 0 : (degrees > 360 ? 360 : degrees); }
    // Multiplies the world's gravity (9.81 down) on the particles.
    float gravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    // The live particles now, as the clock gives them (the same particle is in the same place
    // at the same time, however often it is asked): in `out`, newest last. Each fades out over
    // its life.
    void GetParticles(std::vector<Particle>& out) const;
    // Plays as the object wakes.
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Plays on unscaled time, whatever the time scale.
    bool useUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

    int subEmittersCount() const { return static_cast<int>(_subEmitters.size()); }
    ParticleSystem* GetSubEmitterSystem(int index) const;
    void AddSubEmitter(ParticleSystem* system);
    void RemoveSubEmitter(int index);

    // The renderer on its object, or none.
    ParticleSystemRenderer* renderer() const;

    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

protected:
    void Awake() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    // Seconds since Play, pauses left out.
    double Played() const;
    double EmissionEnd() const;
    template <class F>
    void ForEach(bool withChildren, F&& f);

    float _duration = 5.0f;
    bool _loop = true;
    float _startDelay = 0.0f;
    float _startLifetime = 5.0f;
    Color _startColor = Color::white();
    float _emissionRate = 10.0f;
    int _maxParticles = 1000;
    bool _playOnAwake = true;
    bool _useUnscaledTime = false;
    float _startSpeed = 1.0f;
    float _startSize = 0.2f;
    float _spreadAngle = 360.0f;
    float _gravityModifier = 0.0f;
    std::vector<ParticleSystem*> _subEmitters;

    State _state = State::Stopped;
    bool _everPlayed = false;
    double _playedAt = 0.0;    // clock time of Play
    double _pausedAt = 0.0;    // clock time of Pause
    double _pausedFor = 0.0;   // seconds spent paused since Play
    double _stoppedAt = -1.0;  // played time at which emission was stopped, or -1
    double _clearedAt = -1.0;  // played time at which the particles were taken away, or -1
};

}  // namespace engine
