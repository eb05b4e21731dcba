#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class Prefab;
class SortingGroup;
}  // namespace engine

namespace TB::QL::Utils {

// Plays a particle effect made from a template: the template is copied under the player on
// first play, put on the player's layer and drawn at the sorting order asked for; a start can
// be delayed. Play code calls Play and Stop and never touches the particle systems. Main
// thread only.
class EffectPlayer : public engine::Behaviour {
public:
    bool autoPlayOnStart = false;
    bool autoPlayOnEnable = false;
    const engine::Prefab* particlePrefab = nullptr;
    // The order when Play is given none.
    int sortingOrder = 0;
    // Order the effect through a sorting group on the player's object, not its renderers.
    bool addSortingGroup = true;
    engine::Vector3 _scale = engine::Vector3::one();

    // Starts the effect now, or after `delay` seconds of game time; a pending delayed start is
    // cancelled first.
    void Play(float delay = 0.0f, std::optional<int> overrideSortingOrder = std::nullopt);
    // Cancels a pending start, stops the particle systems (their particles run out) and the
    // emission of the first trail under the player.
    void Stop();
    // A start is pending or a particle system of the copy plays; false before the first play.
    bool IsPlaying() const;
    // A new template: the next Play copies it.
    void SetParticle(const engine::Prefab* prefab);
    void SetSortingOrder(int order) { sortingOrder = order; }
    void TestPlay() { Play(); }

    const std::vector<engine::ParticleSystem*>& Particles() const { return _particles; }

protected:
    void Start() override;
    void OnEnable() override;

    virtual void DoInitializeLogic();
    virtual void PlayParticles();

    std::vector<engine::ParticleSystem*> _particles;

private:
    void ApplyOrder(int order);
    engine::Routine DelayedPlay(float delay);

    bool _initialized = false;
    engine::SortingGroup* _mySortingGroup = nullptr;
    engine::Coroutine _delayPlayCoroutine;
    int _originalSortingOrder = 0;
};

}  // namespace TB::QL::Utils
