/*
 * Carries action words from the companion app to the code that acts on them. A word is pulled from
 * a native Java class or given directly to Dispatch, which strips the prefix, answers two reserved
 * words itself and offers the others to the listeners. The framework's own listener is created on
 * first use and can start two sharing actions, each of which builds its text only after a popup is
 * accepted. The listeners and the joined list of their actions live in one resettable state, and
 * adding a listener discards that list.
 */
#include "TBFramework/testmode/TBTestModeConnector.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <optional>

#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Native/TBBaseNativeSharing.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

using GenericPopup::HeaderIcons;
using GenericPopup::TBGenericPopupConfiguration;
using GenericPopup::TBGenericPopupManager;

struct ConnectorState {
    engine::Event<std::string> onExternalTestModeTriggered;
    // Empty until the first use, which puts the framework's listener in; a filled optional
    // therefore has at least one listener.
    std::optional<std::vector<std::shared_ptr<ITBTestModeActionListener>>> listeners;
    // Cached result of GetAllActions; empty means that it must be built again.
    std::optional<std::string> allActions;
};

ConnectorState& State() {
    static ConnectorState state;
    static const engine::StaticStateReset reset("TB::Base::TBTestModeConnector", [] {
        State().onExternalTestModeTriggered.Clear();
        State() = ConnectorState{};
    });
    return state;
}

// An empty result off Android lets callers give their "no answer" value without touching Java.
std::optional<android::AndroidJavaClass> NativeClass(const char* name) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return std::nullopt;
    return android::AndroidJavaClass::Find(name);
}

// Searches on from the same position, since the erased text has moved the rest up:
// "TestMode/TestMode/Enable" loses both prefixes and leaves "Enable". The text to remove must not
// be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.erase(at, from.size());
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For "  a b " first is 2 and last is 4, so 3 characters are kept: "a b".
    return std::string(text.substr(first, last - first + 1));
}

// The tester answers on the device before anything leaves it.
void ShareAfterConsent(const std::string& what, std::function<std::string()> text) {
    TBLogger::Log(TBBaseTestMode::LogTag, "Asking before sharing " + what + ".");
    TBGenericPopupManager::ShowPopup(
        TBGenericPopupConfiguration("Share " + what + " from this device?", TBBaseDebuggingUtilities::ConfirmShareButton,
                                    TBBaseDebuggingUtilities::CancelShareButton, HeaderIcons::None, "", true, false),
        TBGenericPopupManager::CloseCallback([what, text = std::move(text)](bool share) {
            if (!share) {
                TBLogger::Log(TBBaseTestMode::LogTag, "Sharing " + what + " declined.");
                return;
            }
            TBBaseNativeSharing::Instance()->Share(text());
        }));
}

}  // namespace

engine::Event<std::string>& TBTestModeConnector::OnExternalTestModeTriggered() { return State().onExternalTestModeTriggered; }

void TBTestModeConnector::FetchExternalTestModeEvent() { Dispatch(GetStateByTag(TestModePlayerPrefKey)); }

void TBTestModeConnector::Dispatch(std::string word) {
    // GetStateByTag answers with an empty string when nothing is pending, and such a fetch ends
    // here.
    if (engine::Utf::IsBlank(word)) return;
    ReplaceAll(word, WordPrefix);
    // The reserved words are handled before the listeners are asked, so a listener offering
    // "Enable" or "ShareActionData" is never called for it.
    if (word == EnableTag) {
        OnExternalTestModeTriggered().Invoke(word);
        return;
    }
    if (word == ShareActionDataTag) {
        ForwardActionsToTestModeApp(GetAllActions());
        return;
    }
    const auto listeners = GetActionListeners();  // a listener may add another
    for (const auto& listener : listeners) {
        const auto actions = listener->Actions();
        // There is no break: when two listeners offer the same word, both are called, in the order
        // they were added.
        if (std::find(actions.begin(), actions.end(), word) != actions.end()) listener->OnActionRequested(word);
    }
}

