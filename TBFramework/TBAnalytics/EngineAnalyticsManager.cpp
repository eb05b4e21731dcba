/*
 * Sends custom events to the engine's analytics and passes those it accepts to the shared
 * collector; in the editor it only logs. Opting out is a chain of callbacks: fetch the privacy
 * address, open the page, wait until the player is back, ask for the status, then store the
 * result. `_optOutHelper` marks a running attempt, `_waitingForWebView` records whether the web
 * view listener is registered, and `_alive` lets late callbacks notice that the manager is gone.
 */
#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"

#include <type_traits>

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSupportChecker.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/DataPrivacy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace TB::Analytics {

namespace {

using Utils = TBAnalyticsRuntimeUtils;

// The entries the service takes, with a warning for each one left out.
TBAnalyticsParameters RemoveInvalidKeyValuePairs(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    // Works on a copy, so the caller's list stays untouched and the kept entries hold their order.
    TBAnalyticsParameters kept;
    kept.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (value.IsNone()) {
            TBAnalyticsLogger::LogWarning(EngineAnalyticsManager::MessengerName,
                                          "Removed Parameters: Key = " + key + "; Value = null; from Event: " + eventName + " ");
        } else if (const auto* items = std::get_if<TBAnalyticsValue::Collection>(&value.value())) {
            TBAnalyticsLogger::LogWarning(EngineAnalyticsManager::MessengerName,
                                          "Removed Parameters: Key = " + key + "; Value = " +
                                              Utils::ConvertCollectionToJSONArrayString(*items) + "; from Event: " + eventName + " ");
        } else {
            kept.emplace_back(key, value);
        }
    }
    return kept;
}

// Copies each value with the type it holds. The compile-time test means emplace_back is not even
// instantiated for none and collections. Such entries are skipped here without a word, so
// RemoveInvalidKeyValuePairs has to run first for the warnings to appear.
engine::AnalyticsParameters Sendable(const TBAnalyticsParameters& parameters) {
    engine::AnalyticsParameters sendable;
    sendable.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&, &key = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (!std::is_same_v<V, TBAnalyticsValue::None> &&
                                     !std::is_same_v<V, TBAnalyticsValue::Collection>) {
                    sendable.emplace_back(key, v);
                }
            },
            value.value());
    }
    return sendable;
}

}  // namespace

void EngineAnalyticsManager::Initialize() {
    // Tested before the initialized flag, so each call for an opted-out player switches the
    // engine's analytics off again and leaves without starting the manager.
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey)) {
        DisableAllAnalytics();
        return;
    }
    if (_isInitialized) return;
    _isInitialized = true;
    auto* testMode = Base::TBBaseTestMode::Instance();
    _debugMode = testMode->IsEnabled();
    // The listener may outlive the manager. `_alive` is owned by the manager, so the weak pointer
    // expires with it and the lambda then leaves `this` alone.
    std::weak_ptr<bool> alive = _alive;
    testMode->OnTestModeToggled.Add([this, alive](bool enabled) {
        if (!alive.expired()) _debugMode = enabled;
    });
    TBAnalyticsLogger::Log(MessengerName, std::string("Initializing Engine Analytics, SDK Version: 1.0 Debugging Enabled: ") +
                                              (_debugMode ? "True" : "False"));
}

void EngineAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    if (engine::Application::isEditor()) {
        TBAnalyticsLogger::Log(MessengerName, "Logging Fake Event: " + eventName);
        return;
    }
    TBAnalyticsLogger::Log(MessengerName, "Logging Event: " + eventName);
    // The collector comes after the result check, so an event the engine refuses is logged as an
    // error and not passed on.
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, {});
    if (result != engine::AnalyticsResult::Ok) {
        TBAnalyticsLogger::LogError(MessengerName, engine::Format("There was a problem logging event: {0} - {1}", eventName,
                                                                  engine::ToString(result)));
        return;
    }
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, {});
}

void EngineAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    const TBAnalyticsParameters kept = RemoveInvalidKeyValuePairs(eventName, parameters);
    // This masked text is for log lines only; the engine and the collector get the values from
    // `kept`.
    const std::string text = Utils::DictionaryToString(Utils::MaskedForLog(kept));
    // The editor sends nothing, but says what the service would refuse.
    if (engine::Application::isEditor()) {
        // The count is taken after filtering: 12 parameters of which two are none leave 10 and
        // pass, while 11 plain values are reported as too many. Outside the editor the engine's
        // own result decides.
        if (kept.size() > MaxParameters) {
            TBAnalyticsLogger::LogError(MessengerName, "Failed to send " + eventName + " event (Result: 'TooManyItems')");
        } else {
            TBAnalyticsLogger::Log(MessengerName, "Logging Fake Event: " + eventName + " Parameters: " + text);
        }
        return;
    }
    TBAnalyticsLogger::Log(MessengerName, "Logging Event: " + eventName + " Parameters: " + text);
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, Sendable(kept));
    if (result != engine::AnalyticsResult::Ok) {
        TBAnalyticsLogger::LogError(MessengerName, engine::Format("There was a problem logging event: {0} Parameters: {1} - {2}",
                                                                  eventName, text, engine::ToString(result)));
        return;
    }
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, Utils::DictionaryToJSONString(kept));
}

