#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson {

// Fills the injectors on its object and below (inactive ones included, in hierarchy order) with
// the lesson character and with characters drawn from its two lists. The draw bags are shared
// by its injectors, so later injectors get what earlier ones did not, until a bag runs out.
// Main thread only.
class LessonCharacterInjectHelper : public engine::Behaviour {
public:
    std::vector<int> correctCharacters;
    std::vector<int> jamCharacters;

    // Completes when every injector has; fails when any fails.
    engine::Task<void> Inject(int lessonCharacterID);

private:
    ENGINE_FIELDS(correctCharacters, jamCharacters)
};

}  // namespace TB::QL::Lesson
