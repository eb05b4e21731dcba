/*
 * Runs the character library window, from its opening view to the answer given on closing.
 * Initialize wires tabs, layouts, overlay and parents' lock together and must come before DoLogic,
 * which chooses between the plain grid, a character's page and a restored view. ReloadGrid
 * switches between the normal and the important layout, and the latter passes the lock first. When
 * the overlay asks to leave for another page, the tabs and scroll position go into static state
 * that the next window picks up. The close paths meet in CloseCharacterLibrary, which gives its
 * answer once.
 */
#include "app/hub/CharacterLibrary/CharacterLibrary.h"

#include <algorithm>
#include <map>
#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/CharacterLibrary/CharacterLibraryParentsLock.h"
#include "app/hub/CharacterLibrary/CharacterLibraryTabs.h"
#include "app/hub/CharacterLibrary/LibraryPopupMessageManager.h"
#include "app/hub/CharacterLibrary/LibraryDownloadHelper.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/hub/CharacterLibrary/LibraryHelperPopup.h"
#include "app/hub/CharacterLibrary/LibraryImportantLayout.h"
#include "app/hub/CharacterLibrary/LibraryNormalLayout.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"
#include "app/shell/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"

namespace TB::QL::CharacterLibrary {

using Base::EventAggregator::TBBaseEventAggregator;
using DataManagement::RuntimeDataManager;
using ActionType = MainHubStartAction::ActionType;

namespace {

// Kept outside the window because the state saved by one instance is read by a later one, after
// the first has closed.
struct LibraryStatics {
    std::optional<CharacterLibrary::CharacterLibraryState> savedState;
    CharacterLibrary* instance = nullptr;
};

LibraryStatics& Statics() {
    static LibraryStatics statics;
    static const engine::StaticStateReset reset("TB::QL::CharacterLibrary::CharacterLibrary", [] { Statics() = {}; });
    return statics;
}

// A boxed id, or a map whose last key is the id.
bool CharacterIdOf(const std::any& parameter, int& id) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
    // or foreign parameter falls through to false.
    if (const auto* value = std::any_cast<int>(&parameter)) {
        id = *value;
        return true;
    }
    if (const auto* map = std::any_cast<std::map<int, int>>(&parameter); map && !map->empty()) {
        // std::map keeps its keys sorted, so the last is the largest: keys 12 and 40 give 40.
        id = map->rbegin()->first;
        return true;
    }
    return false;
}

// Goes from the character to its lesson and from the lesson to its phase, whose enum value serves
// as the tab index. A character without a lesson, or a lesson without a phase, gives the first
// tab, 0.
int PhaseOfCharacter(int characterId) {
    LessonConfigs lesson;
    LessonPhase phase = LessonPhase::Phase1;
    if (LessonConfigsContainer::GetConfigsByCharacterId(characterId, lesson) &&
        LessonConfigsContainer::GetLessonPhase(lesson.ID, phase))
        return static_cast<int>(phase);
    return 0;
}

}  // namespace

// Defined here, where the types held through unique_ptr are complete, as destroying them requires.
CharacterLibrary::CharacterLibrary() = default;
CharacterLibrary::~CharacterLibrary() = default;

CharacterLibrary* CharacterLibrary::Instance() { return Statics().instance; }
const std::optional<CharacterLibrary::CharacterLibraryState>& CharacterLibrary::SavedState() { return Statics().savedState; }
void CharacterLibrary::SetSavedState(std::optional<CharacterLibraryState> state) { Statics().savedState = std::move(state); }

