/*
 * Puts the character's name on the card's text, if there is one, and plays no sound.
 */
#include "app/lesson/activities/DragRendererInBeach.h"

#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

void DragRendererInBeach::Setup(const Character& character, TBCommon::SoundPlayer* /*player*/) {
    if (Text) Text->SetText(character.CharacterName);
}

}  // namespace TB::QL::Lesson
