#pragma once

#include "app/shell/Buttons/UISimpleButton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace TB::QL {
enum class GameStateUpdateReason;
}

namespace TB::QL::Cards {

// The QR page's button into the card library, with the learned and total character counts.
class UICharacterLibraryButton : public Core::UISimpleButton {
public:
    engine::Ref<engine::ui::Text> _progressText;

    // True while the library it opened is on screen.
    engine::Event<bool>& OnCharacterLibraryOpen() { return _onCharacterLibraryOpen; }

    void Setup(std::function<void()> tapCallback, std::function<void()> updateCallback);
    void Setup() { Setup({}, {}); }
    void RefreshUI();
    void ToggleVisual(bool on, bool withTween) override;

protected:
    void TapLogic(const Core::TapInfo& tapInfo) override;
    void OnDestroy() override;

private:
    void HandleGameStateUpdate(GameStateUpdateReason reason);

    engine::Event<bool> _onCharacterLibraryOpen;
    bool _subscribed = false;
};

}  // namespace TB::QL::Cards
