/*
 * Opens the character library window the way the hub does and drives it through its tabs, popup,
 * overlay callback, event bus and back button. Besides what the window shows, the tests check what
 * it leaves in static state: the saved tabs, the hub's start action and the practice result, which
 * together decide how the next opening looks. Closing is observed through two counters fed by
 * callbacks. Presses act at once, while openings, closings and animations are given time with
 * RunFor before their results are read.
 */
#include <gmock/gmock.h>

#include "LibraryFixture.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/QLLogger.h"
#include "app/core/MainHubMenuType.h"
#include "app/hub/CharacterLibrary/CharacterLibrary.h"
#include "app/hub/CharacterLibrary/CharacterLibraryParentsLock.h"
#include "app/hub/CharacterLibrary/CharacterLibraryTabs.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/hub/CharacterLibrary/LibraryGridRow.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Text.h"
#include "app/hub/CharacterLibrary/LibraryImportantLayout.h"
#include "app/hub/CharacterLibrary/LibraryNormalLayout.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"
#include "app/hub/CharacterLibrary/OverlayCard.h"
#include "app/hub/CharacterLibraryModule.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::CharacterLibrary {
namespace {

using Common::Popup::QLPopupManager;
using DataManagement::RuntimeDataManager;
using ActionType = MainHubStartAction::ActionType;

class CharacterLibraryTest : public LibraryFixture {
protected:
    // The popup templates are registered before any test calls Open, which asks the popup manager
    // for the library by its type.
    void SetUp() override {
        LibraryFixture::SetUp();
        Common::Popup::QLPopupTemplates::Register();
        CharacterLibrary::RegisterTemplate();
        SetTypicalChild();
    }

    // Resets closed but not moduleClosed, so after a second Open closed counts the new window
    // alone. The module callback is wrapped as a std::function<void()> inside the std::any,
    // because any_cast matches the exact stored type and a bare lambda would be another one. The
    // result can be null, so callers assert on it first.
    CharacterLibrary* Open() {
        closed = 0;
        QLPopupManager::ShowPopup<CharacterLibrary>(std::any(std::function<void()>([this] { ++moduleClosed; })),
                                                    [this] { ++closed; }, 80);
        RunFor(0.2f);
        return CharacterLibrary::Instance();
    }
    // A failed ASSERT leaves just this helper, not the calling test. That is also why it returns
    // void, which gtest's fatal assertions require.
    static void Press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    int closed = 0;
    int moduleClosed = 0;
};

TEST_F(CharacterLibraryTest, FromTheHubButtonItOpensAtTheFirstPhaseAndKeepsASavedState) {
    CharacterLibrary::CharacterLibraryState saved;
    saved.PhaseIndex = 1;
    saved.FilterIndex = 2;
    // This test sets no start action, so the stored indices 1 and 2 must not reach the tabs, and
    // the state must still be there afterwards.
    CharacterLibrary::SetSavedState(saved);
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->phaseTabs->CurrentIndex(), 0);
    EXPECT_EQ(library->filterTabs->CurrentIndex(), 0);
    EXPECT_EQ(library->GridHelper()->RowCharacterList().size(), 3u);
    EXPECT_EQ(library->CurrentState(), CharacterLibrary::State::CharacterGrid);
    EXPECT_TRUE(CharacterLibrary::SavedState().has_value());
    EXPECT_TRUE(library->downloadButton->gameObject()->activeSelf());
}

// The copybook button offers the phase's copybook; its two buttons only note the tap.
TEST_F(CharacterLibraryTest, TheCopybookButtonOffersThePhasesCopybook) {
    Base::TBBaseTestMode::Instance()->SetEnabled(true);  // the app logger prints in test mode
    QLLogger::Initialize();
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    const struct {
        // The phase doubles as the index of the tab to press.
        int phase;
        const char* text;
    } cases[] = {{0, "已经为您准备好1-230字练字帖"}, {1, "已经为您准备好231-591字练字帖"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Press(library->phaseTabs->tabs[static_cast<size_t>(c.phase)].button.get());
        RunFor(0.1f);
        Press(library->downloadButton.get());
        auto* popup = library->popupWindow.get();
        ASSERT_TRUE(popup->IsShowing());
        EXPECT_EQ(popup->titleText->text(), "温馨提示");
        EXPECT_EQ(popup->mainText->text(), c.text);
        EXPECT_EQ(popup->leftButtonText->text(), "下载文件");
        EXPECT_EQ(popup->rightButtonText->text(), "微信分享");
        EXPECT_TRUE(popup->close->gameObject()->activeSelf());
        Press(popup->left.get());
        EXPECT_TRUE(log().Contains("LibraryDownloadHelper: Download PDF."));
        // The next pass starts by pressing a phase tab and then asserts that the popup is showing,
        // so a popup left up from this pass would make that assertion meaningless.
        if (popup->IsShowing()) popup->Hide();
    }
    // The loop ended on phase 1 with the popup hidden, so it is opened once more for the right
    // button.
    Press(library->downloadButton.get());
    Press(library->popupWindow->right.get());
    EXPECT_TRUE(log().Contains("LibraryDownloadHelper: Share to WeChat."));
    // Neither popup button may take the library down with it.
    EXPECT_EQ(closed, 0);
}

TEST_F(CharacterLibraryTest, TheListsRowsShowTheirWeekAndCharacters) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    RunFor(0.3f);
    auto* first = library->normalLayout->_ringList->ItemList.at(0)->GetComponent<::LibraryGridRow>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_chapterLabel->text(), "第1章");
    // Asserted before the next line reads the ID through it.
    ASSERT_TRUE(first->_characterCards.at(0)->MyCharacter);
    EXPECT_EQ(first->_characterCards[0]->MyCharacter->ID, 1);
    EXPECT_EQ(first->_characterCards[1]->GridType, CharacterGrid::Type::White);
    // The slot at index 3 exists in the row but is switched off, so a card without a character to
    // show leaves no empty frame.
    EXPECT_FALSE(first->_characterCards[3]->gameObject()->activeSelf());
}

