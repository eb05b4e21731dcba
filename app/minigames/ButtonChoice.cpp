#include "app/minigames/ButtonChoice.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

void ButtonChoice::DoStart() {
    if (svgCharacterTextMesh && choiceData.Character) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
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
