/*
 * Switches the page's input and works out the card layout, the latter in static functions of their
 * arguments alone.
 */
#include "app/lesson/challenge/ReviewTimeMainPage.h"

#include <algorithm>

#include "app/lesson/challenge/ReviewTapObject.h"

namespace TB::QL::Lesson::Challenge {

void ReviewTimeMainPage::HandleInteract(bool enable) {
    for (const auto& card : tapObjects)
        if (card && card->tapChecker) card->tapChecker->ToggleEnable(enable);
    if (buttonGotoSelectQuestion) buttonGotoSelectQuestion->ToggleEnable(enable);
}

int ReviewTimeMainPage::LineCount(int characters, int k) {
    if (k < 1 || k > TotalLines(characters)) return 0;
    if (k < 3) return LineLength;
    return std::max(0, characters - 2 * LineLength);
}

int ReviewTimeMainPage::Rows(int characters) {
    // Twenty characters need 4 rows against 3 lines, so 4 wins; three characters still take 2.
    return std::max(TotalLines(characters), (characters + LineLength - 1) / LineLength);
}

engine::Vector3 ReviewTimeMainPage::CardPosition(float middleX, float midY, float spacing, int index, int rows, float offSet, float z) {
    const int row = index / LineLength + 1;
    const int column = index % LineLength;
    const float x = middleX - 2.0f * offSet + offSet * static_cast<float>(column);
    // With 4 rows, midY 0 and spacing 2, row 1 gets -(2 * (1 - 2.5)) = 3 and row 4 gets -3.
    const float y = -(midY + spacing * (static_cast<float>(row) - static_cast<float>(rows + 1) / 2.0f));
    return {x, y, z};
}

}  // namespace TB::QL::Lesson::Challenge
