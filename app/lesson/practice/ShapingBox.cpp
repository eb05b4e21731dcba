/*
 * Shows a character's pinyin on a box and speaks that character on a tap. The tap handler lives
 * from Awake to OnDestroy and reads charID at the time of the tap, so a later Initialize changes
 * what is spoken.
 */
#include "app/lesson/practice/ShapingBox.h"

#include "app/data/CharacterDictionary.h"
#include "app/lesson/practice/FoodMaterial.h"

namespace TB::QL::Lesson::Practise {

void ShapingBox::Awake() {
    if (auto* checker = tapChecker.get()) checker->OnTap.Add(engine::Bind(this, &ShapingBox::OnTap));
}

void ShapingBox::OnDestroy() {
    if (auto* checker = tapChecker.get()) checker->OnTap.Remove(engine::Bind(this, &ShapingBox::OnTap));
}

void ShapingBox::OnTap(const Core::TapInfo& /*tap*/) { FoodMaterial::PlayPronunciation(charID); }

void ShapingBox::Initialize(int characterId, int /*facadeType*/) {
    charID = characterId;
    const Character* character = nullptr;
    // An unknown character leaves the old text in place, though charID has already changed.
    if (auto* text = textChar.get(); text && CharacterDictionary::GetCharacter(characterId, character) && character)
        text->SetText(character->PinyinWithTone());
}

}  // namespace TB::QL::Lesson::Practise
