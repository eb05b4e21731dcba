/*
 * Drives the teaching board on simulated time and checks heights, page positions and callbacks
 * shortly before and after each expected arrival. The fixture joins a board that travels between
 * heights 11 and 0, a page set that travels with it, and a holder that connects the two through
 * the shared utils. Some tests move the board directly; others come in through the holder, by
 * swapping pages or by running board steps. The last one checks which character a sound behaviour
 * keeps and needs no board movement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/lesson/activities/LessonTeachingBoardAssets.h"
#include "app/lesson/activities/PlayCharacterSoundBehavior.h"
#include "app/lesson/activities/TeachingBoardActivity.h"
#include "engine/core/Screen.h"

namespace TB::QL::Lesson {
namespace {

// The scene's board, hung at 11, with a page set of three pages that rides on it.
class TeachingBoardTest : public testing::KitTest {
protected:
    // The board has to be up at its hidden height before a test begins, because the expected times
    // are counted from there. It is never handed the page set itself: the holder, which receives
    // both the set and utils, is the link that lets a board move carry the pages.
    void SetUp() override {
        KitTest::SetUp();
        auto* go = engine::GameObject::Create("TeachingBoard");
        board = go->AddComponent<LessonTeachingBoard>();
        board->board = engine::GameObject::Create("Board", go->transform())->transform();
        board->MoveBoard(LessonTeachingBoard::HIDE_HEIGHT, false);
        utils->teachingBoard = board;
        holder = engine::GameObject::Create("Holder")->AddComponent<LessonUtilsHolder>();
        auto* set = engine::GameObject::Create("Pages");
        pages = set->AddComponent<LessonTeachingBoardAssets>();
        for (int i = 0; i < 3; ++i)
            pages->boardPages.push_back(engine::GameObject::Create("Page" + std::to_string(i), set->transform()));
        holder->teachingBoardAssets = pages;
        holder->SetUtils(utils);
    }

    // Local to the page set, so a page's slide is measured apart from the set's own ride with the
    // board.
    float PageY(int i) const { return pages->boardPages[static_cast<size_t>(i)]->transform()->localPosition().y; }
    bool PageOn(int i) const { return pages->boardPages[static_cast<size_t>(i)]->activeSelf(); }

    LessonTeachingBoard* board = nullptr;
    LessonUtilsHolder* holder = nullptr;
    LessonTeachingBoardAssets* pages = nullptr;
};

TEST_F(TeachingBoardTest, ShowingFromElevenTakesElevenThirteenthsOfASecondAndHidingFromZeroHalfOne) {
    // Distances and times: 11 units at 13 units per second take about 0.846 s, so the show is
    // still running at 0.8 s and over at 0.9 s. Hiding covers the same 11 units in 0.5 s,
    // bracketed by 0.45 and 0.55 s.
    int shown = 0, hidden = 0;
    board->Show([&] { ++shown; }, true);
    EXPECT_TRUE(board->IsBoardShown()) << "the state changes at once";
    EXPECT_EQ(Count("QL_SFX_BoardMoveDown"), 1);
    // The board counts as shown from the first call on, so this one calls back immediately
    // although the board is still moving. The first callback stays pending until arrival, which is
    // why the count reaches 2 only then.
    board->Show([&] { ++shown; }, true);
    EXPECT_EQ(shown, 1) << "a second show only calls back";
    RunFor(0.8f);
    EXPECT_EQ(shown, 1);
    RunFor(0.1f);
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(board->GetCurrentHeight(), 0.0f);
    EXPECT_FLOAT_EQ(pages->transform()->localPosition().y, 0.0f) << "the pages came down with it";

    board->Hide([&] { ++hidden; });
    EXPECT_EQ(Count("QL_SFX_BoardMoveUp"), 1);
    RunFor(0.45f);
    EXPECT_EQ(hidden, 0);
    EXPECT_LT(board->GetCurrentHeight(), 11.0f);
    RunFor(0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(board->GetCurrentHeight(), 11.0f);
    EXPECT_FLOAT_EQ(pages->transform()->localPosition().y, 11.0f);
}

TEST_F(TeachingBoardTest, WithoutAssetsThePagesStayWhereTheyAreAndANewMoveCompletesTheRunningOne) {
    int shown = 0;
    board->Show([&] { ++shown; }, false);
    RunFor(0.3f);
    // Interrupts the show at 0.3 s of its 0.846 s. The running move jumps to its end first, so its
    // callback is not lost and the hide starts from 0 rather than from halfway.
    board->Hide({});
    EXPECT_EQ(shown, 1) << "the running show completed, its callback ran";
    EXPECT_FLOAT_EQ(board->GetCurrentHeight(), 0.0f);
    EXPECT_FLOAT_EQ(pages->transform()->localPosition().y, 11.0f) << "the show moved only the board";
    RunFor(0.25f);
    // The pages still stood at 11 when the hide began, so being lower now means they took over the
    // moving board's height instead of keeping their own.
    EXPECT_LT(pages->transform()->localPosition().y, 11.0f) << "the hide takes the pages along";
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(pages->transform()->localPosition().y, 11.0f);
}

TEST_F(TeachingBoardTest, PagesSlideInFromAboveAndTheLastOneLeavesBeforeTheCallback) {
    pages->Reset();
    EXPECT_TRUE(PageOn(0));
    EXPECT_FALSE(PageOn(1));
    int called = 0;
    // The incoming page is switched on and placed at 11 within this call; the outgoing one stays
    // on during the slide and is switched off once it has reached -11.
    holder->SwapTeachingBoardAssetsToNextPage(false, false, [&] { ++called; });
    EXPECT_TRUE(PageOn(1));
    EXPECT_FLOAT_EQ(PageY(1), 11.0f);
    RunFor(0.45f);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(PageY(1), 0.0f);
    EXPECT_FLOAT_EQ(PageY(0), -11.0f);
    EXPECT_FALSE(PageOn(0));

    holder->SwapTeachingBoardAssetsToNextPage(false, false, [&] { ++called; });
    RunFor(0.45f);
    EXPECT_EQ(pages->CurrentPageIndex(), 2);
    // The index changes to -1 immediately, but the callback waits for page 2 to slide out: still 2
    // calls after 0.3 s, 3 after 0.45 s.
    holder->SwapTeachingBoardAssetsToNextPage(false, false, [&] { ++called; });
    EXPECT_EQ(pages->CurrentPageIndex(), -1) << "past the last page is no page";
    RunFor(0.3f);
    EXPECT_EQ(called, 2);
    RunFor(0.15f);
    EXPECT_EQ(called, 3) << "when page 2 has left";
    EXPECT_FALSE(PageOn(2));
}

TEST_F(TeachingBoardTest, ASectorMascotOnScreenVanishesWhileTheBoardIsShown) {
    engine::Screen::SetResolution(1600, 1000);
    auto* mascot = engine::GameObject::Create("Tobrik")->AddComponent<LessonTobrik>();
    utils->TobriksInLessonSector = {mascot};
    board->Show({}, true);
    // Stops halfway through the 0.2 s delay, so the mascot must still be active here; the next run
    // passes it at 0.25 s.
    RunFor(0.1f);
    EXPECT_TRUE(mascot->gameObject()->activeSelf());
    RunFor(0.15f);
    EXPECT_FALSE(mascot->gameObject()->activeSelf()) << "0.2 s after the smoke";
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(board->GetCurrentHeight(), 0.0f);
    board->Hide({});
    EXPECT_TRUE(mascot->gameObject()->activeSelf());

    // The limit across is 8 + 2.2 = 10.2, so 10.1 is inside and 10.3 outside. The vertical limit
    // is 5 + 3.2 = 8.2, compared with y + 3.2: -11.5 gives -8.3, just outside, and 4.9 gives 8.1,
    // just inside.
    struct Case {
        engine::Vector3 at;
        bool onScreen;
    };
    // 16:10 → half width 8, plus the mascot's 2.2; height 5 plus its 3.2 around y + 3.2.
    for (const Case c : {Case{{10.1f, 0, 0}, true}, Case{{10.3f, 0, 0}, false}, Case{{0, -11.5f, 0}, false},
                         Case{{0, 4.9f, 0}, true}, Case{{30, 0, 0}, false}})
        EXPECT_EQ(LessonTeachingBoard::IsTobrikInScreen(c.at), c.onScreen) << c.at.x << "," << c.at.y;
}

TEST_F(TeachingBoardTest, BoardStepsFinishWhenTheirMoveHasArrived) {
    // Builds a ready step: swap type, page and holder are set before InitializeActivity, and the
    // object's name is what the journal later shows.
    auto step = [this](const std::string& name, TeachingBoardActivity::SwapType type, int page = -1) {
        auto* activity = engine::GameObject::Create(name)->AddComponent<TeachingBoardActivity>();
        activity->swapType = type;
        activity->pageIndexToShow = page;
        activity->SetUtils(holder);
        activity->InitializeActivity();
        return activity;
    };
    auto* quit = step("Quit", TeachingBoardActivity::SwapType::ShowBoard);
    quit->SetForceQuit(true);
    quit->StartActivity({});
    EXPECT_EQ(journal, std::vector<std::string>{"finish Quit"}) << "a forced quit finishes at once";
    EXPECT_FALSE(board->IsBoardShown());

    step("Show", TeachingBoardActivity::SwapType::ShowBoard)->StartActivity({});
    // The board needs 0.846 s and the step another 0.3 s, about 1.146 s together. At 0.8 s the
    // journal therefore still holds just the quit entry, and at 1.2 s the finish is there.
    RunFor(0.8f);
    EXPECT_EQ(journal.size(), 1u);
    RunFor(0.4f);
    EXPECT_EQ(journal.back(), "finish Show") << "0.3 s after the board arrived";

    pages->Reset();
    // With three pages the valid indices are 0 to 2, so 7 takes the same path as leaving the last
    // page, and the step finishes once that page's slide is over.
    step("Away", TeachingBoardActivity::SwapType::ToPage, 7)->StartActivity({});
    EXPECT_EQ(pages->CurrentPageIndex(), -1) << "out of range is hiding the page";
    RunFor(0.45f);
    EXPECT_EQ(journal.back(), "finish Away");
}

TEST_F(TeachingBoardTest, ACharacterSetInTheContentWinsOverTheSectorsUntilForced) {
    auto* speak = engine::GameObject::Create("Speak")->AddComponent<PlayCharacterSoundBehavior>();
    speak->Setup(3);
    EXPECT_EQ(speak->overrideCharacterID, 3) << "none of its own: it takes the sector's";
    // The 3 taken over from the first Setup now counts as the behaviour's own, so a later Setup
    // leaves it alone; ForceSetup replaces it regardless.
    speak->Setup(5);
    EXPECT_EQ(speak->overrideCharacterID, 3);
    speak->ForceSetup(5);
    EXPECT_EQ(speak->overrideCharacterID, 5);
    bool finished = false;
    speak->StartInteract([&](Core::FinishListener*) { finished = true; });
    EXPECT_TRUE(finished) << "it goes on without waiting for the sound (no dictionary here: none plays)";
}

}  // namespace
}  // namespace TB::QL::Lesson
