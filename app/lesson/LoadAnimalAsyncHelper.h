#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

class LessonAnimal;
class LessonAnimalHolder;
class LessonTobrik;

// Loads every mascot holder of a sector's content through the shared template cache: the first
// holder of each type loads at once, the followers after them, so they find their template
// cached. Owned by a sector. Main thread only.
class LoadAnimalAsyncHelper {
public:
    struct Data {
        std::vector<LessonTobrik*> tobriks;
        std::vector<LessonAnimal*> nubos;
    };

    // Fails with the first failed load's error.
    engine::Task<Data> LoadAnimalsAsync(engine::GameObject* parent);
    void UnloadAnimals();

private:
    engine::Task<void> Collect(std::vector<engine::Task<LessonAnimal*>> loads);

    std::vector<engine::Ref<LessonAnimalHolder>> _holders;
    std::vector<LessonTobrik*> tobriks;
    std::vector<LessonAnimal*> nubos;
};

}  // namespace TB::QL::Lesson
