/*
 * Translates between the framework bus and the account pages: calls such as Bind become published
 * requests naming the active SDK, and answers on the bus become state and events here. Initialize
 * subscribes to the enabling announcement alone; its handler stores the SDK name and texts, then
 * subscribes to the answers. A successful binding or unbinding sets a pending flag and goes
 * through RefreshThenReport to ReportPending, while a failed one is reported at once. Three
 * listening flags keep each group of subscriptions from being added or removed twice.
 */
#include "TBFramework/TBAccount/TBAccountBindingManager.h"

#include <memory>
#include <utility>

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::Account {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;
namespace Events = Base::EventAggregator;

// Never destroyed at exit: its destructor unsubscribes from the event aggregator, whose own
// statics may already be gone by then. Resets between runs still destroy it.
std::unique_ptr<TBAccountBindingManager>& Holder() {
    static auto* instance = new std::unique_ptr<TBAccountBindingManager>();
    // Registered once, on the first call. The reset empties the inner pointer and leaves the
    // holder itself in place, so the next Instance() makes a new manager with default state.
    static const engine::StaticStateReset reset("TB::Account::TBAccountBindingManager", [] { instance->reset(); });
    return *instance;
}

// Subscribing and unsubscribing go through one path, with a handler bound afresh on each call.
// Removal therefore relies on a new binding of the same object and method matching the one
// subscribed earlier.
template <class E, class Handler>
void Listen(bool on, Handler handler) {
    auto& event = TBBaseEventAggregator::GetEvent<E>();
    if (on) {
        event.Subscribe(handler);
    } else {
        event.Unsubscribe(handler);
    }
}

void Log(const std::string& text) { Base::TBLogger::Log(TBAccountBindingManager::ClassName, text); }

}  // namespace

TBAccountBindingManager& TBAccountBindingManager::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<TBAccountBindingManager>();
    return *holder;
}

// Null before the first Instance() call and again after a reset, so callers have to check it.
TBAccountBindingManager* TBAccountBindingManager::Current() { return Holder().get(); }

TBAccountBindingManager::TBAccountBindingManager() = default;

TBAccountBindingManager::~TBAccountBindingManager() {
    // The handlers are bound to this object, so none may stay subscribed once it is gone. Each
    // call does nothing if its group was never subscribed, which lets a manager that was never
    // initialized be destroyed too.
    ListenToEnabled(false);
    ListenToAnswers(false);
    ListenToRefresh(false);
}

void TBAccountBindingManager::Initialize() { ListenToEnabled(true); }

void TBAccountBindingManager::ListenToEnabled(bool on) {
    // A second Initialize() stops here; without this check one announcement would be handled
    // twice.
    if (_listeningToEnabled == on) return;
    _listeningToEnabled = on;
    Listen<Events::OnAccountBindingEnabled>(on, engine::Bind(this, &TBAccountBindingManager::HandleBindingEnabled));
}

void TBAccountBindingManager::ListenToAnswers(bool on) {
    // A social module may announce itself again, and each announcement asks for these
    // subscriptions. The check keeps one set, so an answer is not reported twice.
    if (_listeningToAnswers == on) return;
    _listeningToAnswers = on;
    Listen<Events::OnAccountBindingComplete>(on, engine::Bind(this, &TBAccountBindingManager::HandleBindingComplete));
    Listen<Events::OnAccountUnBindingComplete>(on, engine::Bind(this, &TBAccountBindingManager::HandleUnbindingComplete));
    Listen<Events::OnAccountBindingCanceled>(on, engine::Bind(this, &TBAccountBindingManager::HandleBindingCanceled));
    Listen<Events::OnAccountBindingSDKNotInstalled>(on, engine::Bind(this, &TBAccountBindingManager::HandleSdkNotInstalled));
    Listen<Events::OnAccountBindingQRCodeDataLoaded>(on, engine::Bind(this, &TBAccountBindingManager::HandleQRCodeDataLoaded));
    Listen<Events::OnAccountBindingScanQRCodeTimeLimitationDataLoaded>(
        on, engine::Bind(this, &TBAccountBindingManager::HandleTimeLimitationDataLoaded));
    Listen<Events::OnAccountBindingQRCodeDataRequestFailed>(
        on, engine::Bind(this, &TBAccountBindingManager::HandleQRCodeDataRequestFailed));
    Listen<Events::OnAccountBindingStatusUpdated>(on, engine::Bind(this, &TBAccountBindingManager::HandleBindingStatusUpdated));
}

