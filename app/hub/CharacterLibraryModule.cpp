/*
 * Starting shows the library popup and reports success at once, without waiting for the popup to
 * close. The popup's close callback returns through TryToClose to the request stored by Setup, so
 * Setup has to come first for a close to reach the hub.
 */
#include "app/hub/CharacterLibraryModule.h"

#include <any>
#include <utility>

#include "app/hub/CharacterLibrary/CharacterLibrary.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL::MainHub {

engine::Routine CharacterLibraryModule::Setup(std::function<void()> onRequireToClose) {
    OnReadyToClose = std::move(onRequireToClose);
    co_await engine::NextFrame();
}

void CharacterLibraryModule::DoStartLogic(std::function<void(bool)> callback) {
    _running = true;
    engine::Ref<CharacterLibraryModule> self(this);
    std::function<void()> close = [self] {
        // A close that arrives after the module is gone does nothing.
        if (self) self->TryToClose();
    };
    Common::Popup::QLPopupManager::ShowPopup<CharacterLibrary::CharacterLibrary>(std::any(close), close, CameraDepth);
    if (callback) callback(true);
}

void CharacterLibraryModule::TryToClose() {
    if (_running && OnReadyToClose) OnReadyToClose();
}

void CharacterLibraryModule::DoStopLogic(std::function<void()> finishCallback) {
    if (backButton) backButton->ToggleVisual(true, false);
    _running = false;
    if (finishCallback) finishCallback();
}

}  // namespace TB::QL::MainHub
