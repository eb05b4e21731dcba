#pragma once

#include "app/hub/MainHubModule.h"
#include "app/minigames/Menu/MiniGameMenu.h"
#include "engine/core/Ref.h"

namespace TB::QL::MainHub {

// The hub's mini-game module: it opens the mini-game menu and, when the child comes back from a
// game, first shows what the game changed.
class MiniGameModule : public MainHubModule {
public:
    static constexpr const char* ClassName = "MiniGameModule";

    engine::Ref<MiniGameMenu> menu;

    MainHubMenuType ModuleType() const override { return MainHubMenuType::MiniGame; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;

private:
    void SetupMenu();

    bool _menuSetUp = false;
};

}  // namespace TB::QL::MainHub
