#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "app/core/IInputBlocker.h"
#include "app/core/MiniGameType.h"
#include "app/data/Character.h"
#include "app/minigames/Menu/MiniGameSelect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class UINode;
}

namespace TB::QL::MainHub {

// The screen from which the child picks a mini-game: the carousel of game cards and, after a
// game, its result page and then the page of characters that earned a star. While those pages
// show, the menu blocks taps and swipes of play code.
class MiniGameMenu : public engine::Behaviour, public Core::IInputBlocker {
public:
    // Canvas orders: the menu above the hub's art, its cards above it (each card's carousel order
    // added), the result and star pages above the cards and the hub's back button above all.
    static constexpr int SortingOrder = 10;
    static constexpr int CardsSortingOrder = SortingOrder + 1;
    static constexpr int PagesSortingOrder = CardsSortingOrder + RotateCardsMenu::CardShowSortingOrder + 1;
    static constexpr int BackButtonSortingOrder = PagesSortingOrder + 1;

    engine::Ref<MiniGameSelect> miniGameSelect;
    // Where the result and star pages are built.
    engine::Ref<engine::Transform> pagesParent;

    // The hidden menu on `canvas`.
    static MiniGameMenu* Place(const engine::ui::UINode& canvas);

    // The menu's set-up: hidden, its data and cards ready.
    void Setup();
    // Shows the menu (after the accessibility check); `callback` hears whether it opened.
    void DoStartLogic(std::function<void(bool)> callback);
    // A card at the centre only goes back (no finish); else the menu hides and finishes.
    void DoStopLogic(std::function<void()> finish);
    bool IsInSelectedScene() const;
    void ExitSelectedScene(std::function<void()> finish);
    bool IsShown() const;
    // After a game: the result page of its changes, then the star page. False when the start
    // action carries no game's changes (it is then left for the hub).
    bool ShowResults();

    static int GetStarByProficiency(int proficiency);
    // The characters whose star level rose with their change, with the new level, in map order.
    static std::vector<std::pair<const Character*, int>> StarsEarned(const std::vector<std::pair<int, int>>& changes);

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowStars(const std::vector<std::pair<int, int>>& changes);
    void Unblock();

    bool _blocking = false;

    ENGINE_FIELDS(miniGameSelect, pagesParent)
};

}  // namespace TB::QL::MainHub
