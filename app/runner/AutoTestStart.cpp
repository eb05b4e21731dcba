/*
 * Prints the run's lines and brings the app to the state a test starts from. HubInTestMode polls
 * InScene frame by frame, lets the hub's popups go by, then switches test mode on and reports
 * through `ready`, which must outlive the coroutine.
 */
#include "app/runner/AutoTestStart.h"

#include <cstdio>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/SceneName.h"
#include "app/qa/LessonTestController.h"
#include "app/shell/BaseScene.h"
#include "app/shell/GameManager.h"
#include "app/shell/Loader.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL::AutoTestStart {

void Say(const std::string& text) {
    std::printf("quillora: auto-test: %s\n", text.c_str());
    // Flushed line by line, since output to a pipe or file is otherwise held back in a buffer.
    std::fflush(stdout);
}

bool InScene(const std::string& scene) {
    auto* current = DataManagement::BaseScene::BaseInstance();
    return !Core::Loader::IsLoading() && Core::Loader::LastLoadedScene() == scene && current && current->ReadyForInteraction();
}

engine::Routine HubInTestMode(bool& ready) {
    ready = false;
    while (!GameManager::IsGameLaunched() || !InScene(Common::ToString(Common::SceneName::MainHub))) co_await engine::NextFrame();
    // Its own popups answered first.
    co_await engine::WaitForSecondsRealtime(2);
    while (Common::Popup::QLPopupManager::IsShowing() || Core::OverlayPopupManager::Instance().QueuedCount() > 0)
        co_await engine::NextFrame();
    auto* testMode = Base::TBBaseTestMode::Instance();
    testMode->SetPermitted(true);
    testMode->SetEnabled(true);
    // The controller's existence is the proof that test mode took effect; the setters' own outcome
    // is not looked at.
    ready = Quillora::ContentTester::LessonTestController::Instance() != nullptr;
    if (!ready) Say("test mode could not be switched on");
}

}  // namespace TB::QL::AutoTestStart
