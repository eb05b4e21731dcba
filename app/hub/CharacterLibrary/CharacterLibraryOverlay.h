/*
 * Declares the overlay that shows one character at a time and tells its owner, through a single
 * callback, when the library should close or switch filter. It works in two modes: over a list
 * from the grid, where arrows may page, or on a lone character with a practice result. State set
 * by Show is what the button handlers act on later.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "app/hub/CharacterLibrary/LibraryFilter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::QL::CharacterLibrary {

class CharacterLibraryParentsLock;
class LibraryPopupWindow;
class OverlayCard;

// The card over the library grid: pages through the displayed characters and offers the review
// lesson, the practice game and the important mark for a learnt one. Main thread only.
class CharacterLibraryOverlay : public engine::Behaviour {
public:
    // The action reaches the callback as a std::string, so receivers can compare it with these
    // names by content.
    static constexpr const char* ClosePage = "ClosePage";
    static constexpr const char* ToImportantFilter = "ToImportantFilter";
    // The page-change arguments: character id, to-important flag, replace-mode flag.
    struct PageChangeArgs {
        int characterId = 0;
        bool toImportant = false;
        // Set only when marking was refused and the user chose to adjust the list; toImportant is
        // false in that case.
        bool replaceMode = false;
    };
    using PageChangeCallback = std::function<void(const std::string& action, PageChangeArgs args)>;

    engine::Ref<engine::ui::Button> leftArrow;
    engine::Ref<engine::ui::Button> rightArrow;
    engine::Ref<engine::ui::Button> reviewLesson;
    engine::Ref<engine::ui::Button> practice;
    engine::Ref<engine::ui::Button> toggleImportant;
    engine::Ref<OverlayCard> card;
    engine::Ref<engine::ui::Text> toggleImportantText;

    void Setup(LibraryPopupWindow* popupWindow, CharacterLibraryParentsLock* parentsLock, PageChangeCallback onReadyToChangePage);
    // From a hub start action: no paging.
    void Show(int characterId, int practiceResult);
    // Entries of types belong to the characters at the same positions. The Important filter turns
    // the arrows off.
    void Show(std::vector<const Character*> characters, std::vector<CharacterGrid::Type> types, int index, Filter filter);
    void Hide();
    bool IsCurrentCharacterLearned() const { return _currentCharacterProficiency > 0; }
    const Character* CurrentCharacter() const { return _currentCharacter; }
    int DisplayingIndex() const { return _displayingGridIndex; }

    void OnLeftArrow();
    void OnRightArrow();
    void OnReviewLesson();
    void OnPractice();
    void OnToggleImportant();

private:
    void ShowCharacter(CharacterGrid::Type type, int practiceResult);
    void UpdateArrows();
    void Page(int step, engine::ui::Button* arrow);

    // Both are plain pointers that the overlay does not delete; the mark handler tests each before
    // using it.
    LibraryPopupWindow* _popupWindow = nullptr;
    CharacterLibraryParentsLock* _parentsLock = nullptr;
    std::vector<const Character*> _allGrids;
    std::vector<CharacterGrid::Type> _allTypes;
    int _displayingGridIndex = 0;
    const Character* _currentCharacter = nullptr;
    // Snapshot taken by ShowCharacter, not a live value: it stays as it was until the next card is
    // drawn.
    int _currentCharacterProficiency = 0;
    PageChangeCallback _onReadyToChangePage;
    bool _canShowArrows = true;
    // True from a review tap until the jump answers.
    bool _reviewPending = false;
};

}  // namespace TB::QL::CharacterLibrary
