/*
 * Drives the character card: both Show overloads set the current character and pass it to
 * ShowCharacter, which refreshes proficiency, card and mark label together. The paging handlers
 * move an index through the lists given to Show and redraw the same way. The overlay does not
 * change pages itself; review, practice and the mark button report through the callback stored by
 * Setup. Setup therefore has to run before the buttons can do anything, and answers that arrive
 * later test the overlay again before using it.
 */
#include "app/hub/CharacterLibrary/CharacterLibraryOverlay.h"

#include <string>
#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/CharacterLibrary/CharacterLibraryParentsLock.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"
#include "app/hub/CharacterLibrary/OverlayCard.h"
#include "app/shell/GameJumpHelper.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {

using DataManagement::RuntimeDataManager;

namespace {

// Yields 0 when there is no character or no data is loaded, which IsCurrentCharacterLearned then
// reads as not learned.
int ProficiencyOf(const Character* character) {
    int proficiency = 0;
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    if (character && data) data->GetProficiency(character->ID, proficiency);
    return proficiency;
}

int IdOf(const Character* character) { return character ? character->ID : 0; }

}  // namespace

void CharacterLibraryOverlay::Setup(LibraryPopupWindow* popupWindow, CharacterLibraryParentsLock* parentsLock,
                                    PageChangeCallback onReadyToChangePage) {
    _popupWindow = popupWindow;
    _parentsLock = parentsLock;
    _onReadyToChangePage = std::move(onReadyToChangePage);
    auto bind = [this](engine::ui::Button* button, void (CharacterLibraryOverlay::*handler)()) {
        if (button) button->onClick().AddListener(engine::Delegate<void()>(this, [this, handler] { (this->*handler)(); }));
    };
    bind(leftArrow.get(), &CharacterLibraryOverlay::OnLeftArrow);
    bind(rightArrow.get(), &CharacterLibraryOverlay::OnRightArrow);
    bind(reviewLesson.get(), &CharacterLibraryOverlay::OnReviewLesson);
    bind(practice.get(), &CharacterLibraryOverlay::OnPractice);
    bind(toggleImportant.get(), &CharacterLibraryOverlay::OnToggleImportant);
}

void CharacterLibraryOverlay::Show(std::vector<const Character*> characters, std::vector<CharacterGrid::Type> types,
                                   int index, Filter filter) {
    _allGrids = std::move(characters);
    _allTypes = std::move(types);
    _displayingGridIndex = index;
    _canShowArrows = filter != Filter::Important;
    // An index outside the list leaves no current character and the Gray type. ShowCharacter still
    // runs, with id 0 and proficiency 0, and the review, practice and mark handlers return early.
    _currentCharacter = index >= 0 && index < static_cast<int>(_allGrids.size()) ? _allGrids[static_cast<size_t>(index)] : nullptr;
    const auto type = index >= 0 && index < static_cast<int>(_allTypes.size()) ? _allTypes[static_cast<size_t>(index)]
                                                                               : CharacterGrid::Type::Gray;
    ShowCharacter(type, 0);
    UpdateArrows();
    gameObject()->SetActive(true);
}

// Clearing both lists drops what an earlier grid visit left behind, so neither arrow handler can
// page: with an empty list the last index is -1 and the displayed one is 0.
void CharacterLibraryOverlay::Show(int characterId, int practiceResult) {
    _canShowArrows = false;
    _allGrids.clear();
    _allTypes.clear();
    _displayingGridIndex = 0;
    UpdateArrows();
    gameObject()->SetActive(true);
    const Character* character = nullptr;
    CharacterDictionary::GetCharacter(characterId, character);
    _currentCharacter = character;
    ShowCharacter(LibraryGridHelper::CheckCharacterGridType(characterId), practiceResult);
    // Logged after ShowCharacter because that call refreshes the proficiency reported here.
    QLAnalytics::LogLibraryPracticeDone(IdOf(_currentCharacter), _currentCharacterProficiency, practiceResult);
}

// The proficiency is read first since the log, the card and IsCurrentCharacterLearned share it. A
// practice result other than 0 can come only from the hub start overload. The label names the
// action a tap will take, so a marked character shows the text for removing the mark.
void CharacterLibraryOverlay::ShowCharacter(CharacterGrid::Type type, int practiceResult) {
    _currentCharacterProficiency = ProficiencyOf(_currentCharacter);
    QLAnalytics::LogLibraryShowDetail(IdOf(_currentCharacter), _currentCharacterProficiency);
    if (card) card->UpdateVisual(_currentCharacter, _currentCharacterProficiency, type, practiceResult);
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    const bool important = _currentCharacter && data && data->IsStrengthen(_currentCharacter->ID);
    if (toggleImportantText) toggleImportantText->SetText(important ? "取消重点字" : "设为重点字");
}

void CharacterLibraryOverlay::UpdateArrows() {
    // The size is cast to int before the subtraction, so an empty list gives -1 instead of a huge
    // unsigned value. With three characters and index 1, last is 2 and both arrows show; one step
    // right makes the index 2 and hides the right arrow.
    const int last = static_cast<int>(_allGrids.size()) - 1;
    if (leftArrow) leftArrow->gameObject()->SetActive(_canShowArrows && _displayingGridIndex > 0);
    if (rightArrow) rightArrow->gameObject()->SetActive(_canShowArrows && _displayingGridIndex < last);
}

