#include "app/minigames/ButtonChoice.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

void ButtonChoice::DoStart() {
    // A button without a character shows none, not the one it had before.
    if (svgCharacterTextMesh) svgCharacterTextMesh->SetText(choiceData.Character ? choiceData.Character->CharacterName : std::string());
}

void ButtonChoice::HideStar() {
    if (starEffect) starEffect->gameObject()->SetActive(false);
}

void ButtonChoice::PlayCorrect() {
    if (starEffect) starEffect->gameObject()->SetActive(true);
}

void ButtonChoice::PlayWrong() {
    if (shakeTween) shakeTween->DORestart();
}

}  // namespace TB::QL::Minigame
