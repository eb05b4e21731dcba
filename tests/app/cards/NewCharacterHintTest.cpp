/*
 * Follows the hint shown for newly learned characters from its opening to its end on the engine
 * clock. SetUp supplies a dictionary of three characters and a catalogue that places them in
 * chapters, from which the cards' badge pictures follow. Show creates the hint, and Instance gives
 * access to it until it closes by time or by its button, after which it is null. The tests run in
 * small steps whose sums fall just before or after each expected moment.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "app/cards/NewCharacterLearnedHint.h"
#include "app/data/LearningDataFixture.h"
#include "app/data/LessonConfigsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::Cards {
namespace {

using Hint = NewCharacterLearnedHintController;

// 一 (1) and 二 (2) taught in a lesson of chapter 7, 三 (3) in one of chapter 2.
class NewCharacterHintTest : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        WriteDictionary({Make(1, "一", "yi1"), Make(2, "二", "er4"), Make(3, "三", "san1")});
        LessonConfigsContainer catalogue;
        // Chapters 7 and 2 differ from the lesson ids 1 and 2, so a badge picked by lesson instead
        // of by chapter would be noticed.
        catalogue.lessonConfigs.emplace_back(1, LessonInfo{LessonType::Lesson, 1, {1, 2}, ""}, std::vector<LessonConfigsAction>{}, 7,
                                             std::vector<LessonConfigsTask>{}, 0);
        catalogue.lessonConfigs.emplace_back(2, LessonInfo{LessonType::Lesson, 2, {3}, ""}, std::vector<LessonConfigsAction>{}, 2,
                                             std::vector<LessonConfigsTask>{}, 0);
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameConfigs.json", R"({"Datas":[]})");
    }

    static std::vector<Character> Characters(std::vector<int> ids) {
        std::vector<Character> characters;
        for (int id : ids) characters.push_back(*C(id));
        return characters;
    }
    // Counts the star objects switched on, whatever their position on the card.
    static int StarsShown(const NewCharacterCard& card) {
        return static_cast<int>(std::count_if(card.stars.begin(), card.stars.end(), [](auto* star) { return star->activeSelf(); }));
    }
};

TEST_F(NewCharacterHintTest, EveryCardsStarsComeTogetherOneATenthApartAndTheHintEndsAfterItsTime) {
    Hint::Show(Characters({1, 2, 3}));
    auto* hint = Hint::Instance();
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->_newCharacterCards.size(), 3u);
    EXPECT_EQ(hint->_newCharacterCards[0]->badgePicture, "Lesson/Badges/UI_Icon_Badge7");
    EXPECT_EQ(hint->_newCharacterCards[2]->badgePicture, "Lesson/Badges/UI_Icon_Badge2");
    // The cards begin at 1 + 0.25 + 1 s.
    RunFor(2.30f);
    // With the cards starting at 2.25 s, the checks at 2.30, 2.40 and 2.50 s see one, two and
    // three stars. Looping over all the cards shows that they run side by side and not one after
    // another.
    for (auto* card : hint->_newCharacterCards) EXPECT_EQ(StarsShown(*card), 1);
    RunFor(0.10f);
    for (auto* card : hint->_newCharacterCards) EXPECT_EQ(StarsShown(*card), 2);
    RunFor(0.10f);
    for (auto* card : hint->_newCharacterCards) EXPECT_EQ(StarsShown(*card), 3);
    EXPECT_FALSE(hint->_newCharacterCards[0]->badge->activeSelf());
    // From 2.5 to 3.1 s, which takes in the badge's moment at about 2.45 + 0.5 = 2.95 s.
    RunFor(0.6f);
    EXPECT_TRUE(hint->_newCharacterCards[0]->badge->activeSelf()) << "half a second after the last star";
    RunFor(3.1f);
    EXPECT_EQ(Hint::Instance(), hint) << "6.2 s in";
    // At 6.35 s the hint must be gone, which places its end between 6.2 and 6.35 s.
    RunFor(0.15f);
    EXPECT_EQ(Hint::Instance(), nullptr);
}

TEST_F(NewCharacterHintTest, TheCloseButtonEndsTheHintAtOnceAndAnEmptyListKeepsTheTiming) {
    Hint::Show(Characters({1}));
    RunFor(0.5f);
    Hint::Instance()->_closeButton->onClick().Invoke();
    // One frame is enough for the closed hint to disappear.
    Step();
    EXPECT_EQ(Hint::Instance(), nullptr);
    // Runs past the time the hint would have lasted, so that a timed step still pending after the
    // early close would come due and could log an error.
    RunFor(7.0f);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "")) << log().Dump();

    Hint::Show({});
    ASSERT_NE(Hint::Instance(), nullptr);
    EXPECT_TRUE(Hint::Instance()->_newCharacterCards.empty());
    // The same two limits as with three cards: the length does not depend on how many are shown.
    RunFor(6.2f);
    EXPECT_NE(Hint::Instance(), nullptr);
    RunFor(0.15f);
    EXPECT_EQ(Hint::Instance(), nullptr);
}

}  // namespace
}  // namespace TB::QL::Cards