void CharacterLibraryOverlay::OnLeftArrow() {
    if (_displayingGridIndex > 0) Page(-1, leftArrow.get());
}

void CharacterLibraryOverlay::OnRightArrow() {
    if (_displayingGridIndex < static_cast<int>(_allGrids.size()) - 1) Page(1, rightArrow.get());
}

// Does no range check of its own: the arrow handlers make sure that index plus step stays inside
// _allGrids. A missing type falls back to Gray, so a shorter type list does not stop paging.
void CharacterLibraryOverlay::Page(int step, engine::ui::Button* arrow) {
    _displayingGridIndex += step;
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_Click");
    if (arrow) Utils::InteractTweener::Bounce(arrow->transform());
    const auto index = static_cast<size_t>(_displayingGridIndex);
    _currentCharacter = _allGrids[index];
    ShowCharacter(index < _allTypes.size() ? _allTypes[index] : CharacterGrid::Type::Gray, 0);
    UpdateArrows();
}

// Leaves the current character, its proficiency and the index in place, so the getters still
// answer for the last card after hiding.
void CharacterLibraryOverlay::Hide() {
    if (card) card->Reset();
    gameObject()->SetActive(false);
}

void CharacterLibraryOverlay::OnReviewLesson() {
    if (!_currentCharacter || _reviewPending) return;
    // Blocks a second tap while the first request is unanswered; the answer clears it whether or
    // not the content is ready.
    _reviewPending = true;
    // Id, proficiency and character are copied because the user may page to another card before
    // the answer comes; the log and page change then still concern the one tapped.
    const int id = _currentCharacter->ID;
    const int proficiency = _currentCharacterProficiency;
    const Character* character = _currentCharacter;
    engine::Ref<CharacterLibraryOverlay> self(this);
    Common::GameJumpHelper::JumpToReviewCharacterSector(id, [self, id, proficiency, character](bool ready) {
        if (!self) return;
        self->_reviewPending = false;
        if (!ready) return;  // the content is not there: the card stays open
        QLAnalytics::LogLibraryToLesson(IdOf(character), proficiency);
        if (self->_onReadyToChangePage) self->_onReadyToChangePage(ClosePage, {id, false, false});
    });
}

// This jump hands back no answer, unlike the review one, so the page is asked to close straight
// after it.
void CharacterLibraryOverlay::OnPractice() {
    if (!_currentCharacter) return;
    const int id = _currentCharacter->ID;
    Common::GameJumpHelper::JumpToImportantCharacterPractice();
    if (_onReadyToChangePage) _onReadyToChangePage(ClosePage, {id, false, false});
    QLAnalytics::LogLibraryPractice(IdOf(_currentCharacter), _currentCharacterProficiency);
}

// The mark changes only after the parental lock passes. The lock may answer at once or much later,
// so the character is captured and compared again with the one on the card; if the card has moved
// on, nothing is changed.
void CharacterLibraryOverlay::OnToggleImportant() {
    if (!_currentCharacter || !_parentsLock) return;
    engine::Ref<CharacterLibraryOverlay> self(this);
    const Character* character = _currentCharacter;
    _parentsLock->TryShowParentsLock([self, character](bool passed) {
        if (!passed || !self || self->_currentCharacter != character) return;
        auto* data = RuntimeDataManager::CurrentCharactersData();
        if (!data) return;
        // The new value is computed after the lock's answer, from the mark as it stands then. An
        // unmarked character gives true and is sent on as {id, true, false}; a marked one gives
        // {id, false, false}.
        const bool value = !data->IsStrengthen(character->ID);
        const int proficiency = self->_currentCharacterProficiency;
        if (data->SetStrengthen(character->ID, value)) {
            if (self->_onReadyToChangePage) self->_onReadyToChangePage(ToImportantFilter, {character->ID, value, false});
            if (value) QLAnalytics::LogLibraryImportantSet(IdOf(character), proficiency);
            else QLAnalytics::LogLibraryImportantRemove(IdOf(character), proficiency);
            return;
        }
        // Reached when SetStrengthen refuses the change. The popup says the important characters
        // are full and asks whether to adjust them by hand; only the right button continues,
        // sending {id, false, true} to open replace mode.
        if (!self->_popupWindow) return;
        self->_popupWindow->Show("无法设置", "重点字已经设置满了，需要手动调整吗？", "取消", "确定", false, true,
                                 [self, character, proficiency](LibraryPopupWindow::ButtonType button) {
                                     if (button != LibraryPopupWindow::ButtonType::Right || !self) return;
                                     if (self->_onReadyToChangePage)
                                         self->_onReadyToChangePage(ToImportantFilter, {character->ID, false, true});
                                     QLAnalytics::LogLibraryImportantRemove(IdOf(character), proficiency);
                                 });
    });
}

}  // namespace TB::QL::CharacterLibrary