// The web view listener is bound to `this` without an `_alive` test, so it has to be removed
// before the manager goes. The helper sits on its own game object and would otherwise stay behind.
EngineAnalyticsManager::~EngineAnalyticsManager() {
    StopWaitingForWebView();
    if (_optOutHelper) engine::Destroy(_optOutHelper->gameObject());
}

void EngineAnalyticsManager::DisableAllAnalytics() { engine::Analytics::SetEnabled(false); }

// Only starts the request. The manager may be destroyed before the answer comes, so both callbacks
// test `_alive` before they touch `this`.
void EngineAnalyticsManager::OptOut() {
    std::weak_ptr<bool> alive = _alive;
    engine::DataPrivacy::FetchPrivacyUrl(
        [this, alive](std::string url) {
            if (!alive.expired()) OnPrivacyURLReceived(url);
        },
        [this, alive](std::string reason) {
            if (!alive.expired()) OnFailedToGetPrivacyURL(reason);
        });
}

void EngineAnalyticsManager::OnFailedToGetPrivacyURL(const std::string& reason) {
    TBAnalyticsLogger::LogError(MessengerName, "Failed to get privacy url: " + reason);
    OnOptOutFailed.Invoke(this);
}

void EngineAnalyticsManager::OnPrivacyURLReceived(const std::string& url) {
    _privacyURL = url;
    // A helper left from an earlier attempt is destroyed first; a status answer still due to it is
    // then dropped instead of deciding the new attempt.
    if (_optOutHelper) engine::Destroy(_optOutHelper->gameObject());
    auto* go = engine::GameObject::Create(EngineAnalyticsOptOutHelper::ObjectName);
    _optOutHelper = go->AddComponent<EngineAnalyticsOptOutHelper>();
    // There are two ways to learn that the player has finished: the close event of the in-app web
    // view, or the app's return to the foreground when the page opens outside it. Either one is
    // set up before the page is opened, so that an early close or return is not missed.
    if (Base::WebView::TBBaseWebViewSupportChecker::IsWebViewSupported()) {
        Base::WebView::TBBaseWebView::OnWebViewClosed.Add(engine::Bind(this, &EngineAnalyticsManager::HandleOnOptOutAttemptComplete));
        _waitingForWebView = true;
    } else {
        std::weak_ptr<bool> alive = _alive;
        _optOutHelper->AddAppReturnedToForegroundActionListener([this, alive] {
            if (!alive.expired()) TryCompleteOptingOut();
        });
    }
    if (Base::WebView::TBBaseWebView::OpenWebView(url) != -1) return;
    // No page could be shown (another web view is open, or none can be made): nothing to wait for.
    StopWaitingForWebView();
    engine::Destroy(_optOutHelper->gameObject());
    // Cleared before the failure event is raised, so a listener that asks IsOptingOut gets false
    // and can start a new attempt.
    _optOutHelper = nullptr;
    TBAnalyticsLogger::LogError(MessengerName, "The privacy page could not be opened.");
    OnOptOutFailed.Invoke(this);
}

void EngineAnalyticsManager::HandleOnOptOutAttemptComplete(int) { TryCompleteOptingOut(); }

// Does nothing unless the listener is registered, so callers need not check. The Bind arguments
// must match those used in Add, since they identify the listener to remove.
void EngineAnalyticsManager::StopWaitingForWebView() {
    if (!_waitingForWebView) return;
    _waitingForWebView = false;
    Base::WebView::TBBaseWebView::OnWebViewClosed.Remove(engine::Bind(this, &EngineAnalyticsManager::HandleOnOptOutAttemptComplete));
}

// Reached from the web view's close event or from the helper's foreground action. The listener
// goes first, so closing another web view later does not ask for the status again. Without a
// helper no attempt is running, and nothing is reported.
void EngineAnalyticsManager::TryCompleteOptingOut() {
    StopWaitingForWebView();
    if (!_optOutHelper) return;
    std::weak_ptr<bool> alive = _alive;
    _optOutHelper->FetchOptOutStatus([this, alive](bool optedOut) {
        if (!alive.expired()) HandleOnOptOutStatusReceived(optedOut);
    });
}

// The helper is released for either answer, which ends the attempt before any event is raised.
// False also covers a status that could not be fetched; the manager then stays initialized and
// goes on sending.
void EngineAnalyticsManager::HandleOnOptOutStatusReceived(bool optedOut) {
    if (_optOutHelper) engine::Destroy(_optOutHelper->gameObject());
    _optOutHelper = nullptr;
    TBAnalyticsLogger::Log(MessengerName, std::string("Opt out status received: ") + (optedOut ? "True" : "False"));
    if (!optedOut) {
        OnOptOutFailed.Invoke(this);
        return;
    }
    // All state is settled before the success event: the flag drops further events, the engine's
    // analytics are switched off, and the stored key makes Initialize switch them off again on
    // later runs.
    _isInitialized = false;
    DisableAllAnalytics();
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey);
    OnOptOutSucceed.Invoke(this);
}

}  // namespace TB::Analytics