void CharacterLibrary::Initialize(const std::any& param) {
    Statics().instance = this;
    QLWindowBase::Initialize(param);
    // Matches only a parameter stored as exactly std::function<void()>; a bare lambda in the any
    // would not be recognised. With anything else no close callback is taken.
    if (const auto* close = std::any_cast<std::function<void()>>(&param)) _closeModuleCallback = *close;
    _currentState = State::CharacterGrid;
    // Lock and grid helper are created first because the overlay and the layouts below receive raw
    // pointers to them; this window keeps ownership.
    _parentsLock = std::make_unique<CharacterLibraryParentsLock>(popupMessageManager.get());
    _gridHelper = std::make_unique<LibraryGridHelper>(characterCard);

    if (phaseTabs) phaseTabs->Setup(0, [this](int index) { OnPhaseTabsClicked(index); });
    if (filterTabs) filterTabs->Setup(0, [this](int index) { OnFilterTabsClicked(index); });
    if (overlay) {
        overlay->Setup(popupWindow.get(), _parentsLock.get(),
                       [this](const std::string& action, CharacterLibraryOverlay::PageChangeArgs args) {
                           OnOverlayReadyToJump(action, args);
                       });
        overlay->gameObject()->SetActive(false);
    }
    auto onTap = [this](CharacterGrid* cell) { HandleOnGridTap(cell); };
    if (normalLayout) normalLayout->Setup(_gridHelper.get(), onTap);
    if (importantLayout) {
        importantLayout->Setup(_gridHelper.get(), onTap);
        // Ids reported here gather in _modifiedCharacterIds and are handed over when the library
        // closes.
        importantLayout->onCharacterModified = [this](int id) { AddModified(id); };
        importantLayout->Toggle(false);
    }
    if (popupWindow) popupWindow->gameObject()->SetActive(false);

    if (downloadButton) {
        downloadButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnDownloadButton(); }));
    }
    if (helpButton) helpButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnHelpButton(); }));
    if (soundPlayer) soundPlayer->Initialize();

    QLAnalytics::LogHubTapButton("CharacterLibrary", "None");
    TBBaseEventAggregator::GetEvent<CloseModuleWindowEvent>().Subscribe(engine::Bind(this, &CharacterLibrary::OnCloseModuleWindow));
    // Tells the two places that unsubscribe, closing and destruction, whether there is still a
    // subscription to remove.
    _subscribed = true;
}

// Keeps the answer for closing, then picks the opening view from the hub's start action. A
// character id opens that character's page over a restored grid, a Trophy action restores the grid
// alone, and without either action the first phase is shown.
void CharacterLibrary::DoLogic(std::function<void(bool confirm)> answer) {
    _onClose = std::move(answer);
    auto& action = RuntimeDataManager::MainHubStartAction;
    int characterId = 0;
    if (action.HasAction(ActionType::CharacterLibrary) && CharacterIdOf(action.Parameter(), characterId)) {
        // Cleared once the id has been copied out, so the next opening does not jump to the same
        // character again.
        action.ClearAction();
        if (phaseTabs) phaseTabs->ToggleToTab(PhaseOfCharacter(characterId));
        _currentState = State::CharacterInfo;
        if (overlay) overlay->Show(characterId, RuntimeDataManager::CharacterLibraryPracticeResult);
        // The overlay has already received the result; zeroing it keeps a later opening from
        // showing it a second time.
        RuntimeDataManager::CharacterLibraryPracticeResult = 0;
        RestoreSavedState();
    } else if (action.HasAction(ActionType::CharacterLibrary)) {
        // A parameter that names no character: the library opens as from the hub button.
        action.ClearAction();
        OnPhaseTabsClicked(0);
        if (phaseTabs) phaseTabs->ToggleToTab(0);
    } else if (action.HasAction(ActionType::Trophy)) {
        RestoreSavedState();
    } else {
        OnPhaseTabsClicked(0);
        if (phaseTabs) phaseTabs->ToggleToTab(0);
    }
}

void CharacterLibrary::RestoreSavedState() {
    // Copied before the slot is emptied, so a saved state serves one opening; with none saved the
    // defaults of CharacterLibraryState apply.
    const CharacterLibraryState state = Statics().savedState.value_or(CharacterLibraryState{});
    Statics().savedState.reset();
    // The child left from behind the lock; coming back does not ask again.
    if (static_cast<Filter>(state.FilterIndex) == Filter::Important && _parentsLock) _parentsLock->MarkPassed();
    ReloadGrid(state.PhaseIndex, static_cast<Filter>(state.FilterIndex), -1, false, false, state.RingListPosition);
}

// For the Important filter the phase and position are not used, and the switch happens in the
// lock's answer, possibly after this call has returned. The other filters switch at once. Callers
// with no particular character to place pass -1 as specialCharacterId.
void CharacterLibrary::ReloadGrid(int phase, Filter filter, int specialCharacterId, bool toImportant, bool replaceMode,
                                  RingList::RingListPosition position) {
    if (filter == Filter::Important) {
        if (!_parentsLock) return;
        // The answer may come after the window is gone, so the lambda holds a Ref and checks it
        // before touching a member. If the lock is not passed, both layouts stay as they were.
        engine::Ref<CharacterLibrary> self(this);
        _parentsLock->TryShowParentsLock([self, specialCharacterId, toImportant, replaceMode](bool passed) {
            if (!passed || !self) return;
            if (self->filterTabs) self->filterTabs->ToggleToTab(static_cast<int>(Filter::Important));
            if (self->importantLayout) self->importantLayout->Toggle(true);
            if (self->normalLayout) self->normalLayout->Toggle(false);
            if (self->importantLayout) self->importantLayout->Show(specialCharacterId, toImportant, replaceMode);
        });
        return;
    }
    if (filterTabs) filterTabs->ToggleToTab(static_cast<int>(filter));
    if (normalLayout) normalLayout->Toggle(true);
    if (importantLayout) importantLayout->Toggle(false);
    if (normalLayout) normalLayout->ReloadCharactersGridLayout(phase, filter, std::move(position));
    if (phaseTabs) phaseTabs->ToggleToTab(phase);
}