std::string TBTestModeConnector::GetStateByTag(const std::string& tag) {
    const auto receiver = NativeClass(ReceiverClassName);
    if (!receiver) return {};
    try {
        return receiver->CallStatic<std::string>("getStateByTag", tag);
    } catch (const std::exception&) {
        return {};  // no answer is no pending word
    }
}

bool TBTestModeConnector::ForwardActionsToTestModeApp(const std::string& text) {
    const auto forwarder = NativeClass(ForwarderClassName);
    if (!forwarder) return false;
    try {
        // False covers a missing class, a Java failure and a refusal by the forwarder alike; the
        // callers here ignore it.
        return forwarder->CallStatic<bool>("forwardActionsToTestModeApp", text);
    } catch (const std::exception&) {
        return false;
    }
}

void TBTestModeConnector::ShareCustomGameActions() { ForwardActionsToTestModeApp(GetAllActions()); }

const std::vector<std::shared_ptr<ITBTestModeActionListener>>& TBTestModeConnector::GetActionListeners() {
    auto& listeners = State().listeners;
    if (!listeners) listeners.emplace(1, std::make_shared<TBBaseTestModeListener>());
    return *listeners;
}

void TBTestModeConnector::AddActionListener(std::shared_ptr<ITBTestModeActionListener> listener) {
    if (!listener) return;
    // Called for its side effect: it fills the optional that the next line dereferences and keeps
    // the framework's listener first.
    GetActionListeners();
    State().listeners->push_back(std::move(listener));
    // The cached list lacks the new listener's words. A reference obtained earlier from
    // GetAllActions must not be used after this.
    State().allActions.reset();
}

const std::string& TBTestModeConnector::GetAllActions() {
    auto& all = State().allActions;
    // With the framework's listener alone the result is
    // "ShareLogs;ShareCmsBackendData;ClearCachedBackendDataRequestUrl;". A listener that later
    // changes its own actions does not refresh this text, although Dispatch asks it afresh for
    // each word.
    if (!all) {
        all.emplace();
        for (const auto& listener : GetActionListeners()) {
            for (const auto& action : listener->Actions()) all->append(action).append(";");
        }
    }
    return *all;
}

std::vector<std::string> TBBaseTestModeListener::Actions() const {
    // A word added here also needs a branch in OnActionRequested, which ignores words it does not
    // know.
    return {ShareLogsAction, ShareCmsBackendDataAction, ClearCachedBackendDataRequestUrlAction};
}

void TBBaseTestModeListener::OnActionRequested(const std::string& action) {
    if (action == ShareLogsAction) TBBaseDebuggingUtilities::ShareConsoleLogs();
    else if (action == ShareCmsBackendDataAction) TBBaseDebuggingUtilities::ShareCmsBackendData();
    else if (action == ClearCachedBackendDataRequestUrlAction) TBBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
}

std::string TBBaseDebuggingUtilities::ConsoleLogsText() {
    std::string text;
    for (const auto& entry : TBConsole::LogHistory()) {
        // The history sink stores no stack trace, so a message " boot " becomes "boot" followed by
        // three line breaks.
        text.append(Trim(entry.message)).append("\n").append(Trim(entry.stackTrace)).append("\n\n");
    }
    return text;
}

std::string TBBaseDebuggingUtilities::CmsBackendDataText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local struct, unlike std::localtime, which returns a shared one.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    const auto* fetcher = TBBaseDataFetcher::Instance();
    std::string text = "//" + engine::Application::identifier() + " - " + stamp + "\n\n";
    text += "//Request Url: " + TBBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl() + "\n\n";
    // The fetcher may not exist yet; the line is then written with an empty URL.
    text += "//Redirected Url: " + (fetcher ? fetcher->FetchedDataUrl() : std::string()) + "\n\n";
    text += TBModulesDataServices::LatestBackendData();
    return text;
}

void TBBaseDebuggingUtilities::ShareConsoleLogs() { ShareAfterConsent("the console logs", &ConsoleLogsText); }

void TBBaseDebuggingUtilities::ShareCmsBackendData() { ShareAfterConsent("the backend data", &CmsBackendDataText); }

}  // namespace TB::Base
