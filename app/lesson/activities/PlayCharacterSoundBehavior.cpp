/*
 * Plays the character's pinyin sound and finishes the step at once; a negative or unknown id plays
 * nothing but still finishes, so the chain goes on.
 */
#include "app/lesson/activities/PlayCharacterSoundBehavior.h"

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterSoundPlayer.h"

namespace TB::QL::Lesson {

void PlayCharacterSoundBehavior::DoMyInteractLogic() {
    const Character* character = nullptr;
    if (overrideCharacterID >= 0 && CharacterDictionary::GetCharacter(overrideCharacterID, character) && character)
        CharacterSoundPlayer::PlayPinYinSound(character->Pinyin());
    DoMyInteractFinish();
}

}  // namespace TB::QL::Lesson
