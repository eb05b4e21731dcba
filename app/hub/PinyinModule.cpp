#include "app/hub/PinyinModule.h"

#include "app/shell/GameJumpHelper.h"

namespace TB::QL::MainHub {

// The close request is not made here: asked during the hub's set-up it would start the main
// module before the first-run guide.
engine::Routine PinyinModule::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void PinyinModule::DoStartLogic(std::function<void(bool)> callback) {
    Common::GameJumpHelper::JumpToPinyinSelectScene(0.0f);
    if (callback) callback(true);
}

}  // namespace TB::QL::MainHub
