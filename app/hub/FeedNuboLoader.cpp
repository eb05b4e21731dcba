/*
 * Reports a successful start right after the LoadScene call; Setup ignores the close request, as
 * this module has no use for it.
 */
#include "app/hub/FeedNuboLoader.h"

#include "app/core/SceneName.h"
#include "app/shell/LoaderHelper.h"

namespace TB::QL::MainHub {

engine::Routine FeedNuboLoader::Setup(std::function<void()> /*onRequireToClose*/) { co_await engine::NextFrame(); }

void FeedNuboLoader::DoStartLogic(std::function<void(bool)> callback) {
    Common::LoaderHelper::LoadScene(Common::SceneName::NuboFeeding);
    if (callback) callback(true);
}

}  // namespace TB::QL::MainHub