void TBAccountBindingManager::ListenToRefresh(bool on) {
    // Returning early also means the destructor does not reach for the account facade unless a
    // refresh is being awaited.
    if (_listeningToRefresh == on) return;
    _listeningToRefresh = on;
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    const auto handler = engine::Bind(this, &TBAccountBindingManager::HandleRefreshComplete);
    if (on) {
        accounts.OnUserDataRefreshRequestComplete.Add(handler);
    } else {
        accounts.OnUserDataRefreshRequestComplete.Remove(handler);
    }
}

std::string TBAccountBindingManager::GetLocalizedMessage(const std::string& messageKey) const {
    if (!_isAccountBindingEnabled) return std::string();
    const auto found = _localizedTexts.find(messageKey);
    return found != _localizedTexts.end() ? found->second : messageKey;
}

void TBAccountBindingManager::TryRequestAccountBindingStatus() {
    if (Base::TBBaseAccountProxyManager::Instance().IsUserLoggedIn()) RequestAccountBindingStatus();
}

void TBAccountBindingManager::RequestAccountBindingStatus() {
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingStatusRequested>().Publish(_activeSocialSDK);
}

void TBAccountBindingManager::RequestQRCodeFromSDK() {
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingQRCodeDataRequested>().Publish(_activeSocialSDK);
}

void TBAccountBindingManager::Bind() {
    Log("Request binding with " + _activeSocialSDK + ".");
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingRequested>().Publish(_activeSocialSDK);
}

void TBAccountBindingManager::Unbind() {
    Log("Request unbinding from " + _activeSocialSDK + ".");
    TBBaseEventAggregator::GetEvent<Events::OnAccountUnBindingRequested>().Publish(_activeSocialSDK);
}

void TBAccountBindingManager::OpenSocialApp() {
    // Opening the app needs no binding: before any announcement it goes to the app's one social SDK.
    TBBaseEventAggregator::GetEvent<Events::OnAccountOpenSocialAppRequested>().Publish(
        _isAccountBindingEnabled ? _activeSocialSDK : std::string(WeChatSDKKey));
}

void TBAccountBindingManager::ApplyQRCodeData(int64_t qrCodeExpireTime, std::vector<uint8_t> qrCodeBytes) {
    // HandleQRCodeDataLoaded only passes its data on to listeners; the copy behind the getters
    // changes through this call alone. The scan limits below work the same way.
    _qrCodeExpireTime = qrCodeExpireTime;
    _qrCodeBytes = std::move(qrCodeBytes);
}

void TBAccountBindingManager::ApplyScanQRCodeResultTimeLimitationData(int boundCheckTimes, int boundCheckInterval) {
    _boundCheckTimes = boundCheckTimes;
    _boundCheckInterval = boundCheckInterval;
}

void TBAccountBindingManager::HandleBindingEnabled(const std::string& sdkName,
                                                   const std::map<std::string, std::string>& texts) {
    _activeSocialSDK = sdkName;
    // The link state is unknown for a newly announced SDK, so it counts as unbound until a status
    // answer or a completed binding says otherwise.
    _isBinding = false;
    _localizedTexts = texts;
    _isAccountBindingEnabled = true;
    Log("Account binding enabled by " + sdkName + ".");
    // Subscribed before the status request goes out, since an answer published during that request
    // would otherwise be missed.
    ListenToAnswers(true);
    TryRequestAccountBindingStatus();
}

