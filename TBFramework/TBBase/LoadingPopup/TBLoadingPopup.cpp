/*
 * Keeps one overlay alive for as long as the list of access points is not empty. ShowPopup makes
 * the overlay hidden, reveals it at once or through a delayed task, and records the access point;
 * ClosePopup removes the access point and tears everything down when none is left. All calls share
 * the one state below, including the single pending reveal.
 */
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"

#include <algorithm>

#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupController.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"

namespace TB::Base::Utilities {
namespace {

struct State {
    engine::Ref<engine::GameObject> _loadingPopup;
    engine::Ref<TBLoadingPopupController> _loadingPopupController;
    bool _isShowing = false;
    std::vector<std::string> _currentAccessPointList;
    std::shared_ptr<TBBaseTask> _showPopupUITask;
};

State& PopupState() {
    static State state;
    static const engine::StaticStateReset reset("TB::Base::Utilities::TBLoadingPopup", [] { state = State{}; });
    return state;
}

void StopRevealTask() {
    auto& state = PopupState();
    if (!state._showPopupUITask) return;
    state._showPopupUITask->Stop();
    state._showPopupUITask.reset();
}

engine::Routine RevealAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    auto& state = PopupState();
    if (state._loadingPopupController) state._loadingPopupController->TogglePopupUI(true);
    state._showPopupUITask.reset();
}

}  // namespace

void TBLoadingPopup::ShowPopup(const std::string& accessPoint, float showDelay) { ShowPopup(accessPoint, true, showDelay); }

void TBLoadingPopup::ShowPopup(const std::string& accessPoint, bool backgroundEnabled, float showDelay) {
    auto& state = PopupState();
    // The latest call decides the delay. With a delay of 2 seconds at time 0 and another call with
    // 1 second at time 1.5, the visuals appear at 2.5. Visuals already on screen stay there during
    // the new delay.
    StopRevealTask();
    if (!state._loadingPopup) {
        state._isShowing = true;
        if (const auto* prefab = engine::Resources::LoadPrefab(TBLoadingPopupResourcePath)) {
            if (auto* root = prefab->Instantiate()) {
                engine::DontDestroyOnLoad(root);
                state._loadingPopup = root;
                state._loadingPopupController = root->GetComponent<TBLoadingPopupController>();
            }
        }
        // The access point is still recorded below when the overlay could not be made, so the
        // caller's matching ClosePopup finds it.
        if (!state._loadingPopupController) {
            TBLogger::LogError(ClassName, std::string("The overlay template '") + TBLoadingPopupResourcePath +
                                              "' is missing or has no TBLoadingPopupController; nothing is shown.");
        } else {
            state._loadingPopupController->ConfigurePopup(backgroundEnabled);
        }
    }
    if (showDelay > 0.0f) {
        state._showPopupUITask = std::make_shared<TBBaseTask>(RevealAfter(showDelay));
    } else if (state._loadingPopupController) {
        state._loadingPopupController->TogglePopupUI(true);
    }
    auto& list = state._currentAccessPointList;
    // An access point is held once however often it is raised, so a single close releases it.
    if (std::find(list.begin(), list.end(), accessPoint) == list.end()) list.push_back(accessPoint);
}

void TBLoadingPopup::ClosePopup(const std::string& accessPoint) {
    auto& state = PopupState();
    auto& list = state._currentAccessPointList;
    const auto it = std::find(list.begin(), list.end(), accessPoint);
    if (it != list.end()) {
        list.erase(it);
    } else {
        TBLogger::LogError(ClassName, "Can't close popup as access point " + accessPoint + " is not in the list");
    }
    // After raising A and B, closing A leaves B in the list and returns here; closing B empties
    // the list and removes the overlay.
    if (!list.empty()) return;
    state._isShowing = false;
    // A reveal still waiting for its delay has nothing left to show.
    StopRevealTask();
    if (auto* popup = state._loadingPopup.get()) {
        popup->SetActive(false);  // off the screen now, gone at the end of the frame
        engine::Destroy(popup);
    }
    // The object lives until the end of the frame, so the references are cleared now; a ShowPopup
    // in the same frame then makes a new overlay instead of reusing the dying one.
    state._loadingPopup.reset();
    state._loadingPopupController.reset();
}

bool TBLoadingPopup::IsShowing() { return PopupState()._isShowing; }

engine::GameObject* TBLoadingPopup::CurrentPopup() { return PopupState()._loadingPopup.get(); }

std::vector<std::string> TBLoadingPopup::CurrentAccessPoints() { return PopupState()._currentAccessPointList; }

}  // namespace TB::Base::Utilities
