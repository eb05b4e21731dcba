/*
 * Writes one character's toned pinyin into the text mesh on its object, if there is one.
 */
#include "app/lesson/challenge/ChallengePinyinPrompt.h"

#include "app/data/CharacterDictionary.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Challenge {

void ChallengePinyinPrompt::Setup(int characterID) {
    const Character* character = nullptr;
    auto* text = GetComponent<engine::TextMesh>();
    if (!text) return;
    // An unknown id clears the text, so no earlier prompt stays.
    text->SetText(CharacterDictionary::GetCharacter(characterID, character) && character ? character->PinyinWithTone() : "");
}

}  // namespace TB::QL::Lesson::Challenge