void TBAccountBindingManager::HandleBindingComplete(const std::string& sdkName, bool success, const std::string& message) {
    Log("Binding with " + sdkName + (success ? " succeeded." : " failed: " + message));
    // A failure leaves _isBinding as it was and needs no refresh, because the user record has not
    // changed.
    if (!success) {
        OnAccountBindingRequestComplete.Invoke(false, message);
        return;
    }
    // State, flag and message are all set before RefreshThenReport, which reports before it
    // returns when no user is logged in.
    _isBinding = true;
    _bindingReportPending = true;
    _bindingMessage = message;
    RefreshThenReport();
}

void TBAccountBindingManager::HandleUnbindingComplete(const std::string& sdkName, bool success) {
    Log("Unbinding from " + sdkName + (success ? " succeeded." : " failed."));
    if (!success) {
        OnAccountUnbindingRequestComplete.Invoke(false);
        return;
    }
    _isBinding = false;
    _unbindingReportPending = true;
    RefreshThenReport();
}

void TBAccountBindingManager::RefreshThenReport() {
    auto& accounts = Base::TBBaseAccountProxyManager::Instance();
    if (!accounts.IsUserLoggedIn()) {
        // Nothing to refresh: the social module's word is all there is.
        ReportPending();
        return;
    }
    // Listening starts before the refresh, so a completion raised inside RefreshAccountData is
    // still heard. If a refresh is already awaited, the existing subscription is kept.
    ListenToRefresh(true);
    accounts.RefreshAccountData();
}

void TBAccountBindingManager::HandleRefreshComplete(bool success) {
    if (!success) Log("The user record could not be refreshed after the binding change; it shows on the next refresh.");
    // Unsubscribing has to come before reporting. A listener may start another change that waits
    // for a refresh; in the reverse order its ListenToRefresh(true) would do nothing, and this
    // line would then drop the subscription it needs.
    ListenToRefresh(false);
    ReportPending();
}

void TBAccountBindingManager::ReportPending() {
    // Both flags are cleared before any event is raised, so a listener that leads back here cannot
    // have the same outcome reported again. If a binding and an unbinding are both pending when a
    // refresh completes, that one completion reports both, the binding first.
    const bool binding = std::exchange(_bindingReportPending, false);
    const bool unbinding = std::exchange(_unbindingReportPending, false);
    if (binding) OnAccountBindingRequestComplete.Invoke(true, std::exchange(_bindingMessage, std::string()));
    if (unbinding) OnAccountUnbindingRequestComplete.Invoke(true);
}

void TBAccountBindingManager::HandleBindingCanceled(const std::string& sdkName) {
    Log("Binding with " + sdkName + " cancelled.");
    OnAccountBindingCanceled.Invoke();
}

void TBAccountBindingManager::HandleSdkNotInstalled(const std::string&) { OnSocialAppNotInstalled.Invoke(); }

void TBAccountBindingManager::HandleQRCodeDataLoaded(const std::string&, int64_t expireTime,
                                                     const std::vector<uint8_t>& bytes) {
    OnQRCodeDataLoaded.Invoke(expireTime, bytes);
}

void TBAccountBindingManager::HandleTimeLimitationDataLoaded(const std::string&, int times, int interval) {
    OnScanQRCodeTimeLimitationDataLoaded.Invoke(times, interval);
}

void TBAccountBindingManager::HandleQRCodeDataRequestFailed(const std::string&) { OnQRCodeDataRequestFailed.Invoke(); }

void TBAccountBindingManager::HandleBindingStatusUpdated(const std::string&, bool bound) {
    // Stored before the event so that listeners calling IsBinding() see the new state. The
    // analytics event follows for every status answer, even one that repeats the known state.
    _isBinding = bound;
    OnAccountBindingStatusUpdated.Invoke(bound);
    Analytics::TBAccountAnalyticEvents::SendAccountBindingStatusEvent(bound);
}

}  // namespace TB::Account
