/*
 * Counts frame time towards the next idle fidget and plays the uncover behaviour as a routine.
 * IsUncovered links the two: once PlayUncover sets it, Tick stops counting.
 */
#include "app/lesson/CoverObject.h"

#include <cmath>
#include <memory>

#include "engine/core/Time.h"

namespace TB::QL::Lesson {

void CoverObject::Init() {
    if (idleTrigger) idleTrigger->DoInitialize();
    if (uncoverTriger) uncoverTriger->DoInitialize();
    IsUncovered = false;
}

void CoverObject::Update() { Tick(engine::Time::deltaTime()); }

void CoverObject::Tick(float deltaTime) {
    if (IsUncovered || idleTriggerTime <= 0.0f) return;
    idleTriggerTimeCounter += deltaTime;
    if (idleTriggerTimeCounter < idleTriggerTime) return;
    // Keeps the overshoot: with 5 s, a count of 5.2 goes on from 0.2, and 12 starts one fidget,
    // not two.
    idleTriggerTimeCounter = std::fmod(idleTriggerTimeCounter, idleTriggerTime);
    if (idleTrigger) idleTrigger->StartInteract({});
}

engine::Routine CoverObject::PlayUncover() {
    IsUncovered = true;
    if (!uncoverTriger) co_return;
    auto done = std::make_shared<bool>(false);
    uncoverTriger->StartInteract([done](Core::FinishListener*) { *done = true; });
    while (!*done) co_await engine::NextFrame();
}

}  // namespace TB::QL::Lesson
