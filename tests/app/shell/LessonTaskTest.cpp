/*
 * Checks the chain of tasks a lesson sets and the screens that present it. The child's progress
 * and finished lists, read against the lesson catalogue, make each task locked, open or finished;
 * marking a task adds to those lists, and completing the chain earns a reward. The first group of
 * tests works on this logic alone, while the second registers the popup and celebration templates
 * and drives the task board, the gift box and the next-task board by pressing buttons and running
 * time. In a celebration the task is marked only after its star has flown in and rested, so the
 * order and length of the waits matter there.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../data/ProgressFixture.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "app/core/RunModes.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/GiftBoxStar.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/LessonTaskHubUI.h"
#include "app/shell/LearningTask/LessonTaskHubUIStar.h"
#include "app/shell/LearningTask/LessonTaskHubUITask.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskImage.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskTitle.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "engine/input/Input.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/activities/TapChecker.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using namespace LearningTask;
using DataManagement::LessonData;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::Pair;

// Lesson 1 [Lesson, Practice, Challenge] teaching 一 二 (and 一 again, and the radical 亻);
// 2 a practice lesson; 3 [Review, Lesson, Practice]; 4 no chain; 5 a challenge lesson before 6
// [Lesson, Challenge].
class LessonTaskTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        RunModes::EditorDirectRunMode = false;  // the task events come as from the loader
        LessonConfigsContainer catalogue;
        // Ids come from the position in the catalogue, size plus one, so the order of the calls
        // below fixes ids 1 to 6. Inserting a lesson in the middle would shift the ids used
        // throughout the tests.
        auto add = [&](LessonType type, int index, std::vector<int> characters, std::vector<TaskType> tasks) {
            std::vector<LessonConfigsTask> chain;
            for (auto task : tasks) chain.push_back({task, ""});
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, index, std::move(characters), ""},
                                                 std::vector<LessonConfigsAction>{}, 1, std::move(chain), 0);
        };
        // The repeated 1 and the radical 20001 are there for the task board, which has to drop
        // both from its character list.
        add(LessonType::Lesson, 1, {1, 2, 1, 20001}, {TaskType::MainLesson, TaskType::Practice, TaskType::Challenge});
        add(LessonType::Practice, 1, {1, 2}, {});
        add(LessonType::Lesson, 2, {3}, {TaskType::Review, TaskType::MainLesson, TaskType::Practice});
        add(LessonType::Comprehensive, 4, {5}, {});
        add(LessonType::Challenge, 2, {3}, {});
        add(LessonType::Lesson, 3, {6}, {TaskType::MainLesson, TaskType::Challenge});
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 6, 1, 3}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteDictionary({Make(1, "一", "yi-1"), Make(2, "二", "e-4r"), Make(3, "三", "sa-1n"), Make(20001, "亻", "re-2n")});
        child = NewChild();
        // Each test starts with the progress at lesson 1, so only that lesson's chain can open
        // until a test reaches further.
        Reach(1);
    }

    // The child's progress reaches the lesson.
    void Reach(int lessonId) { child->Lesson->UpdateLessonState(lessonId, LessonData::Type::Unlock, true); }
    // Gives the live store and not a copy, so tests can both read the finished lists and set them
    // up directly.
    DataManagement::StorageLessonTaskData& Tasks() { return *child->LessonTaskData; }
    static std::vector<std::pair<LessonTaskType, LessonTaskState>> States(int lessonId) {
        const auto map = LessonTask::GetTaskStateById(lessonId);
        // Turned into a vector of pairs so that one matcher checks the states and their order in
        // the chain together.
        return {map.begin(), map.end()};
    }

    std::shared_ptr<DataManagement::StorageData> child;
};

using T = LessonTaskType;
using S = LessonTaskState;

TEST_F(LessonTaskTest, ATaskOpensOnceTheProgressReachesTheLessonAndTheTaskBeforeItIsDone) {
    EXPECT_THAT(States(1), ElementsAre(Pair(T::Lesson, S::Open), Pair(T::Practice, S::Locked), Pair(T::Challenge, S::Locked)));
    EXPECT_EQ(LessonTask::GetToDoTaskCount(1), 3);
    EXPECT_TRUE(LessonTask::IsNoTaskDone(1));

    // Tasks can be marked by the learning type, as here, or by the lesson's own task type;
    // MainLesson and Lesson name the same step of the chain.
    LessonTask::SetTaskDone(1, LearningTaskType::MainLesson);
    EXPECT_THAT(States(1), ElementsAre(Pair(T::Lesson, S::Finish), Pair(T::Practice, S::Open), Pair(T::Challenge, S::Locked)));
    EXPECT_TRUE(LessonTask::ShouldShowLessonTask(1, LearningTaskType::PracticeAfterLesson));
    EXPECT_FALSE(LessonTask::ShouldShowLessonTask(1, LearningTaskType::Challenge));
    EXPECT_FALSE(LessonTask::IsNoTaskDone(1));

    // Progress below the lesson: everything locked, and marking is refused.
    EXPECT_THAT(States(3), ElementsAre(Pair(T::Review, S::Locked), Pair(T::Lesson, S::Locked), Pair(T::Practice, S::Locked)));
    // Review is the first task of lesson 3, so no earlier task holds it back: the refusal comes
    // from the progress, still at lesson 1.
    LessonTask::SetTaskDone(3, LessonTaskType::Review);
    EXPECT_TRUE(Tasks().FinishedReviewLessonIds.empty());
    // A kind outside the chain, and a type without a lesson task, change nothing either.
    EXPECT_FALSE(LessonTask::MarkTaskFinished(1, LessonTaskType::Book));
    LessonTask::SetTaskDone(1, LearningTaskType::FreeMiniGame);
    LessonTask::SetTaskDone(1, LearningTaskType::None);
    // One entry and one log line remain from the single valid mark, so the refused calls left no
    // trace.
    EXPECT_THAT(Tasks().FinishedStudyLessonIds, ElementsAre(1));
    EXPECT_EQ(log().Count("LogEvent LessonTaskDone {"), 1);

    // A lesson without a chain: nothing to do, nothing unlocked, no next task.
    Reach(4);
    LessonTaskType next;
    // With no tasks, "all done" and "none done" both hold. Code that takes one as the opposite of
    // the other goes wrong for such lessons.
    EXPECT_TRUE(LessonTask::IsAllTaskDone(4));
    EXPECT_TRUE(LessonTask::IsNoTaskDone(4));
    EXPECT_EQ(LessonTask::GetToDoTaskCount(4), 0);
    EXPECT_FALSE(LessonTask::IsTaskUnlocked(4, LessonTaskType::Lesson));
    EXPECT_FALSE(LessonTask::HasNextTask(4, LessonTaskType::Lesson, next));
}

TEST_F(LessonTaskTest, FinishingTheLastTaskEarnsTheLessonsRewardOnceHoweverOftenItIsMarked) {
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    LessonTask::SetTaskDone(1, LessonTaskType::Practice);
    // Two of the three tasks are done, so neither the finished lesson nor the feeding has been set
    // yet.
    EXPECT_FALSE(RuntimeDataManager::AllTaskDoneLessonId.has_value());
    EXPECT_EQ(Tasks().FeedNuboLeftCount, 0);

    LessonTask::SetTaskDone(1, LearningTaskType::Challenge);
    // The last mark sets the report popup, the finished lesson and one feeding together.
    EXPECT_EQ(RuntimeDataManager::LessonReportPopupId, 1);
    EXPECT_EQ(RuntimeDataManager::AllTaskDoneLessonId, 1);
    EXPECT_EQ(Tasks().FeedNuboLeftCount, 1);
    EXPECT_TRUE(LessonTask::IsAllTaskDone(1));

    // A replayed lesson or a repeated call marks nothing and earns nothing again.
    RuntimeDataManager::AllTaskDoneLessonId.reset();
    LessonTask::SetTaskDone(1, LessonTaskType::Challenge);
    LessonTask::SetTaskDone(1, LearningTaskType::MainLesson);
    EXPECT_FALSE(LessonTask::MarkTaskFinished(1, LessonTaskType::Practice));
    EXPECT_EQ(Tasks().FeedNuboLeftCount, 1);
    EXPECT_FALSE(RuntimeDataManager::AllTaskDoneLessonId.has_value());
    EXPECT_THAT(Tasks().FinishedChallengeLessonIds, ElementsAre(1));
    EXPECT_THAT(Tasks().FinishedStudyLessonIds, ElementsAre(1));
    EXPECT_EQ(log().Count("LogEvent ChallengeTaskDone {"), 1);
    // One line for each of the three tasks; the three repeated calls after them add none.
    EXPECT_EQ(log().Count("LogEvent LessonTask_Clear { LessonId : 1 , LessonType : Lesson"), 3);
}

TEST_F(LessonTaskTest, TheNextTaskIsTheFirstUnfinishedOneAfterTheCurrentWrappingRoundTheChain) {
    struct Case {
        int lessonId;
        std::vector<T> finished;
        T current;
        bool found;
        T next;
    };
    // Lesson 1's chain is Lesson, Practice, Challenge. In the fourth case the scan from Practice
    // finds Challenge finished, wraps round and stops at Lesson. In the third everything is
    // finished, so nothing is found.
    const std::vector<Case> cases = {
        {1, {}, T::Lesson, true, T::Practice},                           // current unfinished: scan from the start + 1
        {1, {T::Lesson}, T::Lesson, true, T::Practice},
        {1, {T::Lesson, T::Practice, T::Challenge}, T::Practice, false, T::Lesson},
        {1, {T::Practice, T::Challenge}, T::Practice, true, T::Lesson},  // wraps round
        {3, {T::Review}, T::Review, true, T::Lesson},                    // a review scans from itself
        {3, {T::Review, T::Lesson}, T::Review, false, T::Lesson},        // ... and so never reaches Practice
    };
    // Both lessons must be within the progress, or lesson 3's tasks would all be locked.
    Reach(3);
    for (const auto& c : cases) {
        // The cases share one child, so all four lists are emptied before this case's tasks are
        // filled in.
        for (auto type : {T::Lesson, T::Practice, T::Challenge, T::Review}) Tasks().FinishedList(type).clear();
        for (auto type : c.finished) Tasks().FinishedList(type).push_back(c.lessonId);
        // Book is in neither chain. As the expected value is Lesson even when nothing is found,
        // the output is written in that case too, and callers must go by the returned bool.
        LessonTaskType next = T::Book;
        EXPECT_EQ(LessonTask::HasNextTask(c.lessonId, c.current, next), c.found) << c.lessonId << " " << ToString(c.current);
        EXPECT_EQ(next, c.next) << c.lessonId << " " << ToString(c.current);
    }
}

TEST_F(LessonTaskTest, TaskVocabularyAndTheReviewQuestion) {
    EXPECT_FALSE(LessonTask::ShouldShowLessonTask(1, LearningTaskType::LessonReview));  // never for lesson 1
    Reach(3);
    EXPECT_TRUE(LessonTask::ShouldShowLessonTask(3, LearningTaskType::LessonReview));
    // Once lesson 3 has itself moved on to the Review state, the review is no longer offered.
    child->Lesson->UpdateLessonState(3, LessonData::Type::Review, true);
    EXPECT_FALSE(LessonTask::ShouldShowLessonTask(3, LearningTaskType::LessonReview));
    EXPECT_FALSE(LessonTask::ShouldShowLessonTask(3, LearningTaskType::FreeMiniGame));

    LessonTaskType kind;
    // A type without a lesson task returns false but still sets the output to Lesson, so the value
    // alone does not tell success from failure.
    EXPECT_FALSE(LessonTask::ConvertLearningTypeToLessonType(LearningTaskType::FreeMiniGame, kind));
    EXPECT_EQ(kind, T::Lesson);
    EXPECT_TRUE(LessonTask::ConvertLearningTypeToLessonType(LearningTaskType::GradeRead, kind));
    EXPECT_EQ(kind, T::Book);
    EXPECT_EQ(LessonTask::ConvertLessonTypeToLearningType(T::Review), LearningTaskType::LessonReview);
    EXPECT_EQ(LessonTask::ConvertLessonTypeToLearningType(T::Lesson), LearningTaskType::MainLesson);
    // A challenge lesson comes directly before its main lesson, so the two conversions add and
    // subtract one: 40 gives 41, and 41 gives 40.
    EXPECT_EQ(LessonTask::GetPossibleMainLessonId(40), 41);
    EXPECT_EQ(LessonTask::GetPossibleChallengeId(41), 40);

    int lessonId = 0;
    // The id is an output: it comes back as 3, the furthest lesson reached, along with that
    // lesson's count of unfinished tasks.
    EXPECT_EQ(LearningTaskManager::GetToDoTaskCount(lessonId), 3);
    EXPECT_EQ(lessonId, 3);
    Tasks().FinishedList(T::Lesson).clear();
    EXPECT_TRUE(LearningTaskManager::HasUnfinishedTask(LearningTaskType::MainLesson, 1)) << "open";
    Tasks().FinishedList(T::Lesson).push_back(1);
    EXPECT_FALSE(LearningTaskManager::HasUnfinishedTask(LearningTaskType::MainLesson, 1)) << "finished";
    EXPECT_FALSE(LearningTaskManager::HasUnfinishedTask(LearningTaskType::MainLesson, 6)) << "beyond the progress";
    EXPECT_FALSE(LearningTaskManager::ShouldFeedNubo());
    DataManagement::RuntimeDataManager::LessonTaskData()->FeedNuboLeftCount = 1;
    EXPECT_TRUE(LearningTaskManager::ShouldFeedNubo()) << "a finished chain earned a feeding";
    std::vector<std::string> answers;
    LearningTaskManager::Show(3, LearningTaskType::MainLesson, [&](LearningTaskResult result, LearningTaskType type) {
        answers.push_back(std::string(ToString(result)) + " " + ToString(type));
    });
    // Checked without running a frame: the failure is answered inside Show, so the caller is not
    // left waiting.
    EXPECT_THAT(answers, ElementsAre("Failed MainLesson")) << "the celebration has no template here: nothing shows";
}

// The popup stack, the celebration's templates and a camera.
class LessonTaskScreenTest : public LessonTaskTest {
protected:
    // The templates are added here and not in the base fixture, since a test there relies on the
    // celebration having none.
    void SetUp() override {
        LessonTaskTest::SetUp();
        Common::Popup::QLPopupTemplates::Register();
        UI::LearningTaskTemplates::Register();
        Core::ShellUtilityTemplates::Register();
    }
    void Settle(float seconds = 1.0f) { RunFor(seconds); }
};

TEST_F(LessonTaskScreenTest, TheTaskBoardShowsTheChainAndAnswersOnlyForAnUnlockedUnfinishedTask) {
    // Gives the board one task in each state: Lesson finished, Practice open and Challenge locked.
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    int closed = 0;
    LessonTask::ShowHubUI(1, [&closed] { ++closed; });
    auto* board = Common::Popup::QLPopupManager::GetPopup<UI::LessonTaskHubUI>();
    ASSERT_NE(board, nullptr);
    // Lets the popup finish coming in before its contents and buttons are used.
    Settle();

    EXPECT_EQ(board->title->text(), "第 1 关");
    const auto& stars = board->star->Stars();
    ASSERT_EQ(stars.size(), 3u);
    std::vector<std::string> pictures;
    std::vector<float> angles;
    for (const auto& star : stars) {
        ASSERT_TRUE(star);
        auto* image = star->GetComponentInChildren<engine::ui::Image>(true);
        ASSERT_NE(image, nullptr) << star->name() << " " << star->transform()->childCount();
        pictures.push_back(image->sprite());
        angles.push_back(star->transform()->localEulerAngles().z);
    }
    EXPECT_THAT(pictures, ElementsAre(UI::LearningTaskTemplates::StarPicture, UI::LearningTaskTemplates::EmptyStarPicture,
                                      UI::LearningTaskTemplates::EmptyStarPicture));
    EXPECT_NEAR(angles[0], 28.0f, 1e-3f);
    EXPECT_NEAR(angles[1], 0.0f, 1e-3f);
    // The stars fan out evenly on both sides of the middle one. Euler angles are read back from 0
    // to 360, so minus 28 degrees appears as 332.
    EXPECT_NEAR(angles[2], 332.0f, 1e-3f);

    const auto& rows = board->Rows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> names;
    for (const auto& row : rows) {
        // Joins type, state, number and title into one string, so that a single comparison below
        // covers the whole row.
        names.push_back(std::string(ToString(row->Type())) + " " + ToString(row->State()) + " " +
                        row->lessonTaskHubUITaskTitle->titleIndexList[0]->text() + " " +
                        row->lessonTaskHubUITaskTitle->titleTexts[0]->text());
    }
    EXPECT_THAT(names, ElementsAre("Lesson Finish 1 学一学", "Practice Open 2 练一练", "Challenge Locked 3 练一练"));
    // The target is the open task, not simply the first row, and it is also the one that carries
    // the tap hint.
    EXPECT_EQ(board->TargetRow(), rows[1].get());
    EXPECT_GE(rows[1]->tapHintId, 0);
    EXPECT_EQ(rows[0]->lessonTaskHubUITaskImage->Lerp(), 0.0f);  // finished: in colour
    EXPECT_EQ(rows[2]->lessonTaskHubUITaskImage->Lerp(), 1.0f);
    // The finished row's pictures keep the colours they were made with; the others turn grey.
    auto* fresh = engine::Resources::LoadPrefab(UI::LearningTaskTemplates::TaskRowTemplate)->Instantiate(board->transform());
    const auto& original = fresh->GetComponent<UI::LessonTaskHubUITask>()->lessonTaskHubUITaskImage->_images;
    const auto& finishedPictures = rows[0]->lessonTaskHubUITaskImage->_images;
    const auto& lockedPictures = rows[2]->lessonTaskHubUITaskImage->_images;
    ASSERT_EQ(finishedPictures.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(finishedPictures[i]->color(), original[i]->color()) << i;
        // Grey means equal red, green and blue, so the channels are compared with each other and
        // not with a fixed colour.
        const engine::Color grey = lockedPictures[i]->color();
        EXPECT_NEAR(grey.r, grey.g, 1e-4f) << i;
        EXPECT_NEAR(grey.g, grey.b, 1e-4f) << i;
    }
    EXPECT_TRUE(rows[2]->lessonTaskHubUITaskTitle->lockedState->activeSelf());
    // The study row lists the lesson's characters once each, radicals left out.
    std::vector<std::string> characters;
    for (const auto& cell : rows[0]->Characters()) characters.push_back(cell->GetComponentInChildren<engine::ui::Text>()->text());
    // The lesson's list 1, 2, 1, 20001 comes down to two cells.
    EXPECT_THAT(characters, ElementsAre("一", "二"));

    // Finished and locked rows do not answer; the open one does.
    rows[0]->button->Press();
    rows[2]->button->Press();
    Settle();
    EXPECT_EQ(closed, 0);
    rows[1]->button->Press();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Common::Popup::QLPopupManager::IsShowing());
    // The two ignored presses are not logged as taps either.
    EXPECT_EQ(log().Count("LogEvent TaskBoard_Tap {"), 1);
}

TEST_F(LessonTaskScreenTest, TheTaskBoardsMaskAnswersFalseOnceAndALessonWithoutChainKeepsTheTemplates) {
    // The progress goes beyond lesson 4, so the empty board below is due to its missing chain and
    // not to a lock.
    Reach(6);
    int closed = 0;
    LessonTask::ShowHubUI(4, [&closed] { ++closed; });
    auto* board = Common::Popup::QLPopupManager::GetPopup<UI::LessonTaskHubUI>();
    ASSERT_NE(board, nullptr);
    Settle();
    EXPECT_EQ(board->title->text(), "拓展关 4");
    EXPECT_TRUE(board->Rows().empty());
    EXPECT_EQ(board->TargetRow(), nullptr);
    EXPECT_EQ(board->star->Stars().size(), 0u);
    // With no rows made from it, the row template stays visible instead of being hidden.
    EXPECT_TRUE(board->taskPrefab->gameObject()->activeSelf());

    // Pressed twice before any time passes: the second press must not answer again while the board
    // is closing.
    board->_maskButton->Press();
    board->_maskButton->Press();
    Settle();
    EXPECT_EQ(closed, 1);

    // Titles of the Challenge task: after a challenge lesson, and after a main lesson.
    EXPECT_EQ(UI::LessonTaskHubUITask::GetTitleText(T::Challenge, 6), "挑战关");
    EXPECT_EQ(UI::LessonTaskHubUITask::GetTitleText(T::Challenge, 1), "练一练");
    EXPECT_EQ(UI::LessonTaskHubUI::GetTitleText(5), "章节挑战");
}

TEST_F(LessonTaskScreenTest, TheCelebrationFliesTheStarInThenShowsTheNextTaskAndAnswersWithTheChildsChoice) {
    // Finishing Lesson opens Practice, the task celebrated below, and fills the first slot of the
    // gift box.
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    std::vector<std::string> answers;
    std::vector<UI::NextTaskBoard*> shown;
    LessonTask::OnTaskBoardShown.Add(engine::Delegate<void(UI::NextTaskBoard*)>([&shown](UI::NextTaskBoard* b) { shown.push_back(b); }));
    LessonTask::Show(1, LearningTaskType::PracticeAfterLesson, [&](LearningTaskResult result, LessonTaskType next) {
        answers.push_back(std::string(ToString(result)) + " " + ToString(next));
    });
    auto* ui = LessonTask::GetUI();
    ASSERT_NE(ui, nullptr);
    // The star to be flown in exists as soon as Show returns and hangs under the celebration's own
    // transform.
    ASSERT_NE(LessonTask::PendingStar(), nullptr);
    EXPECT_EQ(LessonTask::PendingStar()->parent(), ui->transform());

    // Three slots, the first filled, the second to fill; not the final star.
    const auto& slots = ui->giftBox->Stars();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->HasStar());
    EXPECT_FALSE(slots[1]->HasStar());
    EXPECT_EQ(ui->giftBox->StarToShow(), slots[1].get());
    EXPECT_FALSE(ui->giftBox->IsFinalStar());
    EXPECT_NEAR(slots[0]->transform()->localEulerAngles().z, 38.0f, 1e-3f);
    EXPECT_NEAR(slots[1]->transform()->localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(slots[2]->transform()->localScale().x, 1.0f, 1e-5f);

    // The mask comes in (0.3 s), the star flies (0.4 s) and rests (2 s); only then is the task
    // marked and the board shown.
    Settle(1.5f);
    EXPECT_NEAR(ui->darkMask->color().a, 0.6f, 1e-3f);
    ASSERT_NE(ui->glow, nullptr);
    EXPECT_NEAR(ui->glow->color().a, UI::LessonTaskUI::GlowAlpha, 1e-3f) << "the light comes in with the mask";
    // Leaving the celebration before this point would leave the task unfinished, as marking waits
    // for the star.
    EXPECT_FALSE(LessonTask::IsTaskFinished(1, T::Practice));
    const engine::Vector3 resting = LessonTask::PendingStar()->position();
    EXPECT_NEAR(resting.x, 0.0f, 0.35f);
    EXPECT_NEAR(resting.y, 0.0f, 0.35f);
    Settle(1.3f);
    EXPECT_TRUE(LessonTask::IsTaskFinished(1, T::Practice));
    EXPECT_TRUE(shown.empty());  // the board is still bouncing in
    Settle(0.6f);
    // The event fires once, with the very board the view holds, and only after its bounce has
    // ended.
    ASSERT_THAT(shown, ElementsAre(ui->TaskBoard()));
    EXPECT_EQ(ui->TaskBoard()->ShownType(), T::Challenge);
    EXPECT_TRUE(answers.empty());

    // Two taps: one answer, after the mask has faded out.
    auto* tap = ui->TaskBoard()->ConfirmTapChecker();
    // Taps count only once the checker is enabled, which is the case by the time the board has
    // been reported as shown.
    ASSERT_TRUE(tap->IsEnable());
    tap->OnTouch();
    tap->OnTouch();
    EXPECT_TRUE(answers.empty());
    Settle(0.5f);
    // The answer names the next task, Challenge, and not the Practice that was just celebrated.
    EXPECT_THAT(answers, ElementsAre("Continue Challenge"));
    EXPECT_NEAR(ui->darkMask->color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(ui->glow->color().a, 0.0f, 1e-3f) << "and goes with it";

    bool hidden = false;
    // The answer leaves the celebration in place; it goes away through Hide, and its object can no
    // longer be found afterwards.
    LessonTask::Hide([&hidden] { hidden = true; });
    Settle(0.5f);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(engine::GameObject::Find("LessonTask(Clone)"), nullptr);
}

// The board's back button leaves at the first press of the back key (no tilt first), once.
// The gift box's clips: "Start" brings the box up from below to its place with a bounce, "Open"
// bursts it as the slots shrink away one after the other, and a move takes it along its curve to
// a reference's place and scale; each reports its start and end.
TEST_F(LessonTaskScreenTest, TheGiftBoxSlidesInOpensAndMovesThroughItsAnimationStates) {
    // The prefab is instantiated directly, without Show, so no task star is involved and the box
    // can be played on its own.
    auto* root = engine::Resources::LoadPrefab(LessonTask::UIPath)->Instantiate();
    auto* box = root->GetComponentInChildren<UI::GiftBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->boxAnimation.get(), nullptr);
    std::vector<std::string> events;
    UI::GiftBox::OnAnimation().Add(engine::Delegate<void(std::string)>([&events](std::string e) { events.push_back(e); }));
    // Null stands for the missing task star; 3 is the number of slots.
    box->Setup(nullptr, 3, 1);
    Settle(0.1f);
    EXPECT_FALSE(box->boxAnimation->IsPlaying(UI::GiftBox::ShowBoxAnimation)) << "nothing plays before it is asked";
    // Taken before any clip plays, because the clips move this very transform.
    const engine::Vector3 rest = box->visual->localPosition();

    int shown = 0;
    box->PlayShowAnimation([&shown] { ++shown; });
    // The callback does not mark the end of the clip, which goes on playing after it; the
    // animation event is what reports the end.
    EXPECT_EQ(shown, 1) << "without a task star the callback comes at once";
    Settle(0.3f);
    EXPECT_TRUE(box->boxAnimation->IsPlaying(UI::GiftBox::ShowBoxAnimation));
    EXPECT_LT(box->visual->localPosition().y, rest.y - 1.0f) << "still coming up from below";
    // A full clip length on top of the 0.3 seconds already run, so the clip is sure to have ended.
    Settle(UI::GiftBox::ShowBoxDuration);
    EXPECT_FALSE(box->boxAnimation->IsPlaying(UI::GiftBox::ShowBoxAnimation));
    EXPECT_NEAR(box->visual->localPosition().y, rest.y, 1e-3f);

    int opened = 0;
    box->PlayOpenAnimation([&opened] { ++opened; });
    EXPECT_TRUE(box->boxAnimation->IsPlaying(UI::GiftBox::OpenBoxAnimation));
    Settle(0.25f);
    // After a quarter of a second the first slot has vanished while the third is still visible.
    // The callback comes only when the whole clip is over, within 0.65 seconds.
    EXPECT_NEAR(box->Stars()[0]->transform()->localScale().x, 0.0f, 1e-3f);
    EXPECT_GT(box->Stars()[2]->transform()->localScale().x, 0.0f) << "the last slot waits its turn";
    EXPECT_EQ(opened, 0);
    Settle(0.4f);
    EXPECT_EQ(opened, 1);

    // The target lies 4 units to the side at half scale. At 8 units a second the move takes 0.5
    // seconds, so the checks at 0.4 and 0.6 fall just before and just after the arrival.
    auto* reference = engine::GameObject::Create("Small")->transform();
    reference->SetPosition(box->visual->position() + engine::Vector3(4.0f, 0.0f, 0.0f));
    reference->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    int moved = 0;
    box->MoveTo(reference, [&moved] { ++moved; });
    Settle(0.4f);  // 4 units at 8 a second
    EXPECT_EQ(moved, 0);
    Settle(0.2f);
    EXPECT_EQ(moved, 1);
    EXPECT_NEAR((box->visual->position() - reference->position()).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(box->visual->localScale().x, 0.5f, 1e-3f);
    // Each start is followed by its own end, once, with no overlap between the three animations.
    EXPECT_THAT(events, ElementsAre("Start started", "Start ended", "Open started", "Open ended", "Move started", "Move ended"));
}

TEST_F(LessonTaskScreenTest, TheNextTaskBoardsBackKeyQuitsAtTheFirstPress) {
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    std::vector<std::string> answers;
    LessonTask::Show(1, LearningTaskType::PracticeAfterLesson, [&](LearningTaskResult result, LessonTaskType next) {
        answers.push_back(std::string(ToString(result)) + " " + ToString(next));
    });
    ASSERT_NE(LessonTask::GetUI(), nullptr);
    // Hidden until the board shows, so an early back key does nothing.
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    // Long enough for the star, the marking and the board's bounce, which together end before 3.4
    // seconds.
    Settle(3.5f);
    ASSERT_NE(LessonTask::GetUI()->TaskBoard(), nullptr);
    EXPECT_TRUE(answers.empty());
    // The second press comes while the first is still being answered and must not add another
    // answer.
    for (int press = 0; press < 2; ++press) {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Settle(0.2f);
    }
    Settle(0.5f);
    // Quitting still passes on the next task, so the caller has to look at the result before
    // acting on the type.
    EXPECT_THAT(answers, ElementsAre("Quit Challenge"));
}

TEST_F(LessonTaskScreenTest, CelebratingTheLastTaskPlaysTheAllDoneEndingWithoutAnsweringTheCaller) {
    // With two of three tasks done, the Challenge celebrated here completes the chain and its star
    // is the final one.
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    LessonTask::SetTaskDone(1, LessonTaskType::Practice);
    int answers = 0;
    LessonTask::Show(1, LearningTaskType::Challenge, [&answers](LearningTaskResult, LessonTaskType) { ++answers; });
    ASSERT_NE(LessonTask::GetUI(), nullptr);
    EXPECT_TRUE(LessonTask::GetUI()->giftBox->IsFinalStar());
    Settle(3.5f);
    EXPECT_TRUE(LessonTask::IsAllTaskDone(1));
    // The celebration marks the task itself, so the reward comes from the same path as a direct
    // mark, and only once.
    EXPECT_EQ(Tasks().FeedNuboLeftCount, 1);
    EXPECT_TRUE(log().Contains("LogEvent Task_DayClear { LessonID : 1"));
    // In this ending the callback has not been called after 3.5 seconds, so the caller must not
    // build its next step on it.
    EXPECT_EQ(answers, 0);
}

TEST_F(LessonTaskScreenTest, TheAllDoneEndingWaitsAsLongAsTheClearVoiceOfTheCelebrationsOwnPlayer) {
    // The voice lives in the celebration's own sound lists, not in the scene's general player.
    auto* view = LessonTask::GetUI();
    ASSERT_NE(view, nullptr);
    // A player holding just the final voice, two seconds long. At 1.0 second the ending must still
    // wait, and at 2.5 it must be over.
    view->soundPlayer = TBCommon::testing::MakePlayer({{TBCommon::testing::Info(UI::LessonTaskUI::AllDoneVO, {2.0f})}});
    bool done = false;
    view->PlayAllDoneAnimation([&done] { done = true; });
    RunFor(1.0f);
    EXPECT_FALSE(done);  // the lesson-select load must not cut the voice off
    RunFor(1.5f);
    EXPECT_TRUE(done);
}

TEST_F(LessonTaskScreenTest, NoCelebrationForAFinishedTaskAndAReviewIsMarkedWithoutOne) {
    LessonTask::SetTaskDone(1, LessonTaskType::Lesson);
    std::vector<std::string> answers;
    auto record = [&answers](LearningTaskResult result, LessonTaskType next) {
        answers.push_back(std::string(ToString(result)) + " " + ToString(next));
    };
    // The main lesson is already finished, so the answer is Failed; the review below is marked at
    // once and answers Continue with the next task.
    LessonTask::Show(1, LearningTaskType::MainLesson, record);
    Reach(3);
    LessonTask::Show(3, LearningTaskType::LessonReview, record);
    // No frame has been run, so both answers were given inside the calls.
    EXPECT_THAT(answers, ElementsAre("Failed Lesson", "Continue Lesson"));
    EXPECT_TRUE(LessonTask::IsTaskFinished(3, T::Review));
    EXPECT_EQ(engine::GameObject::Find("LessonTask(Clone)"), nullptr);
    // The count of finished tasks is taken before the review is marked, hence 0 of 3.
    EXPECT_TRUE(log().Contains("try to show UI, total task count 3, current count 0."));

    // The last flag chooses the last-task voice only together with the middle one; on its own it
    // gives the plain Practice voice.
    EXPECT_EQ(UI::LessonTaskUI::GetHintVO(T::Practice, true, false), "PracticeFirstLesson");
    EXPECT_EQ(UI::LessonTaskUI::GetHintVO(T::Practice, true, true), "PracticeLastTask");
    EXPECT_EQ(UI::LessonTaskUI::GetHintVO(T::Practice, false, true), "Practice");
}

}  // namespace
}  // namespace TB::QL
