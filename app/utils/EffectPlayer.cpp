/*
 * Copies a particle template under the player once, then restarts that copy on each Play. Play
 * prepares the copy, applies the sorting order and starts the systems at once or through a
 * coroutine. DoInitializeLogic and PlayParticles are virtual, so subclasses can add to the copying
 * or the start. The list of systems filled by the first is what the other methods work on.
 */
#include "app/utils/EffectPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Utils {

void EffectPlayer::Start() {
    if (autoPlayOnStart) Play();
}

void EffectPlayer::OnEnable() {
    if (autoPlayOnEnable) Play();
}

// Clearing the flag is what makes the next Play copy again; assigning particlePrefab directly
// after a first Play has no such effect.
void EffectPlayer::SetParticle(const engine::Prefab* prefab) {
    particlePrefab = prefab;
    _initialized = false;
}

void EffectPlayer::Play(float delay, std::optional<int> overrideSortingOrder) {
    const int order = overrideSortingOrder.value_or(sortingOrder);
    if (!_initialized) {
        // The first order becomes the baseline, so the first ApplyOrder shifts the renderers by 0.
        // The copy must exist before that call, which walks its systems.
        _originalSortingOrder = order;
        DoInitializeLogic();
        _initialized = true;
    }
    ApplyOrder(order);
    // Only a pending start is cancelled; without one, systems already playing are not stopped
    // first.
    if (_delayPlayCoroutine.IsRunning()) Stop();
    if (delay <= 0.0f) {
        PlayParticles();
    } else {
        _delayPlayCoroutine = StartCoroutine(DelayedPlay(delay));
    }
}

engine::Routine EffectPlayer::DelayedPlay(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayParticles();
    // Emptied after the start, so a later Stop has no finished coroutine to stop.
    _delayPlayCoroutine = {};
}

void EffectPlayer::ApplyOrder(int order) {
    if (addSortingGroup) {
        if (!_mySortingGroup) _mySortingGroup = GetComponent<engine::SortingGroup>();
        if (!_mySortingGroup) _mySortingGroup = gameObject()->AddComponent<engine::SortingGroup>();
        _mySortingGroup->SetSortingOrder(order);
        return;
    }
    // Every renderer keeps its template order plus the distance of this order from the first.
    // A sub-emitter is usually one of the copy's own systems too; its renderer moves once.
    const int shift = order - _originalSortingOrder;
    std::vector<engine::ParticleSystemRenderer*> renderers;
    auto add = [&renderers](engine::ParticleSystem* system) {
        auto* renderer = system ? system->renderer() : nullptr;
        if (renderer && std::find(renderers.begin(), renderers.end(), renderer) == renderers.end()) {
            renderers.push_back(renderer);
        }
    };
    for (engine::ParticleSystem* system : _particles) {
        add(system);
        for (int i = 0; system && i < system->subEmittersCount(); ++i) add(system->GetSubEmitterSystem(i));
    }
    for (auto* renderer : renderers) renderer->SetSortingOrder(renderer->sortingOrder() + shift);
    _originalSortingOrder = order;
}

void EffectPlayer::Stop() {
    if (_delayPlayCoroutine) {
        StopCoroutine(_delayPlayCoroutine);
        _delayPlayCoroutine = {};
    }
    for (engine::ParticleSystem* system : _particles) {
        if (system) system->Stop();
    }
    if (auto* trail = GetComponentInChildren<engine::TrailRenderer>(true)) trail->SetEmitting(false);
}

bool EffectPlayer::IsPlaying() const {
    if (!_initialized) return false;
    if (_delayPlayCoroutine.IsRunning()) return true;
    for (const engine::ParticleSystem* system : _particles) {
        if (system && system->isPlaying()) return true;
    }
    return false;
}

void EffectPlayer::DoInitializeLogic() {
    // Cleared before the template test, so a player without a template has no systems left over
    // from an earlier one.
    _particles.clear();
    if (!particlePrefab) return;
    engine::GameObject* copy = particlePrefab->Instantiate(transform());
    auto* t = copy->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(_scale);
    _particles = copy->GetComponentsInChildren<engine::ParticleSystem>();
    const int layer = gameObject()->layer();
    for (auto* system : copy->GetComponentsInChildren<engine::Transform>(true)) system->gameObject()->SetLayer(layer);
}

void EffectPlayer::PlayParticles() {
    for (engine::ParticleSystem* system : _particles) {
        if (system) system->Play();
    }
}

}  // namespace TB::QL::Utils
