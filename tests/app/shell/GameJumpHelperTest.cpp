/*
 * Follows the jumps that take a child from one part of the app to another. A lesson jump first
 * asks for the content packs it needs, then sets the current lesson and loads the scene; a jump to
 * a hub menu either leaves a start action for the hub to pick up or opens the module in a hub that
 * is already live. Where a jump leads is kept in static fields of RuntimeDataManager, which the
 * cases read back. The requests list shows what was asked of the content side, and Settle() runs a
 * load to its end and names the scene.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "app/core/RunModes.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/core/BookActionData.h"
#include "app/hub/GradeReadModule.h"
#include "app/hub/MainHub.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/IOverlayPopup.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/ResumeWindowPopup.h"
#include "app/studycenter/StudyCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "../studycenter/StudyCenterScreenFiles.h"

namespace TB::QL::testing {
namespace {

using Common::GameJumpHelper;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The review packs of the chapters: the lesson road asks for the pack of the lesson's chapter.
const std::vector<std::string> Chapter1 = {
    "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Comprehensive/Comprehensive_1/Comprehensive_1-1.prefab"};
// Lessons 7, 12 and 13 need this pack, lessons 1 to 3 the one above.
const std::vector<std::string> Chapter2 = {
    "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Comprehensive/Comprehensive_2/Comprehensive_2-1.prefab"};

// The child's progress stands at lesson 3, so a jump to a later lesson of the catalogue ends
// there.
class GameJumpHelperTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        RunModes::EditorDirectRunMode = false;  // the entry events come as from the loader
        // The study-center cases open real screens, whose files have to be in place before the
        // window is made.
        testing::WriteStudyCenterScreens(contentPath());
    }
    // Jumps into the lesson and records the callbacks as "check true", "ready", "check false".
    void Jump(int lessonId, int characterId = -1) {
        // Both callbacks append to the same list, so it also shows whether "ready" came before or
        // after the end of the check.
        GameJumpHelper::JumpToLesson(
            lessonId, characterId, [this](bool checking) { calls.push_back(checking ? "check true" : "check false"); },
            [this] { calls.push_back("ready"); });
    }
    // Jump only appends here; loops clear it at the start of a row.
    std::vector<std::string> calls;
};

TEST_F(GameJumpHelperTest, ALessonJumpPreparesItsPacksAndLoadsTheLessonHeldToTheProgress) {
    struct Case {
        const char* name;
        int lessonId;
        // Names the lesson that was asked for, not the one entered: a jump to 7 reports Lesson_7
        // and enters lesson 3.
        std::string accessPoint;
        std::vector<std::string> addresses;
        int currentLesson;
    };
    // A single lesson is reported as "Lesson_3", a list with a comma after every number: practice
    // lesson 2 brings lesson 3 along and becomes "Lesson_2,3,".
    const std::vector<Case> cases = {
        {"a main lesson", 3, "Lesson_3", Chapter1, 3},
        {"a practice lesson brings the lesson after it", 2, "Lesson_2,3,", Chapter1, 2},
        {"lesson 0 is entered as lesson 1", 0, "Lesson_0", Chapter1, 1},
        {"a lesson beyond the progress is entered as the progress lesson", 7, "Lesson_7", Chapter2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // A pack already on the device is not asked for again. Without this the second row would
        // find the pack of chapter 1 there and its request would lack the address.
        ForgetDownloads();
        Jump(c.lessonId);
        ASSERT_EQ(requests->size(), 1u);
        EXPECT_EQ(Attempts(c.accessPoint), 1);
        EXPECT_EQ(requests->front().addresses, c.addresses);
        EXPECT_THAT(calls, ElementsAre("check true", "ready", "check false"));
        EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), c.currentLesson);
        EXPECT_FALSE(ContinueStudyUtility::InResumeMode);
        // Also finishes the load, so that the next row does not start in the middle of it.
        EXPECT_EQ(Settle(), "Lesson");
    }
}

// A lesson the catalogue lacks is refused: nothing is prepared, no lesson is entered in its place
// (not even the progress lesson) and the current lesson stays.
TEST_F(GameJumpHelperTest, ALessonTheCatalogueLacksIsNotEntered) {
    // Lesson 2 differs from both the missing lesson and the progress lesson 3, so entering either
    // would show in the check below.
    RuntimeDataManager::SetCurrentLessonID(2);
    Jump(9999);
    EXPECT_TRUE(requests->empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), 2);
    EXPECT_TRUE(log().Contains("lesson 9999 is not in the lesson catalogue; it is not entered."));
}

TEST_F(GameJumpHelperTest, ALessonListJoinsItsPacksWithoutRepeatsAndNamesEveryLesson) {
    std::vector<std::string> both = Chapter1;
    both.insert(both.end(), Chapter2.begin(), Chapter2.end());
    // Lessons 12 and 13 share a chapter, so two lessons make one address. This call also puts the
    // pack of chapter 2 on the device, which the next one relies on: 7, 8 and 1 span both chapters
    // but ask only for chapter 1.
    GameJumpHelper::PrepareLessonPackage(std::vector<int>{12, 13});
    GameJumpHelper::PrepareLessonPackage(std::vector<int>{7, 8, 1});
    ASSERT_EQ(requests->size(), 2u);
    EXPECT_EQ(Attempts("Lesson_12,13,"), 1);
    EXPECT_EQ((*requests)[0].addresses, Chapter2);
    EXPECT_EQ(Attempts("Lesson_7,8,1,"), 1);
    EXPECT_EQ((*requests)[1].addresses, Chapter1) << "chapter 2's pack is on the device by now";
}

TEST_F(GameJumpHelperTest, AJumpIsAbandonedWhenTheDownloadFailsGoesToTheBackgroundOrSomethingTookTheScreen) {
    // Declared outside the loop because the queue is handed its address; each row takes it out
    // again before the overlay goes out of scope.
    StillOverlay overlay;
    struct Case {
        const char* name;
        // The first flag says whether the content may be used, the second whether the download
        // went to the background. A jump goes on only with true and false, and then only if the
        // screen is still free.
        AssetLoadingResult answer;
        bool overlayMeanwhile;
    };
    const std::vector<Case> cases = {
        {"refused or failed", {false, false}, false},
        {"sent to the background", {true, true}, false},
        {"an overlay popup took the screen during the download", {true, false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        ForgetDownloads();
        // Keeps the download open until the case answers it, which leaves room to bring up the
        // overlay in the middle.
        content->hold = true;
        Jump(3);
        EXPECT_THAT(calls, ElementsAre("check true"));
        if (c.overlayMeanwhile) Core::OverlayPopupManager::Instance().AddPopupToQueue(&overlay);
        // The rest of the jump runs inside this call: the list is checked right after it without a
        // frame. "check false" must come even though "ready" never does, or the caller would wait
        // for ever.
        content->pending->TrySetResult(c.answer);
        EXPECT_THAT(calls, ElementsAre("check true", "check false"));
        EXPECT_EQ(Settle(), "");
        // Done in all rows, so that the next one starts with an empty screen and a queue that
        // moves.
        Core::OverlayPopupManager::Instance().RemovePopupFromQueue(&overlay);
        Core::OverlayPopupManager::Instance().TriggerPopupQueue(nullptr);
    }
}

TEST_F(GameJumpHelperTest, AnUnfinishedLessonOffersToResumeAndEitherAnswerEntersIt) {
    // Lesson 3 teaches 3 and 4; 3 is under way.
    child->Character->SetCharacterProficiency(3, 2);
    // The lesson stays unfinished after the first pass, so the same offer comes up again for the
    // second answer.
    for (const bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "resume" : "start over");
        calls.clear();
        // Set to the opposite of the expected value, so that the check below proves the pressed
        // button wrote it.
        ContinueStudyUtility::InResumeMode = !resume;
        Jump(3);
        EXPECT_THAT(calls, ElementsAre("check true", "check false")) << "the popup is up, nothing loads yet";
        RunFor(1.0f);
        auto* popup = Common::Popup::QLPopupManager::GetPopup<Common::Popup::ResumeWindowPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(Core::Loader::IsLoading());
        (resume ? popup->confirmButton : popup->cancelButton)->Press();
        RunFor(1.0f);
        // In a plain jump "ready" falls inside the check. Here the check ends once the popup is
        // up, and "ready" waits for the child's answer.
        EXPECT_THAT(calls, ElementsAre("check true", "check false", "ready"));
        EXPECT_EQ(ContinueStudyUtility::InResumeMode, resume);
        EXPECT_EQ(Settle(), "Lesson");
    }
}

TEST_F(GameJumpHelperTest, AReviewLessonTeachesTheCharactersLessonAndAnswersWhetherItWentIn) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        ForgetDownloads();
        content->answer = {allowed, false};
        // Starts without a value, to tell a callback that never ran from one that answered false.
        std::optional<bool> heard;
        // Character 4 is taught in lesson 3, so that is the lesson prepared and entered. The
        // outcome comes back twice, through the callback and as the result of the task, and is
        // there without a frame having run.
        auto task = GameJumpHelper::JumpToReviewCharacterSector(4, [&heard](bool ok) { heard = ok; });
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), allowed);
        EXPECT_EQ(heard, allowed);
        ASSERT_EQ(requests->size(), 1u);
        EXPECT_EQ(Attempts("Lesson_3"), allowed ? 1 : 2);
        EXPECT_EQ(RuntimeDataManager::CurrentLessonID(), 3);
        EXPECT_EQ(RuntimeDataManager::ReviewCharacterID, 4);
        EXPECT_EQ(ContinueStudyUtility::ContinueStudyCharacterId, -1);
        EXPECT_EQ(Settle(), allowed ? "Lesson" : "");
    }
}

TEST_F(GameJumpHelperTest, TheLessonSelectionIsRefusedWhileAFrameworkPopupIsOnScreen) {
    WriteResource("TBBaseRuntimeData.json",
                  R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
    // The popup is built from a registered prefab, so this has to come before ShowPopup.
    Base::TBFrameworkRegistry::RegisterPrefabs();
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(
        Base::GenericPopup::TBGenericPopupConfiguration("Offline?", "OK", Base::GenericPopup::HeaderIcons::None, "", true,
                                                        false),
        [](bool) {});
    RunFor(0.5f);
    ASSERT_TRUE(Base::GenericPopup::TBGenericPopupManager::IsShowing());
    // False tells the caller that no jump began, and the entry event is not logged either.
    EXPECT_FALSE(GameJumpHelper::JumpToLessonSelectScene(0.0f, 0.0f));
    EXPECT_EQ(Settle(), "");
    EXPECT_FALSE(log().Contains("LogEvent Lesson {"));
}

TEST_F(GameJumpHelperTest, SelectionScenesLoadAndReportTheLessonEntry) {
    EXPECT_TRUE(GameJumpHelper::JumpToLessonSelectScene(0.0f, 0.0f));
    // The call names no source, so the event falls back to HubTap.
    EXPECT_TRUE(log().Contains("LogEvent Lesson { GameState : Normal , From : HubTap"));
    EXPECT_EQ(Settle(), "LessonSelect");
    GameJumpHelper::JumpToPinyinSelectScene(0.0f);
    EXPECT_EQ(Settle(), "PinyinLessonSelect");
    GameJumpHelper::JumpToPoemSelectScene(0.0f);
    EXPECT_EQ(Settle(), "PoemLessonSelect");
    GameJumpHelper::JumpToImportantCharacterPractice();
    // The practice runs in the shared MiniGame scene; the context is what tells it apart from a
    // normal game.
    EXPECT_EQ(RuntimeDataManager::CurrentMiniGameContext, MiniGameContext::CharacterReview);
    EXPECT_EQ(Settle(), "MiniGame");
}

// A live hub: its controller with a graded-reading module and nothing else.
MainHub::MainHub* LiveHub() {
    auto* root = engine::GameObject::Create("MainHub");
    auto* module = engine::GameObject::Create("GradeReadModule", root->transform())->AddComponent<MainHub::GradeReadModule>();
    auto* hub = root->AddComponent<MainHub::MainHub>();
    // The module list is filled by hand before the first frame. Callers then run the engine for a
    // second, after which the hub answers as MainHub::Instance().
    hub->_modules = {module};
    return hub;
}

TEST_F(GameJumpHelperTest, TheBookMenuIsLeftForTheHubOrOpenedInTheLiveHub) {
    bool exited = false;
    // No hub is live yet, so the request is stored as a start action and the hub scene is loaded;
    // true reports that a scene change began.
    EXPECT_TRUE(GameJumpHelper::JumpToBookSelect("DeepLinker", 0.0f, -1, 2, [&exited] { exited = true; }));
    EXPECT_EQ(RuntimeDataManager::SelectedBookGrade, 1) << "a grade below 0 keeps the selected book";
    // The index 2 passed along is dropped together with the grade of -1. The second jump below,
    // with grade 2 and index 3, has both taken over.
    EXPECT_EQ(RuntimeDataManager::SelectedBookIndex, 0);
    const auto& action = RuntimeDataManager::MainHubStartAction;
    ASSERT_EQ(action.Type(), MainHubStartAction::ActionType::BookMenu);
    // The pointer form of any_cast gives null for another type instead of throwing. It points into
    // the stored action, so data is good only until ClearAction below.
    const auto* data = std::any_cast<BookActionData>(&action.Parameter());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->JumpToLatestBook && data->IgnoreUnlockBook);
    data->BookSelectExitCallback();
    EXPECT_TRUE(exited);
    EXPECT_TRUE(log().Contains("LogEvent Reading { GameState : Normal , From : DeepLinker , CurrentGrade : 1"));
    EXPECT_EQ(Settle(), "MainHub");

    // Removes the first jump's action, which the live hub could otherwise find when it starts.
    RuntimeDataManager::MainHubStartAction.ClearAction();
    auto* hub = LiveHub();
    RunFor(1.0f);
    ASSERT_EQ(MainHub::MainHub::Instance(), hub);
    // The module opens inside the running hub. No scene change begins, hence false, although the
    // jump succeeded.
    EXPECT_FALSE(GameJumpHelper::JumpToBookSelect("HubTap", 0.0f, 2, 3, {}));
    EXPECT_TRUE(hub->IsTargetModuleRunning<MainHub::GradeReadModule>());
    EXPECT_EQ(RuntimeDataManager::SelectedBookGrade, 2);
    EXPECT_EQ(RuntimeDataManager::SelectedBookIndex, 3);
    EXPECT_EQ(Settle(), "");
}

TEST_F(GameJumpHelperTest, TheMiniGameMenuIsLeftForTheHubUnlessTheHubIsLive) {
    // This callback is for refused access, so running it fails the case.
    GameJumpHelper::JumpToMiniGameSelect("TaskJump", 0.0f, [] { FAIL() << "access is granted"; });
    EXPECT_EQ(RuntimeDataManager::MainHubStartAction.Type(), MainHubStartAction::ActionType::MiniGameMenu);
    EXPECT_TRUE(log().Contains("LogEvent MiniGame { GameState : Normal , From : TaskJump"));
    EXPECT_EQ(Settle(), "MainHub");

    RuntimeDataManager::MainHubStartAction.ClearAction();
    LiveHub();
    RunFor(1.0f);
    ASSERT_NE(MainHub::MainHub::Instance(), nullptr);
    GameJumpHelper::JumpToMiniGameSelect("TaskJump", 0.0f, {});
    // With the hub live no start action may stay behind, or a later hub would open the menu
    // unasked.
    EXPECT_EQ(RuntimeDataManager::MainHubStartAction.Type(), MainHubStartAction::ActionType::None);
    EXPECT_EQ(Settle(), "");
}

TEST_F(GameJumpHelperTest, TheLearningReportSwitchesAnOpenStudyCenterToItsReport) {
    StudyCenter::SetOnScreen(true);
    // Any page other than the report's, which is page 0, so that the switch can be seen.
    StudyCenter::ToggleToPage(3);
    std::optional<bool> heard;
    GameJumpHelper::JumpToNativeLearningReport("Hub", [&heard](bool ok) { heard = ok; });
    // The window was open already, so there is no closing to wait for and the answer comes within
    // the call.
    EXPECT_EQ(heard, true);
    EXPECT_EQ(StudyCenter::CurrentPage(), 0);
}

// Past the gate (switched off in this build's data, so it passes at once) the report opens the
// study-center window at its report page, and the caller hears only once the window has gone.
TEST_F(GameJumpHelperTest, TheLearningReportOpensTheStudyCenterPastTheGateAndAnswersWhenItCloses) {
    WriteResource("TBBaseRuntimeData.json",
                  R"({"baseInformationData":{"killPrivacyPolicy":true,"killOutgoingTraffic":true,"killParentsLock":true}})");
    Base::TBFrameworkRegistry::RegisterPrefabs();
    // Creates the framework object before the jump, since the gate and its kill switch belong to
    // the framework.
    Base::TBBase::Instance();
    std::optional<bool> heard;
    GameJumpHelper::JumpToNativeLearningReport("Hub", [&heard](bool ok) { heard = ok; });
    RunFor(0.5f);
    ASSERT_TRUE(StudyCenter::IsOnScreen());
    ASSERT_NE(StudyCenter::Instance(), nullptr);
    EXPECT_EQ(StudyCenter::CurrentPage(), 0);
    EXPECT_EQ(heard, std::nullopt) << "answered before the window closed";
    EXPECT_TRUE(log().Contains("LogEvent StudySettings_Enter {")) << log().Dump();

    // Leaves the window by the back button, the way a user would; the answer held back until now
    // follows.
    StudyCenter::Instance()->DoAndroidBackButtonLogic();
    RunFor(0.5f);
    EXPECT_FALSE(StudyCenter::IsOnScreen());
    EXPECT_EQ(heard, true);
}

}  // namespace
}  // namespace TB::QL::testing
