/*
 * Dresses one box of the ending in a single pass: the index picks its position, animation and
 * visual, and the character supplies the text, the reading and the flash. Parts that are null are
 * skipped.
 */
#include "app/lesson/modularized/EndingLoop.h"

#include "app/activities/DelayBehaviour.h"
#include "app/data/Character.h"
#include "app/lesson/activities/ShowCharacterBehaviour.h"
#include "app/lesson/modularized/EndingRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

void EndingLoop::Setup(int index, const Character& character) {
    if (box && boxPositions && index < boxPositions->childCount()) box->SetPosition(boxPositions->GetChild(index)->position());
    if (animations) {
        // Counts down because DestroyImmediate removes a child at once and shifts those after it:
        // with index 1 of 3, children 2 and 0 go and child 1 stays.
        for (int i = animations->childCount() - 1; i >= 0; --i)
            if (i != index) engine::DestroyImmediate(animations->GetChild(i)->gameObject());
    }
    if (boxVisuals)
        for (int i = 0; i < boxVisuals->childCount(); ++i) boxVisuals->GetChild(i)->gameObject()->SetActive(i == index);
    if (characterMesh) characterMesh->SetText(character.CharacterName);
    // Keeps a pointer, so the character must outlive the reading.
    if (read) read->_myCharacter = &character;
    if (readCharacter) readCharacter->Setup(character.ID);
}

Core::InteractBehaviourTrigger* EndingLoop::GetReadCharacterBehaviour(float delay) {
    if (readCharacterBehaviour) readCharacterBehaviour->SetDelay(delay);
    return readCharacterBehaviour;
}

}  // namespace TB::QL::Lesson::Modularized
