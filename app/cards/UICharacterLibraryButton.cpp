/*
 * Keeps a learned/total label current and opens the character library on a tap, telling listeners
 * when it opens and closes. Setup subscribes to game state updates, each of which redraws the
 * label, and OnDestroy ends the subscription.
 */
#include "app/cards/UICharacterLibraryButton.h"

#include "app/cards/CardsPartHelper.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/shell/GameManager.h"
#include "engine/core/Ref.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TB::QL::Cards {

void UICharacterLibraryButton::Setup(std::function<void()> tapCallback, std::function<void()> updateCallback) {
    UISimpleButton::Setup(std::move(tapCallback), std::move(updateCallback));
    // Setup may run again to replace the callbacks; a second subscription would redraw the label
    // twice per update.
    if (_subscribed) return;
    GameManager::OnGameStateUpdate().Add(engine::Bind(this, &UICharacterLibraryButton::HandleGameStateUpdate));
    _subscribed = true;
}

void UICharacterLibraryButton::HandleGameStateUpdate(GameStateUpdateReason /*reason*/) { RefreshUI(); }

void UICharacterLibraryButton::RefreshUI() {
    int total = 0;
    int learned = 0;
    // Both counts are filled by reference: 12 learned of 80 shows as "12/80".
    CardsPartHelper().GetAllCharacterLearnedData(total, learned);
    if (_progressText) _progressText->SetText(engine::Format("{0}/{1}", learned, total));
}

void UICharacterLibraryButton::ToggleVisual(bool on, bool withTween) {
    if (on) RefreshUI();
    UISimpleButton::ToggleVisual(on, withTween);
}

void UICharacterLibraryButton::TapLogic(const Core::TapInfo& tapInfo) {
    UISimpleButton::TapLogic(tapInfo);
    // Raised before the call, so listeners hear true before the closing false.
    _onCharacterLibraryOpen.Invoke(true);
    // The button may be gone when the library closes; the reference is tested then, and no event
    // is raised.
    engine::Ref<UICharacterLibraryButton> self(this);
    TrophyModuleManager::Instance().OpenCharacterLibrary("QRCode", -1, [self] {
        if (self) self->_onCharacterLibraryOpen.Invoke(false);
    });
}

void UICharacterLibraryButton::OnDestroy() {
    if (_subscribed) GameManager::OnGameStateUpdate().Remove(engine::Bind(this, &UICharacterLibraryButton::HandleGameStateUpdate));
    _subscribed = false;
    UISimpleButton::OnDestroy();
}

}  // namespace TB::QL::Cards
