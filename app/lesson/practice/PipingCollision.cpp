/*
 * Starts and stops the pouring sound and effect as a nozzle enters, stays over and leaves
 * bakeware, with isFilling as the state the three calls share. While enabled, each nozzle is
 * listed in a file-wide list that Active hands out for contact tests.
 */
#include "app/lesson/practice/PipingCollision.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::vector<PipingCollision*> active;
const engine::StaticStateReset reset("PipingCollision", [] { active.clear(); });
}  // namespace

const std::vector<PipingCollision*>& PipingCollision::Active() { return active; }

void PipingCollision::Awake() { _effect = GetComponentInChildren<Utils::EffectPlayer>(true); }

void PipingCollision::OnEnable() { AddActive(active, this); }

void PipingCollision::OnDisable() {
    RemoveActive(active, this);
    // A nozzle disabled while pouring is treated as leaving, so neither sound nor effect carries
    // on without it.
    OnZoneExit();
}

Piping* PipingCollision::OwnPiping() const { return GetComponentInParent<Piping>(); }

void PipingCollision::OnZoneEnter(const Bakeware& bakeware) {
    const Piping* piping = OwnPiping();
    // Only a piping that is not held blocks pouring; a nozzle with no piping above it passes.
    if (piping && !piping->IsDragging()) return;
    if (!bakeware.isFilling) return;
    Core::ActivitySoundManager::PlaySound(PourSound);
    if (auto* effect = _effect.get()) effect->Play();
    isFilling = true;
}

// Over full bakeware the pouring stops; its sound runs out on its own.
void PipingCollision::OnZoneStay(const Bakeware& bakeware) {
    if (!isFilling || !bakeware.isFull) return;
    if (auto* effect = _effect.get()) effect->Stop();
    isFilling = false;
}

void PipingCollision::OnZoneExit() {
    // Once OnZoneStay has cleared isFilling over full bakeware, leaving ends here and does not cut
    // the sound short.
    if (!isFilling) return;
    Core::ActivitySoundManager::StopSound(PourSound);
    if (auto* effect = _effect.get()) effect->Stop();
    isFilling = false;
}

}  // namespace TB::QL::Lesson::Practise
