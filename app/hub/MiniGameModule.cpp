#include "app/hub/MiniGameModule.h"

#include "app/hub/BadgeView.h"

namespace TB::QL::MainHub {

engine::Routine MiniGameModule::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void MiniGameModule::SetupMenu() {
    if (_menuSetUp || !menu) return;
    _menuSetUp = true;
    menu->Setup();
    // Each card's "new" mark carries the game's badge.
    if (menu->miniGameSelect)
        for (auto& card : menu->miniGameSelect->selectionList)
            if (card && card->badgeView && !card->badgeView->GetComponent<BadgeView>())
                card->badgeView->AddComponent<BadgeView>()->BadgeId = card->BadgeId;
}

void MiniGameModule::DoStartLogic(std::function<void(bool)> callback) {
    if (!menu) {
        if (callback) callback(false);
        return;
    }
    // The menu's cards are made the first time the child opens it.
    SetupMenu();
    engine::Ref<MiniGameModule> self(this);
    menu->DoStartLogic([self, callback](bool opened) {
        if (callback) callback(opened);
        // Back from a game: its result page, then its star page, over the menu.
        if (opened && self && self->menu) self->menu->ShowResults();
    });
}

void MiniGameModule::DoStopLogic(std::function<void()> finishCallback) {
    if (menu) menu->DoStopLogic(std::move(finishCallback));
    else if (finishCallback) finishCallback();
}

}  // namespace TB::QL::MainHub
