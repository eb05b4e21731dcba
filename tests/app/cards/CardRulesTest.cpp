/*
 * Runs the card rules over tables of inputs placed mostly on and beside the band edges, so a
 * shifted limit fails with the offending number printed. The rules are static calls, tested here
 * without an engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cards/CardRules.h"

namespace TB::QL::Cards {
namespace {

TEST(CardRulesTest, ProficiencyGivesTheCardsColourBand) {
    using Type = CardRules::CardType;
    const std::vector<std::pair<int, Type>> cases = {{0, Type::Grey},    {1, Type::Red},     {399, Type::Red},
                                                     {400, Type::White}, {699, Type::White}, {700, Type::Green},
                                                     {900, Type::Green}};
    for (const auto& [proficiency, type] : cases) EXPECT_EQ(CardRules::GetCardType(proficiency), type) << proficiency;
}

TEST(CardRulesTest, StarsFillBandByBand) {
    struct Case {
        int proficiency;
        int stars;
        float fill;
    };
    // The fill starts again in each band as the share of that band covered: 100 of the first 500
    // gives 0.2, 501 is 1 of the next 250 or 0.004, and 899 is 149 of the last 150 or 0.9933.
    const std::vector<Case> cases = {
        {0, 0, 0.0f},    {100, 1, 0.2f},     {500, 1, 1.0f},     {501, 2, 0.004f}, {750, 2, 1.0f},
        {751, 3, 0.0067f}, {899, 3, 0.9933f}, {900, 3, 1.0f},
    };
    for (const auto& c : cases) {
        // Starting both outputs at -1, which no case expects, exposes a call that leaves one
        // unwritten.
        int stars = -1;
        float fill = -1.0f;
        CardRules::GetStarCount(c.proficiency, stars, fill);
        EXPECT_EQ(stars, c.stars) << c.proficiency;
        EXPECT_NEAR(fill, c.fill, 0.0005f) << c.proficiency;
    }
}

TEST(CardRulesTest, ChaptersReadAsWeeksInChineseNumerals) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "第一周"},  {3, "第三周"},    {9, "第九周"},    {10, "第十周"}, {11, "第十一周"},
        {19, "第十九周"}, {20, "第二十周"}, {26, "第二十六周"}, {0, "第周"},
    };
    for (const auto& [chapter, text] : cases) EXPECT_EQ(CardRules::GetChapterText(chapter), text) << chapter;
    EXPECT_EQ(CardRules::GetChineseNumber(10), "");
}

}  // namespace
}  // namespace TB::QL::Cards
