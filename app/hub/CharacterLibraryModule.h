#pragma once

#include <functional>

#include "app/hub/MainHubModule.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {
class UIBackButton;
}

namespace TB::QL::MainHub {

// The hub's character-library module: starting it opens the library window on the popup stack;
// the window's closing asks the hub, through the close request, to go back to the main module.
// Main thread only.
class CharacterLibraryModule : public MainHubModule {
public:
    static constexpr int CameraDepth = 80;

    // Scene data; may be missing.
    engine::Ref<Core::UIBackButton> backButton;
    // The hub's close request, kept by Setup.
    std::function<void()> OnReadyToClose;

    MainHubMenuType ModuleType() const override { return MainHubMenuType::CharacterLibrary; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;
    bool IsRunning() const { return _running; }
    // The window's close request: asks the hub to leave the module while it runs; otherwise nothing.
    void TryToClose();

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;

private:
    bool _running = false;
};

}  // namespace TB::QL::MainHub
