/*
 * Checks where a jump to a learning task ends: the scene, the current lesson, the mini game
 * context and, for a main lesson, the content preparation made on the way. The tests choose the
 * answer of that preparation, and settling the app gives the scene reached, or an empty string if
 * it stayed where it was. The callback reports refusals only: a jump that succeeds leaves it
 * uncalled.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "../shell/NavigationFixture.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "app/shell/LearningTask/LearningTaskJumpHelper.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/shell/IOverlayPopup.h"
#include "app/shell/OverlayPopupManager.h"

namespace TB::QL::testing {
namespace {

using DataManagement::RuntimeDataManager;
using LearningTask::LearningTaskJumpHelper;
using LearningTask::LearningTaskType;
using Context = MiniGameContext;

class LearningTaskJumpHelperTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The parental gate is switched off in this build: it passes at once.
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true,"killParentsLock":true}})");
        Base::TBFrameworkRegistry::RegisterPrefabs();
        // Called only so that the instance exists before the jumps; the result is not needed.
        Base::TBBase::Instance();
    }
    // Lesson 3's chain is Challenge, MainLesson, Practice, GradeReading: the practice opens once
    // the first two are done.
    void OpenPracticeOfLesson3() {
        // Writes to the stored lists directly, without going through the marking of tasks and what
        // follows from it.
        child->LessonTaskData->FinishedChallengeLessonIds.push_back(3);
        child->LessonTaskData->FinishedStudyLessonIds.push_back(3);
    }
    // Has three states: empty while the callback has not been called, otherwise the value it was
    // given. It must be reset before each jump that is checked.
    std::optional<bool> result;
    std::function<void(bool)> Record() {
        return [this](bool ok) { result = ok; };
    }
};

TEST_F(LearningTaskJumpHelperTest, EachTaskLeadsToItsScene) {
    struct Case {
        LearningTaskType type;
        bool practiceOpen;
        std::string scene;
        int currentLesson;
        Context context;
        std::string accessPoint;  // of the content preparation, when one is made here
    };
    // Lesson 3 is asked for each time, yet the Challenge lands on lesson 2, the challenge lesson
    // before it. Free play, graded reading and None all end in the hub with no mini game context.
    const std::vector<Case> cases = {
        {LearningTaskType::LessonReview, false, "MiniGame", 3, Context::Review, ""},
        {LearningTaskType::MainLesson, false, "Lesson", 3, Context::None, "Lesson_3"},
        // The practice of a lesson that ships with the app needs no pack: nothing to prepare.
        {LearningTaskType::PracticeAfterLesson, true, "MiniGame", 3, Context::Practise, ""},
        {LearningTaskType::PracticeAfterLesson, false, "MiniGame", 3, Context::Practise, ""},
        {LearningTaskType::FreeMiniGame, false, "MainHub", 3, Context::None, ""},
        {LearningTaskType::GradeRead, false, "MainHub", 3, Context::None, ""},
        {LearningTaskType::Challenge, false, "Lesson", 2, Context::None, ""},
        {LearningTaskType::None, false, "MainHub", 3, Context::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(LearningTask::ToString(c.type)) + (c.practiceOpen ? " (open)" : ""));
        // The context is static and the finished lists belong to the one child, so what the
        // previous case left behind has to be cleared.
        RuntimeDataManager::CurrentMiniGameContext = Context::None;
        child->LessonTaskData->FinishedChallengeLessonIds.clear();
        child->LessonTaskData->FinishedStudyLessonIds.clear();
        if (c.practiceOpen) OpenPracticeOfLesson3();
        // Forgets the earlier cases' requests, so that the attempt count below is this case's own.
        ForgetDownloads();
        result.reset();
        LearningTaskJumpHelper helper;
        helper.JumpToTask(c.type, 3, Record());
        EXPECT_EQ(Settle(), c.scene);
        EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), c.currentLesson);
        EXPECT_EQ(RuntimeDataManager::CurrentMiniGameContext, c.context);
        EXPECT_FALSE(result) << "a jump that goes through reports nothing";
        // An empty access point means that the preparation is not checked, not that none took
        // place.
        if (!c.accessPoint.empty()) {
            ASSERT_FALSE(requests->empty());
            EXPECT_EQ(Attempts(c.accessPoint), 1);
        }
    }
    EXPECT_TRUE(log().Contains("LogEvent Task_TapJumpTo { TaskName : Challenge"));
    EXPECT_TRUE(log().Contains("No grade book now!"));
}

TEST_F(LearningTaskJumpHelperTest, AFailedPreparationOrARunningOverlayQueueReportsFalseAndStays) {
    // With the practice already open, the refusals below cannot come from a locked task.
    OpenPracticeOfLesson3();
    LearningTaskJumpHelper helper;
    content->answer = {false, false};
    // The practice of a downloadable lesson: the practice game's packs must come first.
    helper.JumpToTask(LearningTaskType::PracticeAfterLesson, 8, Record());
    // A callback that was never called fails here too, since an empty optional does not equal
    // false.
    EXPECT_EQ(result, false);
    EXPECT_EQ(Settle(), "");

    // The first flag reports success, but with the second one set as well the jump is still
    // refused.
    content->answer = {true, true};
    result.reset();
    helper.JumpToTask(LearningTaskType::PracticeAfterLesson, 8, Record());
    EXPECT_EQ(result, false) << "sent to the background";
    EXPECT_EQ(Settle(), "");

    // An answer that lets a jump through, so the next refusal comes from the queued overlay.
    content->answer = {true, false};
    StillOverlay overlay;
    Core::OverlayPopupManager::Instance().AddPopupToQueue(&overlay);
    result.reset();
    helper.JumpToTask(LearningTaskType::LessonReview, 3, Record());
    EXPECT_EQ(result, false);
    EXPECT_EQ(Settle(), "");
    // The queue was given a pointer to a local object, so it is taken out before the test ends.
    Core::OverlayPopupManager::Instance().RemovePopupFromQueue(&overlay);
}

}  // namespace
}  // namespace TB::QL::testing
