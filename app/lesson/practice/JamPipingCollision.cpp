#include "app/lesson/practice/JamPipingCollision.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
std::vector<JamPipingCollision*> active;
const engine::StaticStateReset reset("JamPipingCollision", [] { active.clear(); });
}  // namespace

const std::vector<JamPipingCollision*>& JamPipingCollision::Active() { return active; }

void JamPipingCollision::Awake() { _effect = GetComponentInChildren<Utils::EffectPlayer>(true); }

void JamPipingCollision::OnEnable() {
    AddActive(active, this);
}

void JamPipingCollision::OnDisable() {
    RemoveActive(active, this);
    if (isFilling) StopPouring();
}

Piping* JamPipingCollision::OwnPiping() const { return GetComponentInParent<Piping>(); }

void JamPipingCollision::OnZoneEnter(const Cake& cake) {
    const Piping* piping = OwnPiping();
    if (piping && !piping->IsDragging()) return;
    if (!cake.isFilling || cake.isFull) return;
    if (auto* effect = _effect.get()) effect->Play();
    isFilling = true;
    Core::ActivitySoundManager::PlaySound(PourSound);
}

void JamPipingCollision::OnZoneStay(const Cake& cake) {
    if (isFilling && cake.isFull) StopPouring();
}

void JamPipingCollision::OnZoneExit() {
    if (isFilling) StopPouring();
}

void JamPipingCollision::StopPouring() {
    if (auto* effect = _effect.get()) effect->Stop();
    isFilling = false;
    Core::ActivitySoundManager::StopSound(PourSound);
}

}  // namespace TB::QL::Lesson::Practise
