/*
 * Keeps the list of enabled nozzles that the pots go through every frame, and passes a pot's state
 * on to the general pouring code.
 */
#include "app/lesson/practice/CandyPipingCollision.h"

#include "app/lesson/practice/CandyPiping.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
// The pointers do not own their nozzles: each enters in OnEnable and must leave in OnDisable, or
// the pots would reach a destroyed one.
std::vector<CandyPipingCollision*> active;
const engine::StaticStateReset reset("CandyPipingCollision", [] { active.clear(); });
}  // namespace

const std::vector<CandyPipingCollision*>& CandyPipingCollision::Active() { return active; }

void CandyPipingCollision::OnEnable() { AddActive(active, this); }

void CandyPipingCollision::OnDisable() {
    RemoveActive(active, this);
    PouringNozzle::OnDisable();
}

CandyPiping* CandyPipingCollision::OwnPiping() const { return GetComponentInParent<CandyPiping>(); }

// Reads isFilling at this moment, so the pot must have handled the entry first.
void CandyPipingCollision::OnZoneEnter(const CandyPot& pot) { PouringNozzle::OnZoneEnter(OwnPiping(), pot.isFilling, pot.isFull); }

void CandyPipingCollision::OnZoneStay(const CandyPot& pot) { PouringNozzle::OnZoneStay(pot.isFull); }

}  // namespace TB::QL::Lesson::Practise
