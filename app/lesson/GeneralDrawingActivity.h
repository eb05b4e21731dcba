#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// The drawing activity's answer set: how many correct drawings finish it, and its character.
// The drawing comes with the drawing activity.
class GeneralDrawingActivity : public engine::Behaviour {
public:
    int MaxCorrectCount = 1;
    const Character* CurrentCharacter = nullptr;

private:
    ENGINE_FIELDS(MaxCorrectCount)
};

}  // namespace TB::QL::Lesson