TEST_F(CharacterLibraryTest, TabsReloadTheGridAndTheSelectedTabDoesNothing) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    // The filter's enum value is used as the tab index, so the order of the enum and the order of
    // the tabs must agree.
    Press(library->filterTabs->tabs[static_cast<size_t>(Filter::Warning)].button.get());
    RunFor(0.1f);
    EXPECT_EQ(library->GridHelper()->RowCharacterList(), (std::vector<LibraryGridHelper::Row>{{3, 7}}));
    Press(library->phaseTabs->tabs[1].button.get());
    RunFor(0.1f);
    EXPECT_EQ(library->phaseTabs->CurrentIndex(), 1);
    EXPECT_TRUE(library->normalLayout->IsEmptyPageShown());
    // A reload would take the empty page down before rebuilding.
    Press(library->phaseTabs->tabs[1].button.get());
    // There is deliberately no RunFor between the press and this check: given a frame, a reload
    // could put the empty page back and go unnoticed.
    EXPECT_TRUE(library->normalLayout->IsEmptyPageShown());
}

// Leaving for a practice game saves the tabs and the list position and leaves the character for
// the hub; the next visit reopens there on the card, animates the game's change once, and drops
// the saved state.
TEST_F(CharacterLibraryTest, LeavingForPracticeAndComingBackRestoresTheLibraryOnTheCard) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    Press(library->phaseTabs->tabs[1].button.get());
    Press(library->filterTabs->tabs[static_cast<size_t>(Filter::Learned)].button.get());
    RunFor(0.2f);
    // The first value is the character's ID: the same 8 comes back below as the start action's
    // parameter.
    library->OnOverlayReadyToJump(CharacterLibraryOverlay::ClosePage, {8, false, false});
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(moduleClosed, 1);
    ASSERT_TRUE(RuntimeDataManager::MainHubStartAction.HasAction(ActionType::CharacterLibrary));
    // The parameter has to be stored as a plain int, since any_cast throws on any other type.
    EXPECT_EQ(std::any_cast<int>(RuntimeDataManager::MainHubStartAction.Parameter()), 8);
    ASSERT_TRUE(CharacterLibrary::SavedState().has_value());
    EXPECT_EQ(CharacterLibrary::SavedState()->PhaseIndex, 1);
    EXPECT_EQ(CharacterLibrary::SavedState()->FilterIndex, static_cast<int>(Filter::Learned));

    // Stands in for the game's outcome, set between the two visits. The library must read it on
    // opening and put it back to 0.
    RuntimeDataManager::CharacterLibraryPracticeResult = 50;
    library = Open();
    ASSERT_NE(library, nullptr);
    // The action, the saved state and the result are each used up by this opening, so a later one
    // would not jump to the card or animate the change again.
    EXPECT_FALSE(RuntimeDataManager::MainHubStartAction.HasAction(ActionType::CharacterLibrary));
    EXPECT_FALSE(CharacterLibrary::SavedState().has_value());
    EXPECT_EQ(RuntimeDataManager::CharacterLibraryPracticeResult, 0);
    EXPECT_EQ(library->phaseTabs->CurrentIndex(), 1);
    EXPECT_EQ(library->filterTabs->CurrentIndex(), static_cast<int>(Filter::Learned));
    EXPECT_EQ(library->CurrentState(), CharacterLibrary::State::CharacterInfo);
    ASSERT_TRUE(library->overlay->gameObject()->activeSelf());
    EXPECT_EQ(library->overlay->CurrentCharacter()->ID, 8);
    // Read 0.2 s into the opening, while the number is still climbing. After 4 more seconds it has
    // to rest on exactly 800.
    EXPECT_LT(library->overlay->card->ShownProficiency(), 800.0f);
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(library->overlay->card->ShownProficiency(), 800.0f);

    // Back closes the card first, then the library.
    library->DoAndroidBackButtonLogic();
    EXPECT_EQ(library->CurrentState(), CharacterLibrary::State::CharacterGrid);
    EXPECT_FALSE(library->overlay->gameObject()->activeSelf());
    EXPECT_EQ(closed, 0);
    library->DoAndroidBackButtonLogic();
    // The card is gone as soon as back is pressed, but the window's close callback is given a
    // moment to arrive.
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
}

