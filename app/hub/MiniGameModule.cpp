#include "app/hub/MiniGameModule.h"

#include "app/minigames/MiniGameAccessibilityChecker.h"

namespace TB::QL::MainHub {

engine::Routine MiniGameModule::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void MiniGameModule::DoStartLogic(std::function<void(bool)> callback) {
    engine::Ref<MiniGameModule> self(this);
    MiniGameAccessibilityChecker::CheckAccessibility([self, callback](bool granted) {
        if (!self || !granted) {
            if (callback) callback(false);
            return;
        }
        MiniGameMenu::ShowResults(self->menu ? self->menu->transform() : nullptr);  // on the menu's canvas
        if (self->menu) self->menu->Show();
        if (callback) callback(true);
    });
}

void MiniGameModule::DoStopLogic(std::function<void()> finishCallback) {
    if (menu) menu->Hide();
    if (finishCallback) finishCallback();
}

}  // namespace TB::QL::MainHub
