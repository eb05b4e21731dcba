/*
 * Stateless conversions from a proficiency, a chapter number or a character id to what a card
 * shows: its colour, its stars and its labels.
 */
#include "app/cards/CardRules.h"

#include "app/cards/CharacterNumberDictionary.h"
#include "app/data/CharactersData.h"

namespace TB::QL::Cards {

CardRules::CardType CardRules::GetCardType(int proficiency) {
    using Band = DataManagement::ProficiencyValue::Type;
    switch (DataManagement::ProficiencyValue::ProficiencyType(proficiency)) {
        case Band::UNLEARNED: return CardType::Grey;
        case Band::WARNING: return CardType::Red;
        case Band::LEARNED: return CardType::White;
        case Band::MASTERED: return CardType::Green;
    }
    return CardType::Grey;
}

// Works in hundreds: the first star fills up to 5, the second up to 7.5, the third up to 9. The
// ends 5 and 7.5 belong to the lower star, so 500 is one full star, while 600 gives x = 6, two
// stars and a fill of 0.4.
void CardRules::GetStarCount(int proficiency, int& stars, float& fill) {
    const float x = static_cast<float>(proficiency) / 100.0f;
    if (proficiency <= 0) {
        stars = 0;
        fill = 0.0f;
    } else if (x <= 5.0f) {
        stars = 1;
        fill = x / 5.0f;
    } else if (x <= 7.5f) {
        stars = 2;
        fill = (x - 5.0f) / 2.5f;
    } else if (x < 9.0f) {
        stars = 3;
        fill = (x - 7.5f) / 1.5f;
    } else {
        stars = 3;
        fill = 1.0f;
    }
}

std::string CardRules::GetChineseNumber(int digit) {
    static const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return digit >= 1 && digit <= 9 ? numerals[digit - 1] : "";
}

// Fits chapters 1 to 99: the tens digit is written from 20 up only, and a zero unit adds nothing
// because GetChineseNumber(0) is empty.
std::string CardRules::GetChapterText(int chapter) {
    std::string text = "第";
    if (chapter >= 10) {
        if (chapter >= 20) text += GetChineseNumber(chapter / 10);
        text += "十";
    }
    text += GetChineseNumber(chapter % 10);
    return text + "周";
}

std::string CardRules::GetCharacterNumberText(int characterId) {
    return "NO." + std::to_string(CharacterNumberDictionary::GetCharacterNumberById(characterId));
}

}  // namespace TB::QL::Cards
