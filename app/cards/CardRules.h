#pragma once

#include <string>

namespace TB::QL::Cards {

// The rules by which a card shows the child's progress on its character.
class CardRules {
public:
    enum class CardType { Grey = 0, White = 1, Green = 2, Red = 3 };

    // The library card's colour by the proficiency band: not learned grey, warning (1-399) red,
    // learned (400-699) white, mastered (700 and above) green.
    static CardType GetCardType(int proficiency);
    // Stars (0 to 3) and the fill of the last one (0..1) for a proficiency of 0 or 100..900.
    static void GetStarCount(int proficiency, int& stars, float& fill);
    // 第…周: chapter 3 第三周, 10 第十周, 11 第十一周, 20 第二十周, 26 第二十六周.
    static std::string GetChapterText(int chapter);
    // 一 to 九; empty for anything else.
    static std::string GetChineseNumber(int digit);
    // "NO." and the card number (-1 for a character without one).
    static std::string GetCharacterNumberText(int characterId);
};

}  // namespace TB::QL::Cards
