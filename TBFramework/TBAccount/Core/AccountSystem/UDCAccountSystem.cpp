/*
 * Wraps the TBUDC singleton as a token store and drives a check for one-click login with retries.
 * CheckOneClickLoginEligibility stores the callback, then waits for the SDK's initialized event or
 * a timer, whichever comes first, before the first request goes out. Each answer arrives in
 * HandleEligibilityChecked, which either schedules another request or reports the result, stops
 * listening and runs the callback. The two listening flags and the answer counter carry the state
 * between these steps.
 */
#include "TBFramework/TBAccount/Core/AccountSystem/UDCAccountSystem.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/Tasks/TBBaseInvokeHelper.h"
#include "engine/text/Format.h"

namespace TB::Account::Code::AccountSystem {
namespace {

using Account::Core::TBAccountLogger;
using UDC::TBUDC;

}  // namespace

UDCAccountSystem::UDCAccountSystem() = default;

UDCAccountSystem::~UDCAccountSystem() {
    // The event handlers and the initialization timer hold a plain pointer to this object, so they
    // must be gone before it is.
    Subscribe(true, true, false);
    Base::TBBaseInvokeHelper::CancelInvoke(_initializationDelay);
    Base::TBBaseInvokeHelper::CancelInvoke(_retryDelay);
}

bool UDCAccountSystem::IsSdkStoreInUse() { return !TBUDC::UsesSimulator() && TBAccount::IsUdcEnabled(); }

bool UDCAccountSystem::IsUserLoggedIn() { return TBUDC::Instance().IsUserLoggedIn(); }

std::string UDCAccountSystem::GetAccountToken() { return TBUDC::Instance().GetToken(); }

// Without the SDK store the token is dropped silently.
void UDCAccountSystem::SetAccountToken(const std::string& token) {
    if (IsSdkStoreInUse()) TBUDC::Instance().SetToken(token);
}

void UDCAccountSystem::ClearAccountToken() {
    if (IsSdkStoreInUse()) TBUDC::Instance().ClearToken();
}

// The first two flags choose the events, the last adds or removes. Each event's own flag makes a
// repeated call do nothing, so a handler is never added twice and callers need not know the
// current state.
void UDCAccountSystem::Subscribe(bool eligibility, bool initialized, bool on) {
    auto& udc = TBUDC::Instance();
    if (eligibility && on != _listeningToEligibility) {
        const auto handler = engine::Bind(this, &UDCAccountSystem::HandleEligibilityChecked);
        if (on) udc.OnOneClickLoginEligibilityChecked.Add(handler);
        else udc.OnOneClickLoginEligibilityChecked.Remove(handler);
        _listeningToEligibility = on;
    }
    if (initialized && on != _listeningToInitialized) {
        const auto handler = engine::Bind(this, &UDCAccountSystem::HandleOneClickLoginInitialized);
        if (on) udc.OnOneClickLoginInitialized.Add(handler);
        else udc.OnOneClickLoginInitialized.Remove(handler);
        _listeningToInitialized = on;
    }
}

void UDCAccountSystem::CheckOneClickLoginEligibility(std::function<void()> callback) {
    // Only one callback is held, so a new check replaces the one stored before.
    _callback = std::move(callback);
    auto& udc = TBUDC::Instance();
    if (udc.IsUserLoggedIn()) {
        TBAccountLogger::Log(LogTag, "The user is logged in, and sent event onOneClickLoginEligibilityChecked directly");
        // Set before the callback runs, so the callback already sees fetching allowed. This path
        // adds no listeners and sends no request.
        udc.SetIsAllowedToFetchOneClickLoginPhoneInfo(true);
        if (auto done = std::move(_callback)) done();
        return;
    }
    // Listening starts before the request, so an answer given during the call is still heard.
    Subscribe(true, true, true);
    if (udc.IsOneClickLoginInitialized()) {
        SendGetMaskPhoneInfoRequest();
    } else {
        _initializationDelay =
            Base::TBBaseInvokeHelper::InvokeRealTime([this] { SendGetMaskPhoneInfoRequest(); }, OneClickLoginInitializationTimeOut);
    }
}

void UDCAccountSystem::HandleOneClickLoginInitialized() { SendGetMaskPhoneInfoRequest(); }

void UDCAccountSystem::SendGetMaskPhoneInfoRequest() {
    // The event and the timer both lead here. Whichever comes first removes the listener and
    // cancels the timer, so the other does not send a second first request.
    Subscribe(false, true, false);
    Base::TBBaseInvokeHelper::CancelInvoke(_initializationDelay);
    _initializationDelay = {};
    TBUDC::Instance().SendGetMaskPhoneInfoRequest();
}

void UDCAccountSystem::HandleEligibilityChecked() {
    auto& udc = TBUDC::Instance();
    // Counts every eligibility event heard while the check runs, whoever asked for the number.
    ++_answers;
    TBAccountLogger::Log(LogTag, engine::Format("TBUDC_OnOneClickLoginEligibilityChecked time = {0}", _answers));
    Analytics::TBAccountAnalyticsHelper::LogAccountGetOneClickInfoUDCRequest(
        udc.HasOneClickLoginPhoneInfo(), udc.FetchOneClickLoginPhoneInfoErrorCode(),
        udc.FetchOneClickLoginPhoneInfoErrorMessage(), "Appstart");
    // The wait grows with the count: after answer 1 it is 1 * 2 = 2 s, after answer 2 it is 4 s,
    // and answer 3 ends the check even if not eligible. An eligible answer ends it at once. The
    // eligibility listener stays on during the wait to hear the next answer.
    if (_answers < FetchMaskPhoneRequestMaxTime && !udc.IsOneClickLoginEligible()) {
        _retryDelay = Base::TBBaseInvokeHelper::InvokeRealTime([] { TBUDC::Instance().SendGetMaskPhoneInfoRequest(); },
                                                               static_cast<float>(_answers) * FetchMaskPhoneRequestBaseTimeOut);
        return;
    }
    TBAccountLogger::Log(LogTag, engine::Format("TBUDC_OnOneClickLoginEligibilityChecked time = {0} | "
                                                "TBUDC.Instance.IsOneClickLoginEligible={1}",
                                                _answers, udc.IsOneClickLoginEligible() ? "True" : "False"));
    Analytics::TBAccountAnalyticsHelper::LogAccountGetOneClickInfoResult(
        udc.HasOneClickLoginPhoneInfo(), udc.FetchOneClickLoginPhoneInfoErrorCode(),
        udc.FetchOneClickLoginPhoneInfoErrorMessage(), _answers, "Appstart");
    // Cleared only after the result event has used the count, so that the next check starts again
    // from zero.
    _answers = 0;
    Subscribe(true, false, false);
    TBAccountLogger::Log(LogTag, engine::Format("UDC IsOneClickLoginInitialized = {0}", udc.IsOneClickLoginInitialized() ? "True" : "False"));
    // Moved to a local first, so the callback may start a new check and store another callback
    // without destroying the one that is running.
    if (auto done = std::move(_callback)) done();
}

}  // namespace TB::Account::Code::AccountSystem
