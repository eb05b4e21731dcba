/*
 * Checks the static text and layout helpers of MiniPage on plain strings, without building a page.
 * The first test chains them: the marks are read from the raw text, and the resulting indices then
 * steer both the gaps and the card places of the displayed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson/activities/MiniPage.h"

namespace TB::QL::Lesson {
namespace {

TEST(MiniPageTest, MarkedOccurrencesStayTextAndTheOthersBecomeGapsWithCards) {
    struct Card {
        float column;
        float y;
        // Index in the displayed text, where a line break counts as one character.
        int appear;
    };
    struct Case {
        const char* what;
        std::string raw;
        std::vector<int> ignore;
        std::string shown;
        std::vector<Card> cards;
    };
    const float k = 2.0f;
    const std::string gap = "       ";
    // In "two lines" the ignored index 4 counts the written \n as two characters (我, a, \, n, then
    // the marked 我), while the last card's appear index 4 counts the break as one.
    const std::vector<Case> cases = {
        {"one line", "a我b@我c", {3}, "a" + gap + "b我c", {{1, 0, 1}}},
        {"two lines", "我a\\n@我我", {4}, gap + "a\n我" + gap, {{0, 0.4f, 0}, {1, -0.4f, 4}}},
        {"marks before and after", "@我我@我", {0, 2}, "我" + gap + "我", {{1, 0, 1}}},
        {"no character", "abc", {}, "abc", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ignore = MiniPage::SetIgnoreChar(c.raw);
        EXPECT_EQ(ignore, c.ignore);
        const std::string displayed = MiniPage::DisplayText(c.raw);
        EXPECT_EQ(MiniPage::CreateSpace(displayed, "我", ignore), c.shown);
        const auto places = MiniPage::LayoutCards(displayed, "我", ignore, k, 1.0f, 0.0f, 0.0f);
        ASSERT_EQ(places.size(), c.cards.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Column 1 with k = 2 gives (1 - 6.5) × 2 = -11.
            EXPECT_FLOAT_EQ(places[i].position.x, (c.cards[i].column - 6.5f) * k) << i;
            EXPECT_FLOAT_EQ(places[i].position.y, c.cards[i].y) << i;
            EXPECT_EQ(places[i].appearIndex, c.cards[i].appear) << i;
        }
    }
}

TEST(MiniPageTest, CardsOfALineSpreadByTheirOrderAndLightUpAfterTheirCharacterIsRead) {
    const auto places = MiniPage::LayoutCards("我我x\n我", "我", {}, 1.0f, 1.0f, 0.2f, 3.0f);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_FLOAT_EQ(places[0].position.x, -6.5f + 0.2f * 0.5f);
    // The second card adds 3 to the 0.5 of the first: -5.5 + 0.2 × 3.5 = -4.8.
    EXPECT_FLOAT_EQ(places[1].position.x, -5.5f + 0.2f * 3.5f) << "the second card of its line";
    EXPECT_FLOAT_EQ(places[2].position.x, -6.5f + 0.2f * 0.5f) << "the first of line 2";
    // 10 × 0.3 + 10 × 0.02 + 1.3 = 4.5.
    EXPECT_NEAR(MiniPage::RedCardDelay(10, 0.3f), 4.5f, 1e-5f);
    EXPECT_EQ(MiniPage::LightCardSlot(5), 2);
    EXPECT_EQ(MiniPage::LightCardSlot(0), 0);
    EXPECT_EQ(MiniPage::LightCardSlot(2), 1);
}

}  // namespace
}  // namespace TB::QL::Lesson
