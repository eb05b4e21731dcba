#pragma once

#include <vector>

#include "engine/core/Task.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// Fills one activity template with the lesson (or question) character, correct alternatives and
// jam (distractor) characters, and says how many of each it wants.
class ILessonCharacterInjector {
public:
    using Characters = std::vector<const Character*>;
    virtual ~ILessonCharacterInjector() = default;
    virtual engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                                      const Characters& jamCharacters) = 0;
    virtual int GetCorrectCharacterCount() = 0;
    virtual int GetJamCharacterCount() = 0;
};

}  // namespace TB::QL::Lesson
