#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// For running a game template on its own: when its object is created it gives the character
// activity on the same object the characters with ids 1 to 5 as its group; in a lesson the
// sector sets the real group afterwards. Main thread only.
class InjectCharacters : public engine::Behaviour {
protected:
    void Awake() override;

private:
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson
