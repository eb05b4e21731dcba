/*
 * Plays the energy star boards on a two-lesson catalogue and checks when a board appears, which
 * characters it celebrates and that the waiting lesson is always released. The controller returns
 * a routine; Run starts it on a host object, and it either ends at once because no board is due or
 * stays suspended until the board has finished. What is due depends on the current lesson id and
 * on LastMarkedCharacterId, which a finished board may clear. A second board, the page counter of
 * the book task, is toggled directly without a routine.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "../data/ProgressFixture.h"
#include "app/shell/LearningTask/CrystalController.h"
#include "app/shell/LearningTask/EnergyStarTemplates.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarCharacterCard.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/data/StorageLessonTaskData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using namespace LearningTask;
using DataManagement::LessonData;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing of its own; it is only there as a component on which the tests can start
// coroutines.
class RoutineHost : public engine::Behaviour {};

// Lesson 1 [休 亻 自 己 吧] (MainLesson, GradeReading) and lesson 2, a lesson-advance lesson
// [人 口]; 休 carries the radical 亻, 自 and 己 are twins, 己's progress goes to 吧.
class EnergyStarBoardTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        LessonConfigsContainer catalogue;
        // The two tasks matter to the page counter test, where the reading task opens only after
        // the main lesson is done. The character list is also the set of cards on this lesson's
        // board.
        catalogue.lessonConfigs.emplace_back(1, LessonInfo{LessonType::Lesson, 1, {4, 20001, 1, 2, 3}, ""},
                                             std::vector<LessonConfigsAction>{}, 1,
                                             std::vector<LessonConfigsTask>{{TaskType::MainLesson, ""}, {TaskType::GradeReading, ""}}, 0);
        catalogue.lessonConfigs.emplace_back(2, LessonInfo{LessonType::LessonAdvance, 2, {5, 20002}, ""},
                                             std::vector<LessonConfigsAction>{}, 1, std::vector<LessonConfigsTask>{}, 0);
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 2, 1, 1}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        // Takes the character by value and returns the changed copy, so it can be used inside the
        // dictionary's list.
        auto radicalOf = [](Character c, const std::string& radical) {
            c.Radical = radical;
            return c;
        };
        // Ids 1 to 5 are characters and 20001 and 20002 are radicals. The tests mark and look up
        // both kinds by these ids.
        WriteDictionary({Make(1, "自", "zi-4"), Make(2, "己", "ji-3"), Make(3, "吧", "ba-1"),
                         radicalOf(Make(4, "休", "xi-1u"), "亻"), Make(5, "人", "re-2n"), Make(20001, "亻", "re-2n"),
                         Make(20002, "口", "ko-3u")});
        child = NewChild();
        child->Lesson->UpdateLessonState(2, LessonData::Type::Unlock, true);
        EnergyStarTemplates::Register();
        host = engine::GameObject::Create("Lesson")->AddComponent<RoutineHost>();
    }

    EnergyStarUIController& Controller() { return EnergyStarUIController::Instance(); }
    void Learn(int id) { child->Character->SetCharacterToLearned(id); }
    // Returns true when the routine ended without waiting, which here means that no board was
    // shown. After false, done turns true later, so tests pass it to RunUntil. The flag is shared:
    // finish one routine before starting the next.
    bool Run(engine::Routine routine) {
        done = false;
        host->StartCoroutine(Wrap(std::move(routine)));
        return done;
    }
    // The routine is taken by value so that it lives in this coroutine's frame for as long as it
    // is awaited.
    engine::Routine Wrap(engine::Routine routine) {
        co_await routine;
        done = true;
    }
    // Gives the cards in display order, with + for a done card and - for a grey one, as in 休+ or
    // 自-. Call it only while a lesson board is up, since the board is used without a null check.
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        for (const auto& card : EnergyStarUIController::Instance().LessonBoard()->Cards())
            cards.push_back(card->CharacterName() + (card->IsDone() ? "+" : "-"));
        return cards;
    }
    static LessonFlowData Flow(LessonType type = LessonType::Lesson) {
        LessonFlowData flow;
        flow.LessonId = 1;
        flow.LessonType = type;
        // Three sectors: 休 with its radical, the twins 自 and 己, then 吧. Each list is copied into
        // the loop variable, so moving from it is allowed.
        for (std::vector<int32_t> characters : {std::vector<int32_t>{4, 20001}, {1, 2}, {3}})
            flow.SectorDataList.emplace_back().CharacterArray = std::move(characters);
        return flow;
    }

    std::shared_ptr<DataManagement::StorageData> child;
    RoutineHost* host = nullptr;
    bool done = false;
};

TEST_F(EnergyStarBoardTest, TheBoardBeforeASectorFliesACrystalOntoEachMarkedCardInTurnAndClearsTheMark) {
    Learn(4);
    Learn(1);
    Learn(2);
    // 自 belongs to the sector at index 1, just before the sector 2 that is about to start, so a
    // board is due for it and its twin 己.
    Controller().LastMarkedCharacterId = 1;
    EXPECT_FALSE(Run(Controller().TryToShowLessonEnergyStarBoard(Flow(), 2, false)));
    auto* board = Controller().LessonBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(LessonEnergyStarBoard::IsPlayingPerformance);
    // Learnt first (亻 through 休), then the marked twins, then the rest; marked ones still grey.
    EXPECT_THAT(Cards(), ElementsAre("休+", "亻+", "自-", "己-", "吧-"));
    EXPECT_EQ(board->_mask->color().a, 0.0f);

    // Within this half second the mask fades in and the cards reach their display position; the
    // crystals are looked at only after a further half second.
    RunFor(0.5f);
    EXPECT_NEAR(board->_mask->color().a, LessonEnergyStarBoard::MaskAlpha, 1e-3f);
    EXPECT_NEAR(board->_cardParent->position().y, board->_cardsDisplayPosition->position().y, 1e-2f);

    // One crystal per mark; the second stays out of sight while the first one is out.
    RunFor(0.5f);
    auto crystals = board->GetComponentsInChildren<CrystalController>(true);
    ASSERT_EQ(crystals.size(), 2u);
    EXPECT_GT(crystals[0]->_crystalImage->localScale().x, 0.5f);
    EXPECT_EQ(crystals[1]->_crystalImage->localScale().x, 0.0f);

    // The first crystal lands (pop 0.2 s, stay 1 s, flight 0.6 s) before the second one flies.
    ASSERT_TRUE(RunUntil([&] { return Cards()[2] == "自+"; }, 3.0f));
    // Checked at the moment the first card turns, this proves that the crystals fly one after the
    // other and not together.
    EXPECT_EQ(Cards()[3], "己-");
    ASSERT_TRUE(RunUntil([&] { return Cards()[3] == "己+"; }, 3.0f));
    // The last card has turned but the board has not left yet, so the lesson must still be
    // waiting.
    EXPECT_FALSE(done);

    ASSERT_TRUE(RunUntil([&] { return done; }, 3.0f));
    EXPECT_FALSE(LessonEnergyStarBoard::IsPlayingPerformance);
    // Clearing the mark is what keeps the same character from being celebrated again; the ending
    // routine below relies on it.
    EXPECT_EQ(Controller().LastMarkedCharacterId, 0);
    EXPECT_EQ(engine::GameObject::Find("LessonEnergyStarBoard(Clone)"), nullptr);
    // The ending has nothing left to celebrate.
    EXPECT_TRUE(Run(Controller().TryToShowLessonEnergyStarBoard()));
}

TEST_F(EnergyStarBoardTest, EachRoutineShowsABoardOnlyWhenOneIsDueAndForTheRightCharacters) {
    struct Case {
        const char* name;
        int currentLesson;
        int lastMarked;
        std::function<engine::Routine(EnergyStarUIController&)> routine;
        std::vector<int> marks;  // empty: no board
        int lessonId = 0;
    };
    // Rows differ in the mark as much as in the routine called. In the marked elsewhere row 吧 (3)
    // belongs to sector 2 itself, not to the one before it, so nothing is shown. In the offset row
    // 己 (2) is marked but the board celebrates 吧 (3). A new radical needs no earlier mark, and the
    // same character 5 shows a board in lesson 2, an advance lesson, but not in lesson 1. The
    // lesson one row reports lesson 1 although lesson 2 is current.
    const std::vector<Case> cases = {
        {"sector: the first", 1, 1, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(Flow(), 0, true); }, {}},
        {"sector: a practice", 1, 1, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(Flow(LessonType::Practice), 2, false); }, {}},
        {"sector: marked elsewhere", 1, 3, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(Flow(), 2, false); }, {}},
        {"sector: an offset", 1, 2, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(Flow(), 2, false); }, {3}, 1},
        {"ending: the last", 1, 3, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(); }, {3}, 1},
        {"ending: not the last", 1, 1, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(); }, {}},
        {"character: the marked", 2, 5, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(5); }, {5}, 2},
        {"character: another", 2, 1, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(5); }, {}},
        {"character: a new radical", 2, 0, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(20002); }, {20002}, 2},
        {"character: a plain lesson", 1, 5, [](auto& c) { return c.TryToShowLessonEnergyStarBoard(5); }, {}},
        {"radical writing", 1, 0, [](auto& c) { return c.TryToShowLessonEnergyStarBoardInLessonAdvanceComprehensive(20002); }, {20002}, 1},
        {"radical writing: no radical", 1, 0, [](auto& c) { return c.TryToShowLessonEnergyStarBoardInLessonAdvanceComprehensive(5); }, {}},
        {"lesson one", 2, 5, [](auto& c) { return c.TryToShowLessonEnergyStarBoardOnLessonOneFinish(); }, {5}, 1},
        {"lesson one: another", 1, 4, [](auto& c) { return c.TryToShowLessonEnergyStarBoardOnLessonOneFinish(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values outlive a row, so each row sets them anew before its routine is started.
        RuntimeDataManager::SetCurrentLessonID(c.currentLesson);
        Controller().LastMarkedCharacterId = c.lastMarked;
        const bool endedAtOnce = Run(c.routine(Controller()));
        auto* board = Controller().LessonBoard();
        if (c.marks.empty()) {
            EXPECT_TRUE(endedAtOnce);
            EXPECT_EQ(board, nullptr);
            continue;
        }
        EXPECT_FALSE(endedAtOnce);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->Param().MarkCharacterArray, c.marks);
        EXPECT_EQ(board->Param().LessonId, c.lessonId);
        // The board has to finish before the next row starts, as the controller, the board and the
        // done flag are shared by all rows.
        ASSERT_TRUE(RunUntil([&] { return done; }, 10.0f));
        if (c.marks[0] == 20002) {
            // The first letter tells the character row, whose routine clears the mark, from the
            // radical writing row, whose routine leaves it as it was.
            EXPECT_EQ(Controller().LastMarkedCharacterId, c.name[0] == 'c' ? 0 : c.lastMarked);
        }
    }
}

TEST_F(EnergyStarBoardTest, ABoardWithoutACardToFlyToOrGoneWithItsSceneDoesNotHoldUpTheLesson) {
    // 人 is not among lesson 1's cards: its crystal is skipped and the board still ends.
    RuntimeDataManager::SetCurrentLessonID(1);
    Controller().LastMarkedCharacterId = 5;
    Run(Controller().TryToShowLessonEnergyStarBoardOnLessonOneFinish());
    ASSERT_TRUE(RunUntil([&] { return done; }, 5.0f));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "no card for character 5 of lesson 1"));

    // A board destroyed mid-performance releases the routine that waits for it.
    Controller().LastMarkedCharacterId = 3;
    Run(Controller().TryToShowLessonEnergyStarBoard());
    RunFor(0.5f);
    ASSERT_NE(Controller().LessonBoard(), nullptr);
    engine::Destroy(Controller().LessonBoard()->gameObject());
    // The half second allowed is much shorter than the rest of a performance: pop, stay and flight
    // of one crystal alone take 1.8 s. The routine can therefore only end because the destroyed
    // board released it.
    ASSERT_TRUE(RunUntil([&] { return done; }, 0.5f));
    // The flag is static and would stay set after its board is gone unless the destruction resets
    // it.
    EXPECT_FALSE(LessonEnergyStarBoard::IsPlayingPerformance);
}

TEST_F(EnergyStarBoardTest, ThePageCounterShowsOnlyWhileTheBookTaskIsOpenAndNeverGoesBack) {
    RuntimeDataManager::SetCurrentLessonID(1);
    Controller().TryToggleGradeReadEnergyStarBoard(true);
    auto* board = Controller().GradeReadBoard();
    ASSERT_NE(board, nullptr);
    // The first call creates the counter but keeps it hidden, because the main lesson is not done
    // and the book task is not open yet. After SetTaskDone the same call shows the same object.
    EXPECT_FALSE(board->gameObject()->activeSelf());
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    Controller().TryToggleGradeReadEnergyStarBoard(true);
    EXPECT_TRUE(board->gameObject()->activeSelf());

    Controller().InitializeGradeReadEnergyStarBoard(10);
    // A fresh counter starts at page 1 of 10, not at 0.
    EXPECT_EQ(board->GetCurrentEnergy(), 1);
    Controller().TryToSetNewEnergy(5);
    // A lower page than the one reached is ignored, as when a child leafs back: after 5 and then 3
    // the energy stays 5, and the bar shows 5 / 10 = 0.5.
    Controller().TryToSetNewEnergy(3);
    EXPECT_EQ(board->GetCurrentEnergy(), 5);
    EXPECT_NEAR(board->_progressBar->fillAmount(), 0.5f, 1e-5f);
    // Past the total the value is capped: 12 of 10 reads as 10 over 10 and the bar is exactly
    // full.
    board->SetNewEnergy(12);
    EXPECT_EQ(board->_progressText->text(), "10\n—\n10");
    EXPECT_EQ(board->_progressBar->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace TB::QL
