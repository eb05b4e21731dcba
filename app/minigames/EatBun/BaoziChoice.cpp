/*
 * Ties a bun's visibility, text and dragging to whether its choice has a character. SetData comes
 * first in a round, as DoStart reads the character it stored to decide about dragging.
 */
#include "app/minigames/EatBun/BaoziChoice.h"

#include "app/data/Character.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

std::string BaoziChoice::CharacterName() const { return HasCharacter() ? choiceData.Character->CharacterName : std::string("?"); }

void BaoziChoice::SetData(const ChoiceData& data) {
    ChoiceRenderer::SetData(data);
    // Every bun of a round carries a character; one left without stays off the steamer.
    gameObject()->SetActive(HasCharacter());
    if (!svgCharacterTextMesh) return;
    svgCharacterTextMesh->SetText(HasCharacter() ? choiceData.Character->CharacterName : std::string());
    // Needed at every deal, because DoEnd hid the text at the end of the round before.
    svgCharacterTextMesh->gameObject()->SetActive(true);
}

void BaoziChoice::DoStart() { ToggleDrag(HasCharacter()); }

void BaoziChoice::DoEnd() {
    if (svgCharacterTextMesh) svgCharacterTextMesh->gameObject()->SetActive(false);
}

void BaoziChoice::ToggleDrag(bool on) {
    if (DragItem) DragItem->ToggleDrag(on);
}

}  // namespace TB::QL::Minigame
