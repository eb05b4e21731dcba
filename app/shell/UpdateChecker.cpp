/*
 * CheckForUpdates lets one check through, keeps the caller's callback, listens for a late
 * customisable alert and runs Check. Check shows the app's popup, asks for the native alert or
 * finds nothing; the popup reaches Close on the user's answer, the other two at once. The state
 * they share is one static struct, which a registered reset returns to its defaults.
 */
#include "app/shell/UpdateChecker.h"

#include "TBFramework/TBUpdater/TBUpdater.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/UpdatePopup.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Core {
namespace {

struct CheckerState {
    bool isOnScreen = false;
    bool checkedForUpdate = false;
    std::function<void()> closeCallback;
};

CheckerState& State() {
    static CheckerState state;
    static const engine::StaticStateReset reset("TB::QL::Core::UpdateChecker", [] { state = CheckerState{}; });
    return state;
}

void Log(std::string_view text) { QLLogger::Log(UpdateChecker::ClassName, text, QLLogger::Type::Log); }

// Add and Remove must be given the same handler, so there is a single static one. It takes itself
// off before acting, so one subscription gives one late check.
const engine::Event<>::Handler& AlertHandler() {
    static const engine::Event<>::Handler handler([] {
        if (auto* updater = Updater::TBUpdater::Instance()) updater->OnGameCustomisableAlertReceived.Remove(AlertHandler());
        UpdateChecker::HandleOnGameCustomisableAlertReceived();
    });
    return handler;
}

}  // namespace

bool UpdateChecker::IsOnScreen() { return State().isOnScreen; }

void UpdateChecker::CheckForUpdates(std::function<void()> closeCallback) {
    auto& state = State();
    // Later callers are answered at once, even while the first check's popup is still open.
    if (state.checkedForUpdate) {
        if (closeCallback) closeCallback();
        return;
    }
    state.checkedForUpdate = true;
    state.closeCallback = std::move(closeCallback);
    if (auto* updater = Updater::TBUpdater::Instance()) {
        // After a state reset the handler may still be on the updater; removing it first keeps it
        // from being added twice.
        updater->OnGameCustomisableAlertReceived.Remove(AlertHandler());
        updater->OnGameCustomisableAlertReceived.Add(AlertHandler());
    } else {
        Log("TBUpdater not initialized yet!");
    }
    Check();
}

// A game-customisable alert that arrives after the first check is still shown.
void UpdateChecker::HandleOnGameCustomisableAlertReceived() { Check(); }

void UpdateChecker::Check() {
    Log("Checking for update...");
    auto* updater = Updater::TBUpdater::Instance();
    // The flag outlives the alert: later backend data without one keeps it set.
    const auto custom = updater && updater->HasGameCustomisableAlert() ? updater->GameCustomisableAlert() : std::nullopt;
    if (!custom) {
        if (updater && updater->IsAlertPending()) {
            Log("New update available, requesting to update with native popup.");
            updater->ShowAlert();
        } else {
            Log("Current game is up to date.");
        }
        // The native alert is not waited for: the caller hears as soon as it has been requested.
        // Without an updater this is also the way out, so the caller is not left waiting.
        Close();
        return;
    }
    Log("New update available, requesting to update with custom popup.");
    const Updater::AlertData alert = *custom;
    UpdatePopup::UpdatePopupData data;
    data.Title = alert.title;
    data.MainText = alert.message;
    data.ConfirmButtonText = alert.buttonOkay;
    data.CancelButtonText = alert.buttonCancel;
    data.DisableCancelButton = alert.isRequired;
    State().isOnScreen = true;
    Common::Popup::QLPopupManager::ShowPopup<UpdatePopup>(
        data,
        std::function<void(bool)>([alert](bool confirm) {
            Updater::TBUpdaterAlertController::OnAlertClosed(confirm ? "0" : "1", alert);
            Close();
        }),
        PopupCameraDepth);
}

void UpdateChecker::Close() {
    auto& state = State();
    state.isOnScreen = false;
    // Taken out before the call, so the caller hears once. When the popup of a late alert closes,
    // the callback has usually been used already and nobody is called.
    auto callback = std::move(state.closeCallback);
    state.closeCallback = nullptr;
    if (callback) callback();
}

}  // namespace TB::QL::Core
