/*
 * Follows a deep link from Jump to the scene it leads to. A link is first held as the pending
 * access point; it waits until the game has launched and until the registered popup handlers are
 * gone, then loads a scene, sets a start action for the main hub or does nothing, and is cleared.
 * A link that arrives while another is pending, or while the app is loading or downloading, is
 * dropped and its reasons logged. The tests step frames by hand, so they can check the state
 * between these stages, and they use the static loader, popup manager and linker directly.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/ResumeWindowPopup.h"
#include "app/shell/QLDeepLinker.h"
#include "engine/ui/Text.h"

namespace TB::QL::testing {
namespace {

using Common::Popup::QLPopupManager;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QLDeepLinkerTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // Links wait for the launch, so it is reported up front here. The tests that need the time
        // before it use the plain navigation fixture instead.
        GameManager::SetGameLaunched();
    }
    // Brings the app into a scene through the loader, as a child would have got there.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(Core::Loader::LoadScene({scene}));
        // Entering has to finish first, because a link that arrives during a load is refused.
        ASSERT_TRUE(RunUntil([] { return !Core::Loader::IsLoading(); }, 10.0f));
    }
};

TEST_F(QLDeepLinkerTest, EachAccessPointTakesTheChildWhereItNames) {
    // An empty scene in the reached column means that no scene is loaded: the child is already
    // there, or the access point is unknown. The book menu and the gift center are not scenes of
    // their own, so from another scene they lead to MainHub with a start action that tells it what
    // to open.
    struct Case {
        const char* accessPoint;
        std::string from;
        std::string reached;
        MainHubStartAction::ActionType startAction;
    };
    using Action = MainHubStartAction::ActionType;
    const std::vector<Case> cases = {
        {"qllessonselect", "MainHub", "LessonSelect", Action::None},
        {"qllessonselect", "LessonSelect", "", Action::None},
        {"qlpinyinselect", "MainHub", "PinyinLessonSelect", Action::None},
        {"qlpinyinselect", "PinyinLessonSelect", "", Action::None},
        {"qlbookselect", "LessonSelect", "MainHub", Action::BookMenu},
        {"qlwelfarecenter", "Lesson", "MainHub", Action::WelfareCenter},
        {"qlwelfarecenter", "Book", "MainHub", Action::WelfareCenter},
        {"qlsomethingnew", "MainHub", "", Action::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.accessPoint) + " from " + c.from);
        Enter(c.from);
        // A start action outlives its case. Without clearing, WelfareCenter from the seventh case
        // could still be set in the eighth, which expects None.
        RuntimeDataManager::MainHubStartAction.ClearAction();
        QLDeepLinker::Jump(c.accessPoint);
        // Jump only records the link; the scene change comes in a later frame.
        EXPECT_EQ(QLDeepLinker::PendingAccessPoint(), c.accessPoint);
        EXPECT_EQ(Settle(), c.reached);
        EXPECT_FALSE(QLDeepLinker::PendingAccessPoint()) << "taken, whether or not it led anywhere";
        EXPECT_EQ(RuntimeDataManager::MainHubStartAction.Type(), c.startAction);
    }
    Enter("MainHub");
    // From MainHub itself no scene change is needed, so the log is the evidence that the page was
    // asked for.
    QLDeepLinker::Jump("qlwelfarecenter");
    Settle();
    EXPECT_TRUE(log().Contains("No gift-center page is configured.")) << "outside a lesson the page itself is asked for";
}

using QLDeepLinkerBeforeLaunchTest = NavigationFixture;

TEST_F(QLDeepLinkerBeforeLaunchTest, ALinkBeforeTheLaunchRunsAFrameAfterTheGameHasLaunched) {
    ASSERT_FALSE(GameManager::IsGameLaunched());
    QLDeepLinker::Jump("qllessonselect");
    // A full second goes by to show that it is the launch, not elapsed time, that releases the
    // link.
    RunFor(1.0f);
    EXPECT_FALSE(Core::Loader::IsLoading());
    EXPECT_EQ(QLDeepLinker::PendingAccessPoint(), "qllessonselect");
    GameManager::SetGameLaunched();
    EXPECT_FALSE(Core::Loader::IsLoading()) << "the routine waits one frame first";
    Step();
    EXPECT_TRUE(Core::Loader::IsLoading());
    EXPECT_EQ(Settle(), "LessonSelect");
    // Reporting the launch again would start a second jump if the first one had left its
    // subscription behind.
    GameManager::SetGameLaunched();
    RunFor(0.5f);
    EXPECT_FALSE(Core::Loader::IsLoading()) << "the launch subscription went with the jump";
}

TEST_F(QLDeepLinkerBeforeLaunchTest, APopupClosedForALinkBeforeTheLaunchDoesNotStartTheJumpEarly) {
    QLDeepLinker::Jump("qllessonselect");
    int closed = 0;
    // Stands in for a popup: the handler is called when a link wants the popup closed, and
    // removing it tells the linker that the popup has gone.
    const QLDeepLinker::Handler popup([&closed] { ++closed; });
    QLDeepLinker::AddHandler(popup);
    Step();
    ASSERT_EQ(closed, 1);
    // The last handler is now gone, which would normally release the jump, but the launch is still
    // awaited. Both conditions have to hold.
    QLDeepLinker::RemoveHandler(popup);
    RunFor(1.0f);
    EXPECT_FALSE(Core::Loader::IsLoading()) << "the game has not launched yet";
    EXPECT_EQ(QLDeepLinker::PendingAccessPoint(), "qllessonselect");
    GameManager::SetGameLaunched();
    EXPECT_EQ(Settle(), "LessonSelect");
}

TEST_F(QLDeepLinkerTest, OpenPopupsAreClosedFirstAndTheJumpWaitsForTheLastToGo) {
    std::vector<std::string> closed;
    const QLDeepLinker::Handler first([&closed] { closed.push_back("first"); });
    const QLDeepLinker::Handler second([&closed] { closed.push_back("second"); });
    QLDeepLinker::AddHandler(first);
    QLDeepLinker::AddHandler(second);
    QLDeepLinker::Jump("qlpinyinselect");
    // One frame is enough for both handlers to be called, in the order they were added.
    Step();
    EXPECT_THAT(closed, ElementsAre("first", "second"));
    // Being asked to close is not the same as being closed: until the handlers are removed, the
    // link stays pending and nothing loads.
    RunFor(0.5f);
    EXPECT_FALSE(Core::Loader::IsLoading());
    EXPECT_EQ(QLDeepLinker::PendingAccessPoint(), "qlpinyinselect");

    // A popup that opens meanwhile is asked to close a frame later.
    const QLDeepLinker::Handler late([&closed] { closed.push_back("late"); });
    // The late handler is not called from within AddHandler; the list must be unchanged until the
    // next step.
    QLDeepLinker::AddHandler(late);
    EXPECT_THAT(closed, ElementsAre("first", "second"));
    Step();
    EXPECT_THAT(closed, ElementsAre("first", "second", "late"));

    // Removal is out of order, with the second handler left for last, so the jump must depend on
    // the list being empty and not on one particular popup.
    QLDeepLinker::RemoveHandler(first);
    QLDeepLinker::RemoveHandler(late);
    RunFor(0.5f);
    EXPECT_FALSE(Core::Loader::IsLoading()) << "one popup is still open";
    QLDeepLinker::RemoveHandler(second);
    EXPECT_EQ(Settle(), "PinyinLessonSelect");
    EXPECT_THAT(closed, ElementsAre("first", "second", "late")) << "no handler is called twice";
}

TEST_F(QLDeepLinkerTest, TheAppsPopupsCloseThemselvesForALink) {
    using Message = Common::Popup::QLMessagePopupBase::MessagePopupProxyParam;
    using Cancel = Common::Popup::QLMessagePopupBase::CancelButtonType;
    std::vector<std::string> answers;
    // Two real popups are opened, each with a callback that records the answer it closes with.
    QLPopupManager::ShowPopup<Common::Popup::ResumeWindowPopup>(
        std::any(), [&answers](bool confirm) { answers.push_back(confirm ? "resume: yes" : "resume: no"); });
    QLPopupManager::ShowPopup<Common::Popup::MessageConfirmNormalPopup>(
        Message("已解绑", "", "好的", "", Cancel::None),
        [&answers](bool confirm) { answers.push_back(confirm ? "notice: yes" : "notice: no"); });
    RunFor(1.0f);
    // Each open popup has registered one handler, so the link has two to wait for.
    ASSERT_EQ(QLDeepLinker::Handlers().size(), 2u);
    QLDeepLinker::Jump("qllessonselect");
    ASSERT_TRUE(RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f));
    // Both close with the negative answer. The order in which they close is left open, hence the
    // unordered match.
    EXPECT_THAT(answers, ::testing::UnorderedElementsAre("resume: no", "notice: no"));
    EXPECT_THAT(QLDeepLinker::Handlers(), IsEmpty());
    EXPECT_EQ(Settle(), "LessonSelect");
}

// The resume offer closed for a link is no answer of the child: the link, not the lesson, decides
// where the child goes.
TEST_F(QLDeepLinkerTest, AResumeOfferClosedForALinkEntersNoLessonAndTheLinkJumps) {
    Enter("MainHub");
    // Progress in lesson 3 is what makes JumpToLesson offer to resume instead of going straight
    // in.
    child->Character->SetCharacterProficiency(3, 2);  // lesson 3 is under way
    bool ready = false;
    Common::GameJumpHelper::JumpToLesson(3, -1, {}, [&ready] { ready = true; });
    RunFor(1.0f);
    // The offer must really be up before the link arrives, or the test would prove nothing about
    // closing it.
    ASSERT_NE(QLPopupManager::GetPopup<Common::Popup::ResumeWindowPopup>(), nullptr);
    QLDeepLinker::Jump("qllessonselect");
    ASSERT_TRUE(RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f));
    EXPECT_EQ(Settle(), "LessonSelect");
    // The lesson's callback has not run: closing the offer for a link must not be taken as a
    // choice to start the lesson.
    EXPECT_FALSE(ready);
    EXPECT_FALSE(QLDeepLinker::PendingAccessPoint());
}

TEST_F(QLDeepLinkerTest, ASecondLinkOrABusyAppIsRefusedWithItsReasons) {
    // This handler does nothing and does not remove itself, so the linker keeps waiting for it.
    QLDeepLinker::Handler stay([] {});
    QLDeepLinker::AddHandler(stay);  // keeps the first link pending
    QLDeepLinker::Jump("qllessonselect");
    QLDeepLinker::Jump("qlpinyinselect");
    EXPECT_EQ(QLDeepLinker::PendingAccessPoint(), "qllessonselect");
    EXPECT_TRUE(log().Contains("ready to jump tp qlpinyinselect."));
    // Each name states a condition, so for most of them True means no obstacle; jumping is the
    // exception, where True is the reason for the refusal.
    EXPECT_TRUE(log().Contains("can't jump. \njumping is True, notLoading is True, noFWInScreen is True, noOCR is True, "
                               "noDownloading is True, noUpdate is True"));
    QLDeepLinker::RemoveHandler(stay);
    EXPECT_EQ(Settle(), "LessonSelect");

    // The load is started but not awaited, so the link meets a busy loader. Settling at MainHub
    // afterwards shows that the dropped link was not kept for later.
    ASSERT_TRUE(Core::Loader::LoadScene({"MainHub"}));
    QLDeepLinker::Jump("qlpinyinselect");
    EXPECT_FALSE(QLDeepLinker::PendingAccessPoint()) << "dropped, and nothing retries it";
    EXPECT_TRUE(log().Contains("jumping is False, notLoading is False"));
    EXPECT_EQ(Settle(), "MainHub");

    // Holding the content keeps the preparation unfinished, so the link finds a download under
    // way.
    content->hold = true;
    std::vector<std::string> addresses{"a"};
    auto preparing = RemoteContentsManager::PrepareContents(addresses, "Lesson_1");
    QLDeepLinker::Jump("qlpinyinselect");
    EXPECT_FALSE(QLDeepLinker::PendingAccessPoint());
    EXPECT_TRUE(log().Contains("noDownloading is False"));
}

TEST_F(QLDeepLinkerTest, TheTestAccessPointShowsItsMessageOnlyInTestMode) {
    // The link is still taken and cleared with test mode off; it just shows nothing.
    Base::TBBaseTestMode::Instance()->SetEnabled(false);
    QLDeepLinker::Jump("qltest");
    RunFor(0.5f);
    EXPECT_FALSE(QLPopupManager::IsShowing());
    EXPECT_FALSE(QLDeepLinker::PendingAccessPoint());

    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    QLDeepLinker::Jump("qltest");
    RunFor(0.5f);
    auto* popup = QLPopupManager::GetPopup<Common::Popup::MessageConfirmNegativePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_mainMessage->text(), "测试");
    EXPECT_EQ(popup->_subMessage->text(), "DeepLink测试。");
    EXPECT_FALSE(QLDeepLinker::PendingAccessPoint());
    EXPECT_TRUE(TestListener().IsTestAccessPoint()) << "the framework deep linker refuses it from a link outside test mode";
}

}  // namespace
}  // namespace TB::QL::testing