void CharacterLibrary::OnPhaseTabsClicked(int index) {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_Click");
    // A negative current index is taken as the first tab, so -1 becomes 0 and the cast gets a
    // usable value.
    const Filter filter = filterTabs ? static_cast<Filter>(std::max(filterTabs->CurrentIndex(), 0)) : Filter::All;
    ReloadGrid(index, filter, -1, false, false, {});
}

void CharacterLibrary::OnFilterTabsClicked(int index) {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_Click");
    // The filter changes while the phase is kept, and the empty position means the earlier scroll
    // position is not carried over.
    ReloadGrid(phaseTabs ? std::max(phaseTabs->CurrentIndex(), 0) : 0, static_cast<Filter>(index), -1, false, false, {});
}

void CharacterLibrary::HandleOnGridTap(CharacterGrid* cell) {
    if (!cell) return;
    // An empty important slot has no character to show, so the tap leads to the learned characters
    // instead.
    if (cell->GridType == CharacterGrid::Type::Empty) {
        OnFilterTabsClicked(static_cast<int>(Filter::Learned));
        return;
    }
    if (!cell->MyCharacter || !_gridHelper || !overlay) return;
    const auto& characters = _gridHelper->DisplayCharacter();
    // Compared by ID and not by address, so the cell may hold another object for the same
    // character. The overlay receives the whole displayed list with the position in it: a match on
    // the third character passes 2. A character no longer in the list is ignored.
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [cell](const Character* c) { return c && c->ID == cell->MyCharacter->ID; });
    if (found == characters.end()) return;
    _currentState = State::CharacterInfo;
    const Filter filter = filterTabs ? static_cast<Filter>(std::max(filterTabs->CurrentIndex(), 0)) : Filter::All;
    overlay->Show(characters, _gridHelper->DisplayType(), static_cast<int>(found - characters.begin()), filter);
}

// Keeps each id once, in the order of first change, however often a character is moved in and out.
void CharacterLibrary::AddModified(int characterId) {
    if (std::find(_modifiedCharacterIds.begin(), _modifiedCharacterIds.end(), characterId) == _modifiedCharacterIds.end())
        _modifiedCharacterIds.push_back(characterId);
}

// Handles the overlay's two requests: leaving the library, with a way back if a character is
// given, and moving to the important list. Other action names are ignored.
void CharacterLibrary::OnOverlayReadyToJump(const std::string& action, CharacterLibraryOverlay::PageChangeArgs args) {
    if (action == CharacterLibraryOverlay::ClosePage) {
        if (args.characterId > 0) {
            // Stored as the start action so that DoLogic of the next window reopens this
            // character; CharacterIdOf unpacks the boxed id there. An id of 0 or less closes the
            // library without leaving an action or saved state.
            RuntimeDataManager::MainHubStartAction.SetAction(ActionType::CharacterLibrary, std::any(args.characterId));
            CharacterLibraryState state;
            state.FilterIndex = filterTabs ? std::max(filterTabs->CurrentIndex(), 0) : 0;
            state.PhaseIndex = phaseTabs ? std::max(phaseTabs->CurrentIndex(), 0) : 0;
            // The position comes from the normal layout whichever filter is active;
            // RestoreSavedState passes it on, and ReloadGrid uses it for filters other than
            // Important.
            if (normalLayout) state.RingListPosition = normalLayout->GetRingListCurrentPosition();
            Statics().savedState = state;
        }
        CloseCharacterLibrary();
    } else if (action == CharacterLibraryOverlay::ToImportantFilter) {
        // The overlay goes first, which also returns the state to CharacterGrid, so the back and
        // help buttons act on the grid that follows.
        CloseOverlay();
        if (filterTabs) filterTabs->ToggleToTab(static_cast<int>(Filter::Important));
        AddModified(args.characterId);
        ReloadGrid(phaseTabs ? std::max(phaseTabs->CurrentIndex(), 0) : 0, Filter::Important, args.characterId,
                   args.toImportant, args.replaceMode, {});
    }
}

