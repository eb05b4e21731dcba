/*
 * Dresses the animal directly when the holder has one, and otherwise subscribes to the holder's
 * arrival event. _waitingOn records the holder subscribed to, and StopWaiting is the one place
 * that unsubscribes.
 */
#include "app/lesson/mascots/AnimalChangeClothBehaviour.h"

#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "engine/core/Delegate.h"

namespace TB::QL::Lesson {

void AnimalChangeClothBehaviour::Start() {
    InteractBehaviourTrigger::Start();
    if (changeOnStart) ChangeCloth();
}

void AnimalChangeClothBehaviour::DoMyInteractLogic() {
    ChangeCloth();
    // Finishes at once even when the animal is still awaited, so the chain is not held up.
    DoMyInteractFinish();
}

void AnimalChangeClothBehaviour::ChangeCloth() {
    if (!animalHolder) animalHolder = GetComponentInChildren<LessonAnimalHolder>(true);
    LessonAnimalHolder* holder = animalHolder.get();
    if (!holder) return;
    if (LessonAnimal* animal = holder->Animal()) {
        animal->ChangeCloth(clothTexture);
        return;
    }
    // Dressed once, when the animal arrives; a second request keeps the one wait.
    if (_waitingOn.get() == holder) return;
    // The holder may have been changed during a wait; the old subscription goes before the new one
    // is made.
    StopWaiting();
    _waitingOn = holder;
    holder->OnAnimalInstantiateFinish.Add(engine::Bind(this, &AnimalChangeClothBehaviour::OnAnimalArrived));
}

void AnimalChangeClothBehaviour::OnAnimalArrived(LessonAnimalHolder* holder) {
    // Unsubscribes first, so a later report from the same holder does not dress the animal again.
    StopWaiting();
    if (LessonAnimal* animal = holder ? holder->Animal() : nullptr) animal->ChangeCloth(clothTexture);
}

void AnimalChangeClothBehaviour::StopWaiting() {
    if (LessonAnimalHolder* holder = _waitingOn.get())
        holder->OnAnimalInstantiateFinish.Remove(engine::Bind(this, &AnimalChangeClothBehaviour::OnAnimalArrived));
    _waitingOn = nullptr;
}

void AnimalChangeClothBehaviour::OnDestroy() {
    StopWaiting();
    InteractBehaviourTrigger::OnDestroy();
}

}  // namespace TB::QL::Lesson
