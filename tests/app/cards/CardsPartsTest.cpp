/*
 * Checks how a character leads to its chapter and card numbers, and how a card number is read from
 * the number dictionary. SetUp writes a made-up lesson catalogue as a resource, and the helper's
 * chapter lookups are expected to follow it. The card ranges come from a separate chapter table,
 * so they do not change with the seven characters per chapter used here. The dictionary is written
 * only by the test that needs it, which leaves it absent for the last one.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "app/cards/CardsPartHelper.h"
#include "app/cards/CharacterNumberDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Cards {
namespace {

// A catalogue of 182 main lessons, lesson L teaching the one character L.
class CardsPartsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LessonConfigsContainer catalogue;
        // Integer division puts seven lessons in a chapter: lesson 7 gives 6 / 7 + 1 = 1, lesson 8
        // gives 2, and lesson 182 gives 25 + 1 = 26.
        for (int id = 1; id <= 182; ++id)
            catalogue.lessonConfigs.emplace_back(id, LessonInfo{LessonType::Lesson, id, {id}, "BGM_Lesson"},
                                                 std::vector<LessonConfigsAction>{}, (id - 1) / 7 + 1,
                                                 std::vector<LessonConfigsTask>{}, 0);
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameConfigs.json", R"({"Datas":[]})");
    }
};

TEST_F(CardsPartsTest, LessonsMapToChaptersAndTheirCardNumbers) {
    struct Case {
        int characterId;  // taught by the lesson of the same id
        int chapter;
        std::pair<int, int> cards;
    };
    // Mostly first and last characters of chapters. The ranges differ in size, 23 cards in chapter
    // 18 (392 to 414) but 22 in chapter 19 (415 to 436), so a range can't be had by multiplying
    // the chapter number.
    const std::vector<Case> cases = {
        {1, 1, {1, 23}},       {7, 1, {1, 23}},       {8, 2, {24, 46}},      {14, 2, {24, 46}},
        {15, 3, {47, 69}},     {70, 10, {208, 230}},  {71, 11, {231, 253}},  {126, 18, {392, 414}},
        {127, 19, {415, 436}}, {154, 22, {481, 502}}, {155, 23, {503, 525}}, {162, 24, {526, 547}},
        {182, 26, {570, 591}},
        // Taught by no lesson: chapter 1.
        {999, 1, {1, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characterId);
        EXPECT_EQ(CardsPartHelper::GetChapterByCharacterId(c.characterId), c.chapter);
        EXPECT_EQ(CardsPartHelper::GetCharacterRangeInChapterByCharacterId(c.characterId), c.cards);
    }
}

TEST_F(CardsPartsTest, AChaptersFirstCharacterComesFromTheCatalogueNotFromTwentyPerChapter) {
    // Seven one-character lessons to a chapter here: chapter 3 starts with character 15, not 41.
    EXPECT_EQ(CardsPartHelper::GetFirstCharacterIdOfChapter(1), 1);
    EXPECT_EQ(CardsPartHelper::GetFirstCharacterIdOfChapter(3), 15);
    // Twenty-five full chapters of seven come before it: 25 * 7 + 1 = 176. Chapter 27 has no
    // lesson and answers -1.
    EXPECT_EQ(CardsPartHelper::GetFirstCharacterIdOfChapter(26), 176);
    EXPECT_EQ(CardsPartHelper::GetFirstCharacterIdOfChapter(27), -1);
}

TEST_F(CardsPartsTest, TheChapterTableCoversTheCardsOfBothPartsWithoutGapOrOverlap) {
    // The card number the next chapter must start with. Chapter 1 ends at 23, so chapter 2 must
    // start at 24; a gap or an overlap breaks the equality, and so does a table not in ascending
    // order.
    int next = 1;
    for (const auto& [chapter, cards] : CardsPartHelper::ChapterCharacters()) {
        EXPECT_EQ(cards.first, next) << "chapter " << chapter;
        next = cards.second + 1;
        if (chapter == 10) EXPECT_EQ(cards.second, 230) << "part 1 ends at card 230";
    }
    // One past the last card, 591.
    EXPECT_EQ(next, 592);
    EXPECT_EQ(CardsPartHelper::ChapterCharacters().size(), 26u);
    EXPECT_EQ(CardsPartHelper().GetChapterRange(CardsPartHelper::CardsPart::Part1), std::make_pair(1, 10));
    // A value outside the enum gives the empty range 0 to 0.
    EXPECT_EQ(CardsPartHelper().GetChapterRange(static_cast<CardsPartHelper::CardsPart>(5)), std::make_pair(0, 0));
}

TEST_F(CardsPartsTest, CardNumbersComeFromTheFirstPairAndAnUnknownCharacterHasNone) {
    // Character 40 is listed twice, as number 1 and as number 9, to show that the earlier pair
    // wins.
    WriteResource("Configs/CharacterNumberDictionary.json",
                  R"({"CharacterNumberPairs":[{"Number":1,"CharacterId":40},{"Number":2,"CharacterId":41},)"
                  R"({"Number":9,"CharacterId":40}]})");
    EXPECT_EQ(CharacterNumberDictionary::GetCharacterNumberById(40), 1);
    EXPECT_EQ(CharacterNumberDictionary::GetCharacterNumberById(41), 2);
    EXPECT_EQ(CharacterNumberDictionary::GetCharacterNumberById(42), -1);
}

TEST_F(CardsPartsTest, AMissingNumberDictionaryIsAnErrorAndGivesNoNumbers) {
    // No dictionary was written in this test, so the lookup must report the missing resource and
    // still return the usual -1.
    EXPECT_EQ(CharacterNumberDictionary::GetCharacterNumberById(1), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Configs/CharacterNumberDictionary is missing")) << log().Dump();
}

}  // namespace
}  // namespace TB::QL::Cards