void CharacterLibrary::CloseOverlay() {
    _currentState = State::CharacterGrid;
    if (overlay) overlay->Hide();
}

void CharacterLibrary::CloseCharacterLibrary() {
    // Back, a forced close and the overlay can each lead here; the flag makes a second call do
    // nothing, so the modified ids and the answer are delivered once.
    if (_closing) return;
    _closing = true;
    if (!_modifiedCharacterIds.empty()) GameManager::DoCharactersUpdateLogic(_modifiedCharacterIds);
    // Unsubscribed before the answer is given, so a close event raised by the answer's receiver no
    // longer reaches this window.
    if (_subscribed) {
        TBBaseEventAggregator::GetEvent<CloseModuleWindowEvent>().Unsubscribe(engine::Bind(this, &CharacterLibrary::OnCloseModuleWindow));
        _subscribed = false;
    }
    // The callback is moved into a local and runs from there, so it does not depend on the member
    // if the receiver tears the window down.
    if (auto close = std::move(_onClose)) close(false);
}

void CharacterLibrary::OnCloseModuleWindow(MainHubMenuType type) {
    if (type == MainHubMenuType::CharacterLibrary) DoForceCloseLogic();
}

void CharacterLibrary::Hide(std::function<void()> done) {
    QLWindowBase::Hide(std::move(done));
    // Runs as soon as the base Hide returns and does not wait for done to be called.
    if (_closeModuleCallback) _closeModuleCallback();
}

// Goes back one level per press: first the popup, then the character page, and with neither open
// the library itself.
void CharacterLibrary::DoCloseWindowLogic() {
    if (popupWindow && popupWindow->IsShowing()) {
        popupWindow->Hide();
        return;
    }
    if (_currentState == State::CharacterInfo) {
        CloseOverlay();
        // The important list is shown anew on the way back, again by way of the lock; with another
        // filter the grid under the overlay is left as it was.
        if (filterTabs && filterTabs->CurrentIndex() == static_cast<int>(Filter::Important))
            ReloadGrid(phaseTabs ? std::max(phaseTabs->CurrentIndex(), 0) : 0, Filter::Important, -1, false, false, {});
        return;
    }
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_ClickBack");
    CloseCharacterLibrary();
}

// Unlike the back button, this clears popup and overlay in one go and then closes, without the
// back sound.
void CharacterLibrary::DoForceCloseLogic() {
    if (popupWindow && popupWindow->IsShowing()) popupWindow->Hide();
    if (_currentState == State::CharacterInfo) CloseOverlay();
    CloseCharacterLibrary();
}

void CharacterLibrary::OnHelpButton() {
    LibraryHelperPopup::HelpData help;
    if (_currentState == State::CharacterInfo && overlay) {
        help = LibraryHelperPopup::GetCharacterInfoHelpData(overlay->IsCurrentCharacterLearned());
    } else {
        help = LibraryHelperPopup::GetGridHelpData(filterTabs ? static_cast<Filter>(filterTabs->CurrentIndex()) : Filter::All);
    }
    if (popupWindow) popupWindow->Show(help.Title, help.MainText, "确定", false, {});
    if (!soundPlayer) return;
    // Stops the previous help voice before a new one starts, so repeated presses do not overlap;
    // -1 stands for no voice, also when the help has none to play.
    if (_lastVOId != -1) soundPlayer->Stop(_lastVOId);
    _lastVOId = help.VOToPlay.empty() ? -1 : soundPlayer->Play(help.VOToPlay);
}

void CharacterLibrary::OnDownloadButton() {
    // The phase tab's index is used directly as the LessonPhase value, so the order of the tabs
    // must match that enum.
    LibraryDownloadHelper(popupWindow.get())
        .DownloadCopybook(static_cast<LessonPhase>(phaseTabs ? std::max(phaseTabs->CurrentIndex(), 0) : 0));
}

void CharacterLibrary::OnDestroy() {
    // Covers a window destroyed without having been closed; after a normal close the flag is
    // already false and the step is skipped.
    if (_subscribed) {
        TBBaseEventAggregator::GetEvent<CloseModuleWindowEvent>().Unsubscribe(engine::Bind(this, &CharacterLibrary::OnCloseModuleWindow));
        _subscribed = false;
    }
    // A newer window may have registered itself in the meantime, so the slot is emptied only if it
    // still points here.
    if (Statics().instance == this) Statics().instance = nullptr;
    QLWindowBase::OnDestroy();
}

}  // namespace TB::QL::CharacterLibrary
