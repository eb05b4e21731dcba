/*
 * Shows one popup per run when saving fails, steered by three flags in a shared state. Initialize
 * hooks the application's quitting event, which sets one flag; Announce checks the flags and opens
 * the popup. The state goes back to its defaults when the engine resets static state.
 */
#include "app/shell/SaveFailureNotice.h"

#include <functional>

#include "app/core/QLLogger.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

using Common::Popup::QLMessagePopupBase;

struct NoticeState {
    bool initialized = false;
    bool quitting = false;
    bool shown = false;
};

NoticeState& State() {
    static NoticeState state;
    static const engine::StaticStateReset reset("TB::QL::SaveFailureNotice", [] { state = NoticeState{}; });
    return state;
}

void OnQuitting() { State().quitting = true; }

}  // namespace

void SaveFailureNotice::Initialize() {
    auto& state = State();
    // A repeated call must not add the quitting handler a second time.
    if (state.initialized) return;
    state.initialized = true;
    engine::Application::quitting().Add(engine::Event<>::Handler(&OnQuitting));
}

void SaveFailureNotice::Announce() {
    auto& state = State();
    if (state.shown || state.quitting) return;
    // Set before the popup is opened, so a further failure reported while it is being built or is
    // on screen returns early.
    state.shown = true;
    QLLogger::Log("SaveFailureNotice", "the grown-up is told that the learning data is not saved.", QLLogger::Type::CachedLog);
    Common::Popup::QLPopupManager::ShowPopup<Common::Popup::OperationHintNegativePopup>(
        QLMessagePopupBase::MessagePopupProxyParam(MainMessage, SubMessage, ButtonText, "",
                                                   QLMessagePopupBase::CancelButtonType::None),
        std::function<void(bool)>([](bool) {
            QLLogger::Log("SaveFailureNotice", "the grown-up has read that the learning data is not saved.",
                          QLLogger::Type::CachedLog);
        }));
}

// True from the moment Announce decides to show the popup, not from when it is read, and still
// true after it is closed.
bool SaveFailureNotice::WasShown() { return State().shown; }

}  // namespace TB::QL
