#include "app/lesson/practice/CandyPipingCollision.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/practice/CandyPiping.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::vector<CandyPipingCollision*> active;
const engine::StaticStateReset reset("CandyPipingCollision", [] { active.clear(); });
}  // namespace

const std::vector<CandyPipingCollision*>& CandyPipingCollision::Active() { return active; }

void CandyPipingCollision::Awake() { _effect = GetComponentInChildren<Utils::EffectPlayer>(true); }

void CandyPipingCollision::OnEnable() { AddActive(active, this); }

void CandyPipingCollision::OnDisable() {
    RemoveActive(active, this);
    if (isFilling) StopPouring();
}

CandyPiping* CandyPipingCollision::OwnPiping() const { return GetComponentInParent<CandyPiping>(); }

void CandyPipingCollision::OnZoneEnter(const CandyPot& pot) {
    const CandyPiping* piping = OwnPiping();
    if (piping && !piping->IsDragging()) return;
    if (!pot.isFilling || pot.isFull) return;
    if (auto* effect = _effect.get()) effect->Play();
    isFilling = true;
    Core::ActivitySoundManager::PlaySound(PourSound);
}

void CandyPipingCollision::OnZoneStay(const CandyPot& pot) {
    if (isFilling && pot.isFull) StopPouring();
}

void CandyPipingCollision::OnZoneExit() {
    if (isFilling) StopPouring();
}

void CandyPipingCollision::StopPouring() {
    if (auto* effect = _effect.get()) effect->Stop();
    isFilling = false;
    Core::ActivitySoundManager::StopSound(PourSound);
}

}  // namespace TB::QL::Lesson::Practise
