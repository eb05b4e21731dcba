/*
 * Runs the pouring effect and sound for a nozzle whose targets report contact to it. Entering sets
 * isFilling, and a full target, an exit or disabling all end in StopPouring.
 */
#include "app/lesson/practice/PouringNozzle.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/practice/Piping.h"

namespace TB::QL::Lesson::Practise {

void PouringNozzle::Awake() { _effect = GetComponentInChildren<Utils::EffectPlayer>(true); }

void PouringNozzle::OnDisable() {
    if (isFilling) StopPouring();
}

void PouringNozzle::OnZoneEnter(const Piping* piping, bool targetFilling, bool targetFull) {
    if (piping && !piping->IsDragging()) return;
    if (!targetFilling || targetFull) return;
    if (auto* effect = _effect.get()) effect->Play();
    isFilling = true;
    Core::ActivitySoundManager::PlaySound(PourSound);
}

void PouringNozzle::OnZoneStay(bool targetFull) {
    if (isFilling && targetFull) StopPouring();
}

void PouringNozzle::OnZoneExit() {
    if (isFilling) StopPouring();
}

// Callers check isFilling first and this clears it, so a pour that ended on a full target is not
// stopped again on exit.
void PouringNozzle::StopPouring() {
    if (auto* effect = _effect.get()) effect->Stop();
    isFilling = false;
    Core::ActivitySoundManager::StopSound(PourSound);
}

}  // namespace TB::QL::Lesson::Practise
