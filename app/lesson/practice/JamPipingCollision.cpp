/*
 * Lists the enabled nozzles and turns contact with a cake into the plain flags that PouringNozzle
 * works with. Enabling adds a nozzle to the list and disabling removes it.
 */
#include "app/lesson/practice/JamPipingCollision.h"

#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/Piping.h"
#include "app/lesson/practice/PracticeContacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Lesson::Practise {

namespace {
// Plain pointers that own nothing, so a nozzle must leave the list before it is destroyed.
std::vector<JamPipingCollision*> active;
const engine::StaticStateReset reset("JamPipingCollision", [] { active.clear(); });
}  // namespace

const std::vector<JamPipingCollision*>& JamPipingCollision::Active() { return active; }

void JamPipingCollision::OnEnable() { AddActive(active, this); }

void JamPipingCollision::OnDisable() {
    RemoveActive(active, this);
    PouringNozzle::OnDisable();
}

Piping* JamPipingCollision::OwnPiping() const { return GetComponentInParent<Piping>(); }

void JamPipingCollision::OnZoneEnter(const Cake& cake) { PouringNozzle::OnZoneEnter(OwnPiping(), cake.isFilling, cake.isFull); }

void JamPipingCollision::OnZoneStay(const Cake& cake) { PouringNozzle::OnZoneStay(cake.isFull); }

}  // namespace TB::QL::Lesson::Practise
