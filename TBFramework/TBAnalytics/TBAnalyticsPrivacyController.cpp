/*
 * Runs the player's opt-out over two kinds of service and shows its progress on an overlay. Local
 * services opt out by themselves and answer one by one; remote ones first report ready, then share
 * one request whose single answer counts for them all. StartOptingOut fixes the number of answers
 * expected, the handlers collect them, and HandleOptingOutComplete closes the attempt when the
 * last is in. An attempt starts from the overlay's button, or from DoOnBackendDataReceived when
 * analytics is already off but services remain.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyController.h"

#include <algorithm>

#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "engine/core/Delegate.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Analytics {

using namespace Base::EventAggregator;

namespace {

constexpr const char* ModuleKey = "TBAnalytics";

void LogLine(const std::string& message) { TBAnalyticsLogger::Log(TBAnalyticsPrivacyController::ClassName, message); }

std::string Text(const char* source) { return Base::TBBaseLanguageManager::Instance().GetModuleLocalizedText(ModuleKey, source); }

}  // namespace

TBAnalyticsPrivacyController::~TBAnalyticsPrivacyController() {
    // The services' delegates hold bindings to this object, so they must be removed while the
    // managers are still alive.
    for (auto* service : _remoteOptOutSDKs) Unsubscribe(service);
    for (auto* service : _localOptOutSDKs) Unsubscribe(service);
    if (_privacyOverlay) engine::Destroy(_privacyOverlay->gameObject());
}

void TBAnalyticsPrivacyController::Initialize(std::vector<ILocalOptOutable*> localServices,
                                              std::vector<IRemoteOptOutable*> remoteServices) {
    // Analytics is on by default: a missing preference reads as 1, and HandleOptingOutComplete
    // stores the 0 that turns it off.
    _analyticsEnabled = engine::PlayerPrefs::GetInt(TBAnalyticsPlayerPrefs::AnalyticsEnabledKey, 1) == 1;
    _localOptOutSDKs = std::move(localServices);
    _remoteOptOutSDKs = std::move(remoteServices);
    if (_localOptOutSDKs.empty() && _remoteOptOutSDKs.empty()) {
        LogLine("No Analytics SDKs available for opting out, won't show Privacy button in My Center.");
        return;
    }
    // Made only when there is a service to opt out. Without services an attempt has a total of
    // zero and ends before it needs either object.
    _optOutRequestData = std::make_unique<OptOutRequestData>();
    _remoteOptOutManager = std::make_unique<RemoteOptOutManager>();
    _remoteOptOutManager->OnOptOutComplete.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnRemoteOptOutComplete));
}

void TBAnalyticsPrivacyController::Unsubscribe(IOptOutable* service) {
    // Results are stored with the common base type, so the cast finds out which handlers the
    // service carries.
    if (auto* remote = dynamic_cast<IRemoteOptOutable*>(service)) {
        remote->OnReadyToOptOut.Remove(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnReadyToOptOut));
    }
    if (auto* local = dynamic_cast<ILocalOptOutable*>(service)) {
        local->OnOptOutSucceed.Remove(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutSucceed));
        local->OnOptOutFailed.Remove(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutFailed));
    }
}

void TBAnalyticsPrivacyController::Arm() {
    // Both DoOnBackendDataReceived and StartOptingOut call this. A repeated subscription could
    // count one service twice: with two remote services, the first one's doubled report would send
    // the request before the second was ready.
    if (_armed) return;
    _armed = true;
    for (auto* service : _remoteOptOutSDKs) {
        service->OnReadyToOptOut.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnReadyToOptOut));
    }
    for (auto* service : _localOptOutSDKs) {
        service->OnOptOutSucceed.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutSucceed));
        service->OnOptOutFailed.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutFailed));
    }
}

void TBAnalyticsPrivacyController::DoOnBackendDataReceived() {
    if (_localOptOutSDKs.empty() && _remoteOptOutSDKs.empty()) return;
    // Services that cannot opt out leave the lists. They are unsubscribed first because the
    // destructor can no longer reach them afterwards.
    std::erase_if(_remoteOptOutSDKs, [this](IRemoteOptOutable* service) {
        if (service->CanOptOut()) return false;
        Unsubscribe(service);
        return true;
    });
    std::erase_if(_localOptOutSDKs, [this](ILocalOptOutable* service) {
        if (service->CanOptOut()) return false;
        Unsubscribe(service);
        return true;
    });
    Arm();
    // The player has opted out but some services still can, so the opt-out is carried out for them
    // now, without opening the overlay.
    if ((!_localOptOutSDKs.empty() || !_remoteOptOutSDKs.empty()) && !_analyticsEnabled) StartOptingOut();
}

void TBAnalyticsPrivacyController::TryOptOut() {
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey, true);
    // The handlers are added only when the overlay is created, so opening it again does not make
    // one press count twice.
    if (!_privacyOverlay) {
        _privacyOverlay = TBAnalyticsPrivacyOverlay::Create();
        _privacyOverlay->Initialize();
        _privacyOverlay->OnOptOutButtonPressed.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnOptOutButtonPressed));
        _privacyOverlay->OnCloseButtonPressed.Add(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnCloseButtonPressed));
        _privacyOverlay->OnPrivacyPolicyTextClicked.Add(
            engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnPrivacyPolicyTextClicked));
    }
    // An attempt may already be running without the overlay, so its progress is shown and no
    // second one is started.
    if (_isTryingToOptOut) {
        _privacyOverlay->ShowOptOutScreen();
        _privacyOverlay->ShowOptOutProcessingScreen();
    } else if (_analyticsEnabled || !_localOptOutSDKs.empty() || !_remoteOptOutSDKs.empty()) {
        _privacyOverlay->ShowOptOutScreen();
    } else {
        // Reached when analytics is off and no service is left to opt out.
        _privacyOverlay->ShowOptOutSuccessfulScreen();
    }
}

void TBAnalyticsPrivacyController::HandleOnOptOutButtonPressed() {
    if (_privacyOverlay) _privacyOverlay->ShowOptOutProcessingScreen();
    // A second press while an attempt runs would count its answers twice.
    if (!_isTryingToOptOut) StartOptingOut();
}

void TBAnalyticsPrivacyController::HandleOnCloseButtonPressed() {
    // The next TryOptOut will create and wire a new overlay. An attempt that ends after this point
    // still stores its result but shows no screen.
    _privacyOverlay.reset();
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey, false);
}

void TBAnalyticsPrivacyController::HandleOnPrivacyPolicyTextClicked() {
    Base::WebView::TBBaseWebView::OpenWebView(Base::TBPrivacyPolicy::GetURL());
}

void TBAnalyticsPrivacyController::StartOptingOut() {
    // An attempt before the backend data came (or where the opt-out is not armed, as in China)
    // still hears its services.
    Arm();
    _sdksWithOptOutResult.clear();
    // Set before any service is called, because answers that arrive while this is false are
    // ignored and a service may answer from inside OptOut.
    _isTryingToOptOut = true;
    _readyToRemoteOptOutSDKs = 0;
    // A separate list, because a local service that succeeds at once can lead to its removal from
    // _localOptOutSDKs during the loop below.
    std::vector<ILocalOptOutable*> local;
    for (auto* service : _localOptOutSDKs)
        if (service->CanOptOut()) local.push_back(service);
    _attemptRemote = _remoteOptOutSDKs;
    // Must be known before the first answer: with two local and three remote services it is 5, so
    // one early result does not end the attempt.
    _totalOptOutSDKs = static_cast<int>(local.size() + _attemptRemote.size());
    LogLine("StartOptingOut for " + std::to_string(_totalOptOutSDKs) + " sdks.");
    // No service would ever answer, so the attempt is closed here. Zero results with no failure
    // count as success, and the preference is stored as off.
    if (_totalOptOutSDKs == 0) {
        HandleOptingOutComplete();
        return;
    }
    for (auto* service : local) {
        LogLine("StartOptingOut for local sdk " + service->ClassName() + ".");
        service->OptOut();
    }
    // Emptied so that nothing from an earlier failed attempt goes out again with the new request.
    if (!_attemptRemote.empty() && _optOutRequestData) *_optOutRequestData = {};
    for (auto* service : _attemptRemote) {
        LogLine("StartOptingOut for remote sdk " + service->ClassName() + ".");
        service->OptOut(*_optOutRequestData);
    }
}

void TBAnalyticsPrivacyController::HandleOnReadyToOptOut(IRemoteOptOutable*) {
    if (!_isTryingToOptOut) return;
    // With three remote services, the first two reports stop here at 1 and 2, and the third lets
    // the shared request go.
    if (++_readyToRemoteOptOutSDKs < static_cast<int>(_attemptRemote.size())) return;
    _readyToRemoteOptOutSDKs = 0;
    _remoteOptOutManager->OptOut(*_optOutRequestData);
}

void TBAnalyticsPrivacyController::HandleOnRemoteOptOutComplete(bool success) {
    const auto services = _attemptRemote;
    // The one answer is recorded for every remote service before any of them is told, and the
    // completion check comes last.
    for (auto* service : services) _sdksWithOptOutResult.emplace_back(service, success);
    for (auto* service : services) service->CompleteOptingOut(success);
    HandleOptingOutComplete();
}

void TBAnalyticsPrivacyController::Record(IOptOutable* service, bool success) {
    // An answer outside an attempt must not be left in the list, where the next attempt would
    // count it.
    if (!_isTryingToOptOut) return;
    _sdksWithOptOutResult.emplace_back(service, success);
    HandleOptingOutComplete();
}

void TBAnalyticsPrivacyController::HandleOnLocalOptOutSucceed(ILocalOptOutable* service) {
    service->OnOptOutSucceed.Remove(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutSucceed));
    service->OnOptOutFailed.Remove(engine::Bind(this, &TBAnalyticsPrivacyController::HandleOnLocalOptOutFailed));
    Record(service, true);
}

// The handlers stay subscribed after a failure: Arm does its work once, so a new attempt depends
// on them to hear this service.
void TBAnalyticsPrivacyController::HandleOnLocalOptOutFailed(ILocalOptOutable* service) { Record(service, false); }

void TBAnalyticsPrivacyController::HandleOptingOutComplete() {
    // With two local and three remote services, the local answers stop here at 1 and 2, and the
    // remote answer adds three and passes.
    if (static_cast<int>(_sdksWithOptOutResult.size()) < _totalOptOutSDKs) return;
    _isTryingToOptOut = false;
    bool failed = false;
    for (const auto& [service, success] : _sdksWithOptOutResult) {
        if (success) {
            LogLine(service->ClassName() + " successfully opted out");
            Unsubscribe(service);
            // The cast gives null for a service of the other kind. The lists hold no null
            // pointers, so that erase removes nothing.
            std::erase(_remoteOptOutSDKs, dynamic_cast<IRemoteOptOutable*>(service));
            std::erase(_localOptOutSDKs, dynamic_cast<ILocalOptOutable*>(service));
        } else {
            LogLine(service->ClassName() + " failed to opt out");
            failed = true;
        }
    }
    _sdksWithOptOutResult.clear();
    _attemptRemote.clear();
    // One failure keeps the preference as it was. The services that succeeded have already left
    // the lists, so a new attempt covers just the remaining ones.
    if (!failed) {
        engine::PlayerPrefs::SetInt(TBAnalyticsPlayerPrefs::AnalyticsEnabledKey, 0);
        engine::PlayerPrefs::Save();
        _analyticsEnabled = false;
    }
    // An attempt started by the backend data may have no overlay, and then a failure brings no
    // popup either.
    if (!_privacyOverlay) return;
    if (!failed) {
        _privacyOverlay->ShowOptOutSuccessfulScreen();
        return;
    }
    // The callback captures this reference and not the controller, then tests it, as the overlay
    // may be gone when the popup closes.
    engine::Ref<TBAnalyticsPrivacyOverlay> overlay = _privacyOverlay;
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(
        Base::GenericPopup::TBGenericPopupConfiguration(Text(ErrorTextId), Text(OkTextId), Base::GenericPopup::HeaderIcons::None, std::string(), true, false),
        std::function<void()>([overlay] {
            if (overlay) overlay->ShowOptOutScreen();
        }));
}

}  // namespace TB::Analytics
