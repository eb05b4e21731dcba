/*
 * Shows one character's name, finished state and reward effect through linked scene objects,
 * skipping whichever of them is not set.
 */
#include "app/shell/LearningTask/LessonEnergyStarCharacterCard.h"

#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningTask {

std::string LessonEnergyStarCharacterCard::CharacterName() const {
    return _characterName ? _characterName->text() : std::string();
}

void LessonEnergyStarCharacterCard::SetCharacterName(const std::string& text) {
    if (_characterName) _characterName->SetText(text);
}

// Both backgrounds follow the one flag with opposite values, so they never show together.
void LessonEnergyStarCharacterCard::MarkCharacterDone(bool done) {
    _done = done;
    if (_yellowBackground) _yellowBackground->SetActive(done);
    if (_grayBackground) _grayBackground->SetActive(!done);
}

void LessonEnergyStarCharacterCard::PlayRewardEffect() {
    if (_effectPlayer) _effectPlayer->Play();
}

}  // namespace TB::QL::LearningTask
