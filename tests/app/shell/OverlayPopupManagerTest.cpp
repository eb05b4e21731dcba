/*
 * Drives the overlay popup manager with overlays that close only when a test closes them. It
 * checks two jobs: showing queued popups one at a time, and passing app events on to registered
 * listeners. The overlays write what they are told into one shared journal, so the order of its
 * lines proves who went first and who was left out. Showing starts straight from the queueing
 * call, so show order can be checked without running frames.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/shell/OverlayPopupManager.h"
#include "app/studycenter/StudyCenter.h"
#include "ShellTestSupport.h"

using TB::QL::Common::SceneName;
using TB::QL::Core::IOverlayPopup;
using TB::QL::Core::OverlayPopupManager;
using TB::QL::Core::OverlayPopupType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An overlay that stays on screen until the test closes it, and notes what it is told.
class TestOverlay : public engine::Behaviour, public IOverlayPopup {
public:
    OverlayPopupType type = OverlayPopupType::StudyTimeLimit;
    std::vector<std::string>* journal = nullptr;
    // Held from ShowPopup until Close; calling it is how the manager learns that the overlay is
    // done.
    CloseCallback close;

    OverlayPopupType PopupType() const override { return type; }
    void OnSceneTransitionStart(SceneName current, SceneName target) override {
        Note("start " + TB::QL::Common::ToString(current) + ">" + TB::QL::Common::ToString(target));
    }
    void OnSceneTransitionFinish(SceneName current, SceneName previous) override {
        Note("finish " + TB::QL::Common::ToString(current) + "<" + TB::QL::Common::ToString(previous));
    }
    void OnFrameWorkModuleVisibilityChanged(const std::string& module, bool open) override {
        Note(module + (open ? " open" : " closed"));
    }
    void OnStudyCenterVisibilityChanged(bool open) override { Note(open ? "study center open" : "study center closed"); }
    void ShowPopup(CloseCallback onClose) override {
        close = std::move(onClose);
        Note("show");
    }
    void Close() {
        // The member is emptied before the call, because the callback can make the manager show a
        // popup at once, and if that were this overlay again its new callback must not be wiped.
        // Close needs an earlier ShowPopup, or there is nothing to call.
        auto callback = std::move(close);
        close = nullptr;
        callback(this);
    }

private:
    void Note(const std::string& what) {
        // The object name in front tells the overlays apart in the shared journal, as in "Rest:
        // show". Without a journal the note is dropped.
        if (journal) journal->push_back(gameObject()->name() + ": " + what);
    }
};

class OverlayPopupManagerTest : public TB::QL::testing::ShellTest {
protected:
    TestOverlay* NewOverlay(const char* name, OverlayPopupType type) {
        auto* overlay = engine::GameObject::Create(name)->AddComponent<TestOverlay>();
        overlay->type = type;
        overlay->journal = &journal;
        return overlay;
    }
    OverlayPopupManager& manager() { return OverlayPopupManager::Instance(); }
};

TEST_F(OverlayPopupManagerTest, OneShowsAtATimeAndTheHigherPriorityGoesNext) {
    auto* limit = NewOverlay("Limit", OverlayPopupType::StudyTimeLimit);
    auto* rest = NewOverlay("Rest", OverlayPopupType::FreezeTime);
    manager().AddPopupToQueue(limit);
    manager().AddPopupToQueue(rest);
    // Adding a waiting popup again changes nothing: three calls leave a count of 2, the popup on
    // screen included.
    manager().AddPopupToQueue(rest);
    EXPECT_EQ(manager().QueuedCount(), 2);
    EXPECT_THAT(journal, ElementsAre("Limit: show"));
    limit->Close();
    EXPECT_THAT(journal, ElementsAre("Limit: show", "Rest: show"));
    EXPECT_TRUE(manager().PopupInScreen());
    rest->Close();
    EXPECT_FALSE(manager().PopupInScreen());

    // Queued the other way round the rest period shows first and the time limit waits.
    journal.clear();
    manager().AddPopupToQueue(rest);
    manager().AddPopupToQueue(limit);
    rest->Close();
    limit->Close();
    EXPECT_THAT(journal, ElementsAre("Rest: show", "Limit: show"));
}

TEST_F(OverlayPopupManagerTest, ASceneLoadEmptiesTheQueueAndTheShownPopupEndsIt) {
    auto* shown = NewOverlay("Shown", OverlayPopupType::StudyTimeLimit);
    auto* waiting = NewOverlay("Waiting", OverlayPopupType::StudyTimeLimit);
    // Both objects must outlive the scene change, since the test still closes one of them
    // afterwards.
    engine::DontDestroyOnLoad(shown->gameObject());
    engine::DontDestroyOnLoad(waiting->gameObject());
    manager().AddPopupToQueue(shown);
    manager().AddPopupToQueue(waiting);
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    // The load clears the queue, yet the popup on screen counts as shown until its own close
    // callback runs. The waiting one is dropped for good, so that close brings up nothing new.
    EXPECT_EQ(manager().QueuedCount(), 0);
    EXPECT_TRUE(manager().PopupInScreen());
    shown->Close();
    EXPECT_FALSE(manager().PopupInScreen());
    EXPECT_THAT(journal, ElementsAre("Shown: show"));
}

TEST_F(OverlayPopupManagerTest, OverlaysHearSceneChangesFrameworkScreensAndTheStudyCenterByPriority) {
    auto* first = NewOverlay("Limit A", OverlayPopupType::StudyTimeLimit);
    auto* second = NewOverlay("Limit B", OverlayPopupType::StudyTimeLimit);
    auto* rest = NewOverlay("Rest", OverlayPopupType::FreezeTime);
    auto* gone = NewOverlay("Gone", OverlayPopupType::FreezeTime);
    for (auto* overlay : {first, second, rest, gone}) {
        engine::DontDestroyOnLoad(overlay->gameObject());
        manager().AddGlobalEventListener(overlay);
    }
    // A repeated registration is ignored and a destroyed overlay drops out: five calls, less one
    // repeat and one destroyed object, leave 3 listeners.
    manager().AddGlobalEventListener(first);
    engine::DestroyImmediate(gone->gameObject());
    ASSERT_TRUE(LoadAndFinish("Lesson"));
    TB::QL::StudyCenter::SetOnScreen(true);
    // FreezeTime listeners hear an event before StudyTimeLimit ones even when registered later,
    // and equal types keep the order in which they were added.
    EXPECT_THAT(journal, ElementsAre("Rest: start StartScene>Lesson", "Limit A: start StartScene>Lesson",
                                     "Limit B: start StartScene>Lesson", "Rest: finish Lesson<StartScene",
                                     "Limit A: finish Lesson<StartScene", "Limit B: finish Lesson<StartScene",
                                     "Rest: study center open", "Limit A: study center open", "Limit B: study center open"));
    EXPECT_EQ(manager().ListenerCount(), 3);
    manager().RemoveGlobalEventListener(second);
    journal.clear();
    TB::QL::StudyCenter::SetOnScreen(false);
    EXPECT_THAT(journal, ElementsAre("Rest: study center closed", "Limit A: study center closed"));
}

TEST_F(OverlayPopupManagerTest, APopupThatNeverClosesKeepsTheOthersWaiting) {
    auto* stuck = NewOverlay("Stuck", OverlayPopupType::StudyTimeLimit);
    auto* rest = NewOverlay("Rest", OverlayPopupType::FreezeTime);
    manager().AddPopupToQueue(stuck);
    manager().AddPopupToQueue(rest);
    RunFor(5.0f);
    EXPECT_TRUE(manager().PopupInScreen());
    EXPECT_THAT(journal, ElementsAre("Stuck: show"));
    // Removal goes by class, and both overlays are TestOverlay, so one call takes the count from 2
    // to 0. The waiting popup must not be shown in passing when the one ahead of it goes.
    manager().RemovePopupFromQueue<TestOverlay>();
    EXPECT_EQ(manager().QueuedCount(), 0);
    EXPECT_THAT(journal, ElementsAre("Stuck: show"));
}

}  // namespace
