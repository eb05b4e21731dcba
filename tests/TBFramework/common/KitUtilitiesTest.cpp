/*
 * Checks the helpers for random integers, number lists, spline points, unique ids and random draws
 * from a list. Expected values are worked out by hand where the result is fixed, and counted over
 * many calls where it is random. The fixture adds nothing to EngineTest, so each test builds what
 * it needs and hands nothing on to the next.
 */
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TBFramework/common/GUIDGenerator.h"
#include "TBFramework/common/Mathf2.h"
#include "TBFramework/common/RandomList.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using TBCommon::Mathf2;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class KitUtilitiesTest : public engine::testing::EngineTest {};

TEST_F(KitUtilitiesTest, BetterRandomIntRoundsHalvesToEvenSoTheEndsComeUpHalfAsOften) {
    struct Case {
        int min, max;
        float r;
        int expected;
    };
    // r is a position out of 1000 between min and max, rounded to the nearest integer. In 0..4,
    // r=125 lands on 0.5 and goes down to 0, while 375 lands on 1.5 and goes up to 2.
    for (const auto& c : std::vector<Case>{{0, 1, 499.0f, 0}, {0, 1, 500.0f, 0}, {0, 1, 501.0f, 1}, {0, 1, 1000.0f, 1},
                                           {0, 4, 0.0f, 0}, {0, 4, 125.0f, 0}, {0, 4, 375.0f, 2}, {2, 6, 1000.0f, 6}}) {
        EXPECT_EQ(Mathf2::BetterRandomIntAt(c.min, c.max, c.r), c.expected) << c.min << ".." << c.max << " r=" << c.r;
    }
    // The range 0..4 has four steps, so 20000 draws give about 5000 to a middle value and 2500 to
    // an end. The tolerances leave room for chance.
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<size_t>(Mathf2::BetterRandomInt(0, 4))];
    EXPECT_NEAR(counts[0], 2500, 300);  // an end: half a step of r
    EXPECT_NEAR(counts[2], 5000, 400);  // a middle value: a whole step
}

TEST_F(KitUtilitiesTest, NumberListsAndSplinePoints) {
    EXPECT_THAT(Mathf2::createNumberList(3), ElementsAre(0, 1, 2));
    EXPECT_TRUE(Mathf2::createNumberList(0).empty());
    EXPECT_TRUE(Mathf2::createNumberList(-2).empty());
    const engine::Vector2 p0{0, 0}, p1{1, 2}, p2{3, 5}, p3{4, 4};
    // The curve runs from p1 at t=0 to p2 at t=1; p0 and p3 are not touched.
    const auto start = Mathf2::GetSplinePoint(p0, p1, p2, p3, 0.0f);
    const auto end = Mathf2::GetSplinePoint(p0, p1, p2, p3, 1.0f);
    EXPECT_FLOAT_EQ(start.x, 1.0f);
    EXPECT_FLOAT_EQ(start.y, 2.0f);
    EXPECT_FLOAT_EQ(end.x, 3.0f);
    EXPECT_FLOAT_EQ(end.y, 5.0f);
    EXPECT_TRUE(Mathf2::Between(2.0f, 2.0f, 3.0f));
    EXPECT_FALSE(Mathf2::Between(3.5f, 2.0f, 3.0f));
}

TEST_F(KitUtilitiesTest, UniqueIdsMadeWithinOneClockTickDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 2000; ++i) ids.insert(TBCommon::GUIDGenerator::GetUniqueID());
    EXPECT_EQ(ids.size(), 2000u);
    const std::string id = *ids.begin();
    ASSERT_EQ(std::count(id.begin(), id.end(), '-'), 2) << id;
    for (char c : id) EXPECT_TRUE(c == '-' || std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
    // Reading two characters shows that the middle part is exactly 0, not just a number that
    // begins with 0.
    EXPECT_EQ(id.substr(id.find('-') + 1, 2), "0-") << "the game clock starts at 0: " << id;
}

TEST_F(KitUtilitiesTest, RandomListGivesEveryItemOnceBeforeAnyRepeats) {
    TBCommon::RandomList<int> list({1, 2, 3});
    for (int round = 0; round < 3; ++round) {
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(list.GetAny());
        EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3)) << "round " << round;
        // The refill belongs to the draw that empties the list, so the length never reads 0 here.
        EXPECT_EQ(list.RemainLength(), 3) << "refilled after the last draw";
    }
    const int first = list.GetAny();
    list.RemoveFromRemaining(first);  // already drawn: nothing changes
    EXPECT_EQ(list.RemainLength(), 2);
    list.AddToRemaining(first);
    EXPECT_EQ(list.RemainLength(), 3);
    EXPECT_THAT(list.GetSource(), ElementsAre(1, 2, 3));

    // With nothing to draw, GetAny gives 0 for an int list instead of failing.
    TBCommon::SoundInternal::RandomList<int> empty({});
    EXPECT_EQ(empty.GetAny(), 0);
}

}  // namespace
