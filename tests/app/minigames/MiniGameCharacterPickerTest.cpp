#include "app/minigames/MiniGameCharacterPicker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "../hub/LibraryFixture.h"

namespace TB::QL {
namespace {

using Picker = MiniGameCharacterPicker;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MiniGameCharacterPickerTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        std::vector<Character> characters;
        for (int id = 1; id <= 20; ++id) characters.push_back(Make(id, "字", "zi-4"));
        for (int id = 10001; id <= 10005; ++id) characters.push_back(Make(id, "词", "ci-2"));
        WriteDictionary(characters);
    }
};

// Important marks win over everything; then the ten newest normal and three newest comprehensive
// characters are recent; the rest go to warning below 500 and to normal from 500.
TEST_F(MiniGameCharacterPickerTest, ThePoolsSortTheChildsCharacters) {
    std::map<int, int> records;
    for (int id = 1; id <= 14; ++id) records[id] = 600;
    records[2] = 499;
    records[3] = 500;
    records[20] = 0;  // not learnt
    for (int id = 10001; id <= 10005; ++id) records[id] = 300;
    SetChild(records, {14, 20});
    Picker picker;
    EXPECT_THAT(picker.Pool(Picker::Important).OriginalCharacters(), ElementsAre(14, 20));
    EXPECT_THAT(picker.Pool(Picker::RecentLearned).OriginalCharacters(),
                ElementsAre(13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 10005, 10004, 10003));
    EXPECT_THAT(picker.Pool(Picker::Warning).OriginalCharacters(), ElementsAre(2, 10002, 10001));
    EXPECT_THAT(picker.Pool(Picker::Normal).OriginalCharacters(), ElementsAre(3, 1));
}

TEST_F(MiniGameCharacterPickerTest, AFewNormalCharactersAreAllRecent) {
    SetChild({{1, 300}, {2, 800}, {3, 500}});
    Picker picker;
    EXPECT_THAT(picker.Pool(Picker::RecentLearned).OriginalCharacters(), ElementsAre(3, 2, 1));
    EXPECT_THAT(picker.Pool(Picker::Warning).OriginalCharacters(), IsEmpty());
    EXPECT_THAT(picker.Pool(Picker::Normal).OriginalCharacters(), IsEmpty());
}

TEST_F(MiniGameCharacterPickerTest, RuleWeights) {
    SetChild({{1, 699}, {2, 700}, {3, 499}, {4, 100}});
    Picker picker;
    const auto& important = picker.Pool(Picker::Important).Rule();
    const auto& recent = picker.Pool(Picker::RecentLearned).Rule();
    const auto& warning = picker.Pool(Picker::Warning).Rule();
    const auto& normal = picker.Pool(Picker::Normal).Rule();
    struct Case {
        const char* what;
        float got, expected;
    };
    const Case cases[] = {
        {"important pool of 3", important.PoolWeight(3, 0), 0.4f + 0.1f * 3},
        {"important character", important.CharacterWeight(1), 1.0f},
        {"recent pool", recent.PoolWeight(5, 2), 1.0f},
        {"recent at 699", recent.CharacterWeight(1), 100.0f / 699.0f},
        {"recent at 700", recent.CharacterWeight(2), 10.0f / 700.0f},
        {"warning pool", warning.PoolWeight(5, 2), 1.0f},
        {"warning at 499", warning.CharacterWeight(3), 10.0f - 4.99f},
        {"warning at 100", warning.CharacterWeight(4), 9.0f},
        {"normal pool, round 0", normal.PoolWeight(5, 0), 0.0f},
        {"normal pool, round 3", normal.PoolWeight(5, 3), 3.0f},
        {"normal at 700", normal.CharacterWeight(2), 10.0f / 700.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

TEST_F(MiniGameCharacterPickerTest, WeightedIndexNeverPicksAZeroWeightAndFallsBackToZero) {
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Picker::GetIndexWithWeight({0.0f, 2.0f, 0.0f}), 1);
    EXPECT_EQ(Picker::GetIndexWithWeight({0.0f, 0.0f}), 0);
    EXPECT_EQ(Picker::GetIndexWithWeight({}), 0);
}

// 11 learnt normal characters from 500: ten are recent, one is normal and weighs 0 in round 0.
TEST_F(MiniGameCharacterPickerTest, RoundZeroNeverDrawsTheNormalPoolAndARoundHoldsDistinctCharacters) {
    std::map<int, int> records;
    for (int id = 1; id <= 11; ++id) records[id] = 600;
    SetChild(records);
    Picker picker;
    EXPECT_EQ(picker.DrawableSize(0), 10);
    EXPECT_EQ(picker.DrawableSize(1), 11);
    const auto ids = picker.PickIds(9, 0);
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 9u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0);  // id 1 is the normal one
}

// Once the round's pools are used up while the normal pool still holds characters, every pool
// weight of round 0 is 0: the draw comes back empty, and the round must still end.
TEST_F(MiniGameCharacterPickerTest, DrawsFromUsedUpPoolsEndInsteadOfHanging) {
    std::map<int, int> records;
    for (int id = 1; id <= 11; ++id) records[id] = 600;
    SetChild(records);
    Picker picker;
    picker.PickIds(9, 0);
    const auto ids = picker.PickIds(5, 0);
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 5u);

    SetChild({});
    Picker empty;
    EXPECT_THAT(empty.PickIds(5, 0), IsEmpty());
    EXPECT_THAT(empty.Pick(3, 2), IsEmpty());
}

// Asking for at least every drawable character gives every character once, then draws, and
// never more than the round's operations.
TEST_F(MiniGameCharacterPickerTest, ARoundOfAtLeastEveryCharacterGetsEachOnceThenDraws) {
    SetChild({{1, 600}, {2, 600}, {3, 200}}, {3});
    Picker picker;
    const auto ids = picker.PickIds(5, 1);
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_THAT(std::vector<int>(ids.begin(), ids.begin() + 3), ElementsAre(3, 2, 1));
    SetChild({{1, 600}, {2, 600}, {3, 600}});
    Picker few;
    EXPECT_EQ(few.PickIds(2, 0).size(), 2u);
}

}  // namespace
}  // namespace TB::QL
