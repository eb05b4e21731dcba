#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/minigames/Menu/MiniGameSelection.h"
#include "app/minigames/Menu/ScrollCardsMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace TBCommon {
class TBTouch;
}

namespace TB::QL {
enum class GameStateUpdateReason;
}

namespace TB::QL::MainHub {

// The menu's cards on their carousel: built once in menu order, locked and greyed by the child's
// learnt characters, a tapped open card checked for its content, moved to the centre and played.
class MiniGameSelect : public engine::Behaviour {
public:
    // The carousel as the menu lays it out.
    static constexpr float CardInterval = 2.25f;
    static constexpr float CenterScale = 1.7f;
    static constexpr float ScaleDistance = 4.5f;
    static constexpr float SelectedScale = 1.2f;
    // Finger travel in pixels after which a touch is a drag, not a tap on a card.
    static constexpr float TapSlop = 20.0f;
    // Where the title rests while the cards are browsed, in world units of the menu's view (a
    // title out of the screen sits at 6), and how long it takes to get there.
    static constexpr float TitleLocalY = 4.0f;
    static constexpr float TitleMoveDuration = 0.3f;

    engine::Ref<engine::GameObject> Visual;
    MiniGameSelectScriptObject SelectionData;
    engine::Ref<engine::Transform> title;
    engine::Ref<engine::Transform> _gameItemParent;
    std::vector<engine::Ref<MiniGameSelection>> selectionList;
    std::unique_ptr<ScrollCardsMenu> cardsMenu;
    bool hasInitList = false;
    engine::Ref<MiniGameSelection> curSelection;
    bool enableInteracte = false;
    std::vector<MiniGameType> unlockedList;
    std::vector<MiniGameSelectScriptObject::Game> sortedGameList;
    // The canvas order of the cards' layer: each card draws at it plus its carousel order.
    int cardsSortingOrder = 0;
    // Where a checked game goes; by default the mini-game scene.
    std::function<void(MiniGameType)> playGame;

    // Reads the unlocked list, builds the cards once and listens to progress and downloads.
    void CheckRemoteState();
    void ToggleEnable(bool on);
    void SetVisualVisible(bool visible);
    bool IsInSelectedScene() const { return static_cast<bool>(curSelection); }
    void ExitSelectedScene(std::function<void()> finish);
    // Every card's lock, prompt and grey from the learnt characters; the new marks off.
    void refreshListData();
    void UpdateDownloadIconState();
    void OnClick(MiniGameSelection* card);
    void HandleOnProgressUpdate(GameStateUpdateReason reason);
    void HandleOnRemoteContentsUpdate();
    // Each card's canvas follows its carousel order.
    void SyncCardOrders();

protected:
    void OnDestroy() override;

private:
    void initList();
    void LoadMiniGame(MiniGameSelection* card);
    void MoveToCenter(MiniGameSelection* card, std::function<void()> arrived);
    void MoveTitleIn();
    void HandleOnTouchDown(TBCommon::TBTouch* touch);

    bool _listening = false;
    tween::Tween _titleTween;
    float _dragDistance = 0.0f;
    int _dragReleasedFrame = -10;

    ENGINE_FIELDS(Visual, title, _gameItemParent)
};

}  // namespace TB::QL::MainHub
