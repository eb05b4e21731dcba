#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// The placeholder of a lesson mascot: it holds the animal once the animal has been made.
class LessonAnimalHolder : public engine::Behaviour {
public:
    // The animal, none until it has been made.
    engine::GameObject* Animal() const { return _animal.get(); }
    // Hands over the animal that was made for it and announces it.
    void SetAnimal(engine::GameObject* animal) {
        _animal = animal;
        OnAnimalInstantiateFinish.Invoke(this);
    }

    engine::Event<LessonAnimalHolder*> OnAnimalInstantiateFinish;

private:
    engine::Ref<engine::GameObject> _animal;
};

}  // namespace TB::QL::Lesson
