#pragma once

#include "app/data/Character.h"
#include "app/activities/DelayBehaviour.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/ShowCharacterBehaviour.h"
#include "app/lesson/modularized/EndingRead.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

// One character's box of the ending: placed and dressed by its index, with the character to read
// aloud and to flash. Main thread only.
class EndingLoop : public engine::Behaviour {
public:
    engine::Transform* boxPositions = nullptr;
    engine::Transform* box = nullptr;
    engine::Transform* boxVisuals = nullptr;
    engine::Transform* animations = nullptr;
    engine::TextMesh* characterMesh = nullptr;
    EndingRead* read = nullptr;
    Core::DelayBehaviour* readCharacterBehaviour = nullptr;
    ShowCharacterBehaviour* readCharacter = nullptr;

    void Setup(int index, const Character& character);
    Core::InteractBehaviourTrigger* GetReadCharacterBehaviour(float delay);

private:
    ENGINE_FIELDS(boxPositions, box, boxVisuals, animations, characterMesh, read, readCharacterBehaviour, readCharacter)
};

}  // namespace TB::QL::Lesson::Modularized
