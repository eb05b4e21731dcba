#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace TB::QL::Lesson {
class LessonAnimalHolder;
}

namespace TB::QL::Utils {

// Switches off named objects of a lesson scene once every mascot in it has appeared.
class HideObjectByName : public engine::Behaviour {
public:
    std::vector<std::string> _objectNames;

    // Deactivates every active object under (and including) its own whose name is listed.
    void HideObjects();

protected:
    void Start() override;

private:
    void HandleAnimalInstantiated(Lesson::LessonAnimalHolder* holder);

    int animalHolderCounter = 0;
};

}  // namespace TB::QL::Utils
