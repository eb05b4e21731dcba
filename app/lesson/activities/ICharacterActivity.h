#pragma once

#include <vector>

#include "app/data/Character.h"

namespace TB::QL::Lesson {

class LessonUtilsHolder;

// What a lesson sector hands each of its activities before preparing it: the character taught,
// the sector's characters and its utilities holder.
class ICharacterActivity {
public:
    virtual ~ICharacterActivity() = default;
    virtual void SetCharacter(const Character& character) = 0;
    virtual void SetCharacterGroup(const std::vector<Character>& characters) = 0;
    virtual void SetUtils(LessonUtilsHolder* holder) = 0;
};

}  // namespace TB::QL::Lesson
