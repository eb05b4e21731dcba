/*
 * Tests the review board in two ways. The layout tests call static functions that turn a number of
 * characters into lines, rows and card positions, with no scene behind them. The card tests build
 * a board with a main page, a character page and one card, all linked by pointers, and then tap:
 * the card opens the character page and locks the main page, and the back button undoes this after
 * a delay. The last test follows the card's tick and cross through its status values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/data/Character.h"
#include "app/lesson/challenge/ReviewCharacterPage.h"
#include "app/lesson/challenge/ReviewTapObject.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Challenge {
namespace {

using engine::Vector3;

// Lines of five around the middle anchor (x 0, y 1; two units between rows and columns): the
// Part's two lines below eleven characters and three from eleven, the third holding the rest,
// which for a chapter of twenty goes on in a fourth row instead of off the board's right edge.
TEST(ReviewTimeLayoutTest, CardLinesForFiveTenElevenAndTwentyCharacters) {
    struct Card {
        int index;
        float x, y;
    };
    struct Case {
        int characters;
        std::vector<int> lines;
        int rows;
        std::vector<Card> cards;
    };
    // A line count is what the line has room for, not what it holds: five characters still give
    // two lines of five. Lines and rows part ways at twenty, where the third line takes ten cards
    // and so fills rows three and four.
    const std::vector<Case> cases = {
        {5, {5, 5}, 2, {{0, -4, 0}, {4, 4, 0}}},
        {10, {5, 5}, 2, {{0, -4, 0}, {9, 4, -2}}},
        {11, {5, 5, 1}, 3, {{0, -4, 1}, {7, 0, -1}, {10, -4, -3}}},
        {20, {5, 5, 10}, 4, {{0, -4, 2}, {9, 4, 0}, {10, -4, -2}, {14, 4, -2}, {15, -4, -4}, {19, 4, -4}}},
    };
    for (const Case& c : cases) {
        std::vector<int> lines;
        for (int k = 1; k <= ReviewTimeMainPage::TotalLines(c.characters); ++k) lines.push_back(ReviewTimeMainPage::LineCount(c.characters, k));
        EXPECT_EQ(lines, c.lines) << c.characters;
        EXPECT_EQ(ReviewTimeMainPage::Rows(c.characters), c.rows) << c.characters;
        for (const Card& card : c.cards) {
            // Columns repeat every five cards, and the rows stay centred on y -1 however many
            // there are, so each added row lifts the top one by 1. Card 7 of eleven is in column 2
            // of row 1: x is 0, and y is 1 - 2 = -1.
            const Vector3 at = ReviewTimeMainPage::CardPosition(0.0f, 1.0f, 2.0f, card.index, c.rows, 2.0f, 0.5f);
            EXPECT_FLOAT_EQ(at.x, card.x) << c.characters << " card " << card.index;
            EXPECT_FLOAT_EQ(at.y, card.y) << c.characters << " card " << card.index;
            EXPECT_FLOAT_EQ(at.z, 0.5f);
        }
    }
}

// The arguments are the number of cards, the index and the x of the left slot. With the left slot
// at -3, three cards lie at -3, 0 and 3, one card takes the middle, and two lie half a slot out at
// -1.5 and 1.5.
TEST(ReviewTimeLayoutTest, WordCardsLieEitherSideOfTheMiddleSlotOrOnTheThreeSlots) {
    EXPECT_FLOAT_EQ(ReviewCharacterPage::WordCardX(1, 0, -3.0f), 0.0f);
    EXPECT_FLOAT_EQ(ReviewCharacterPage::WordCardX(2, 0, -3.0f), -1.5f);
    EXPECT_FLOAT_EQ(ReviewCharacterPage::WordCardX(2, 1, -3.0f), 1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ReviewCharacterPage::WordCardX(3, i, -3.0f), -3.0f + 3.0f * static_cast<float>(i));
}

// A card on its main page, and the character page it opens, with its way back.
class ReviewCardTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({{TBCommon::testing::Info("SFX_CL_Review_CardFlipping", {0.2f})}}));
        board = engine::GameObject::Create("Board")->AddComponent<ReviewTimeBoard>();
        main = engine::GameObject::Create("MainPage", board->transform())->AddComponent<ReviewTimeMainPage>();
        // The start button, the back button and the card lie well apart, so a tap at one position
        // reaches just the one meant.
        main->buttonGotoSelectQuestion = Tappable("Start", {0, -4, 0})->GetComponent<Core::TapChecker>();
        page = engine::GameObject::Create("CharacterPage", board->transform())->AddComponent<ReviewCharacterPage>();
        page->backButton = Tappable("Back", {-5, 3, 0})->GetComponent<Core::TapChecker>();
        page->displayBG = engine::GameObject::Create("DisplayBG", page->transform())->transform();
        // The background starts flat, with a y scale of 0. Opening the page has to stretch it to
        // 1, which is how the test sees that the opening is done.
        page->displayBG->SetLocalScale({1, 0, 1});
        board->mainPage = main;
        board->characterPage = page;
        // The page starts hidden, so finding it active later shows that the tap opened it.
        page->gameObject()->SetActive(false);
        auto* cardObject = Tappable("Card", {0, 0, 0});
        card = cardObject->AddComponent<ReviewTapObject>();
        for (const char* name : {"Tick", "Cross"}) {
            auto* visual = engine::GameObject::Create(name, cardObject->transform());
            auto* show = engine::GameObject::Create(std::string("Show") + name, cardObject->transform())->AddComponent<Core::ShowUIBehaviour>();
            show->uiVisuals = {visual->transform()};
            (std::string(name) == "Tick" ? card->showTick : card->showCross) = show;
        }
        Step();
        // The card starts as NotGrasp, yet its cross must stay hidden until SetStatus is called.
        card->Init(Character(8, "日", "日", "ri-4", 4, "日", {}, {}), page, board, main, {}, nullptr, nullptr, nullptr,
                   GraspStatus::NotGrasp);
        main->tapObjects = {card};
    }

    // Reads the switch on the card's own tap checker, which must be off while a page is open and
    // for a second after it closes.
    bool CardTakesTaps() const { return card->tapChecker->IsEnable(); }

    ReviewTimeBoard* board = nullptr;
    ReviewTimeMainPage* main = nullptr;
    ReviewCharacterPage* page = nullptr;
    ReviewTapObject* card = nullptr;
};

TEST_F(ReviewCardTest, ATappedCardOpensItsPageWithTheFlipSoundAndTheWayBackBringsTheCardsBackASecondLater) {
    Tap({0, 0, 0});
    EXPECT_EQ(Count("SFX_CL_Review_CardFlipping"), 1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_TRUE(board->PageOpen());
    EXPECT_FALSE(CardTakesTaps()) << "no card opens while the page is open";
    EXPECT_FALSE(main->buttonGotoSelectQuestion->IsEnable());
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(page->displayBG->localScale().y, 1.0f) << "the page has opened";

    Tap({-5, 3, 0});
    EXPECT_EQ(Count("SFX_CL_Review_CardFlipping"), 2) << "the way back flips too";
    EXPECT_FALSE(board->PageOpen());
    // The way back has two stages. By 0.6 s the page is hidden while the cards are still locked;
    // the next 0.5 s passes the one-second mark, and the card and the start button work again.
    RunFor(0.6f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(CardTakesTaps()) << "the cards wait a second";
    RunFor(0.5f);
    EXPECT_TRUE(CardTakesTaps());
    EXPECT_TRUE(main->buttonGotoSelectQuestion->IsEnable());
}

// The tick shows a grasped character, the cross one not grasped, neither one not reviewed; a
// card shows nothing until its status is shown.
TEST_F(ReviewCardTest, TheTickAndTheCrossFollowTheStatusOnceShown) {
    EXPECT_FALSE(card->TickShown());
    EXPECT_FALSE(card->CrossShown()) << "not before the flip pass";
    struct Case {
        GraspStatus status;
        bool tick, cross;
    };
    // NotGrasp comes first and last, so the cross must also return after Grasp and NotReview have
    // cleared it. Each call has to switch off the mark of the status before.
    for (const Case& c : {Case{GraspStatus::NotGrasp, false, true}, Case{GraspStatus::Grasp, true, false},
                          Case{GraspStatus::NotReview, false, false}, Case{GraspStatus::NotGrasp, false, true}}) {
        card->status = c.status;
        card->SetStatus();
        EXPECT_EQ(card->TickShown(), c.tick) << static_cast<int>(c.status);
        EXPECT_EQ(card->CrossShown(), c.cross) << static_cast<int>(c.status);
    }
    // The last case left the cross on, so this shows that HideSignal takes away a mark that is
    // really there.
    card->HideSignal();
    EXPECT_FALSE(card->CrossShown());
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