// The child left from behind the lock: the important layout comes back without asking again.
TEST_F(CharacterLibraryTest, ASavedImportantStateCountsTheLockAsPassed) {
    CharacterLibrary::CharacterLibraryState saved;
    saved.FilterIndex = static_cast<int>(Filter::Important);
    CharacterLibrary::SetSavedState(saved);
    // The start action is what makes the saved state count. With the state alone the library opens
    // at its first tabs, as the first test shows.
    RuntimeDataManager::MainHubStartAction.SetAction(ActionType::CharacterLibrary, std::any(4));
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    // Nothing in this test passes the lock, so the flag can come only from restoring the Important
    // filter.
    EXPECT_TRUE(library->ParentsLock()->IsParentsLockPassed());
    EXPECT_TRUE(library->importantLayout->gameObject()->activeSelf());
    EXPECT_FALSE(library->normalLayout->gameObject()->activeSelf());
    EXPECT_EQ(library->filterTabs->CurrentIndex(), static_cast<int>(Filter::Important));
    EXPECT_EQ(library->GridHelper()->DisplayType().size(), 6u);
}

TEST_F(CharacterLibraryTest, EachChangedMarkIsListedOnceAndAFreedSlotTakesTheNextMark) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    library->ParentsLock()->MarkPassed();
    // Character 2 is marked and then unmarked, and 5 is marked after it. The changed IDs are {2,
    // 5}, with 2 listed once despite its two changes, while the strengthen list ends with one
    // entry because 2 gave up its place.
    library->OnOverlayReadyToJump(CharacterLibraryOverlay::ToImportantFilter, {2, true, false});
    library->OnOverlayReadyToJump(CharacterLibraryOverlay::ToImportantFilter, {2, false, false});
    library->OnOverlayReadyToJump(CharacterLibraryOverlay::ToImportantFilter, {5, true, false});
    EXPECT_EQ(library->ModifiedCharacterIds(), (std::vector<int>{2, 5}));
    EXPECT_EQ(library->importantLayout->StrengthenList().size(), 1u);
}

TEST_F(CharacterLibraryTest, TheHelpPopupClosesBeforeTheLibraryOnBack) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    Press(library->helpButton.get());
    ASSERT_TRUE(library->popupWindow->IsShowing());
    // One back press is used up by the popup, so the library stays open and closed remains 0.
    library->DoAndroidBackButtonLogic();
    EXPECT_FALSE(library->popupWindow->IsShowing());
    EXPECT_EQ(closed, 0);
}

TEST_F(CharacterLibraryTest, TheModuleWindowEventClosesOnlyTheLibrary) {
    auto* library = Open();
    ASSERT_NE(library, nullptr);
    auto& bus = Base::EventAggregator::TBBaseEventAggregator::GetEvent<CloseModuleWindowEvent>();
    // Another module's type goes first: the window hears the same event and has to ignore it.
    bus.Publish(MainHubMenuType::Ocr);
    RunFor(0.1f);
    EXPECT_EQ(closed, 0);
    bus.Publish(MainHubMenuType::CharacterLibrary);
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CharacterLibrary::Instance(), nullptr);
}

TEST_F(CharacterLibraryTest, TheModuleOpensTheWindowAndAsksTheHubToCloseOnlyWhileRunning) {
    auto* module = engine::GameObject::Create("Library")->AddComponent<MainHub::CharacterLibraryModule>();
    int requests = 0;
    bool stopped = false;
    // The hub goes back to its main module, which stops this one.
    module->OnReadyToClose = [&] {
        ++requests;
        module->StopModule([&] { stopped = true; });
    };
    // Not started yet, so there is nothing to close and no request may reach the hub.
    module->TryToClose();
    EXPECT_EQ(requests, 0);
    bool started = false;
    module->StartModule([&](bool ok) { started = ok; });
    RunFor(0.2f);
    EXPECT_TRUE(started);
    auto* library = CharacterLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // One back press runs the whole chain: the window closes, the module calls OnReadyToClose, and
    // the handler above stops the module and sets stopped.
    library->DoAndroidBackButtonLogic();
    RunFor(0.2f);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(module->IsRunning());
    // The module has stopped, so the count stays at 1.
    module->TryToClose();
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace TB::QL::CharacterLibrary
