/*
 * Runs login, binding and unbinding with an outside account service in two layers. The flow steps
 * at the end read the provider the user picked, refuse an unknown one, and start a sub-step whose
 * completion they report onward. The login and binding sub-steps first sign in at the provider,
 * then hand the returned data to the account manager and turn its response code into a status;
 * unbinding goes straight to the manager. Binding can go round twice: a request for a code opens
 * the panel, and the entered code starts another sign-in on the same sub-step.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsThirdParty.h"

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/API/TBAccountAPIValidationCodeType.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceProvider.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/ThirdParty/XiaomiAccountServiceProvider.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"
#include "TBFramework/TBAccount/Utilities/TBAccountCountDown.h"
#include "engine/text/Utf.h"

namespace TB::Account::Core {
namespace {

using S = Flow::Unified::TBAccountStepSupport;
using C = TBAccountAPIResponseCodes;
using M = TBAccountMessages;
using ThirdParty::ThirdPartyAccountBindUnbindStatus;
using ThirdParty::ThirdPartyAccountLoginStatus;
using Icon = UI::TBAccountUIGenericPopupIconType;

// What the sub-steps need of a provider, whichever it is.
struct Provider {
    // Points at an event owned by the provider service. Null means that no supported provider was
    // found, so callers test it before they subscribe or call tryLogIn.
    engine::Event<std::string>* onLoginComplete = nullptr;
    std::function<void()> tryLogIn;
    // Empty when the provider offers no revocation here, so test it before calling.
    std::function<void()> revoke;
};

// Asks for the id as each provider type in turn and wraps the first match. The returned functions
// hold raw pointers to the service, so callers look the provider up again for each use instead of
// storing the result.
Provider Find(const std::string& providerId) {
    auto* account = S::Account();
    auto* services = account ? account->ThirdPartyAccountServicesManagerManager() : nullptr;
    if (!services) return {};
    if (auto* huawei = services->GetSupportedAccountServiceProvider<ThirdParty::HuaweiAccountServiceProvider>(providerId))
        return {&huawei->OnLoginComplete, [huawei] { huawei->TryLogIn(); }, [huawei] { huawei->RevokeAccountAccess(); }};
    // Xiaomi gets an empty revoke, which makes unbinding skip that step for it.
    if (auto* xiaomi = services->GetSupportedAccountServiceProvider<ThirdParty::XiaomiAccountServiceProvider>(providerId))
        return {&xiaomi->OnLoginComplete, [xiaomi] { xiaomi->TryLogIn(); }, {}};
    return {};
}

std::string ProviderMessage(const char* message, const std::string& providerId) {
    return Flow::Unified::TBAccountThirdPartyLocalizationHelper::GetLocalizationWithThirdPartyName(message, providerId);
}

// Reports the code through ErrorSeen, then shows it with the message. With backKey true the back
// key runs the same onClose as the button, so onClose must tolerate a second call; with false the
// popup gets an empty back handler.
std::shared_ptr<UI::TBAccountStandInPanel> ErrorPopup(const std::string& localizedMessage, const std::string& code,
                                                      std::function<void()> onClose, bool backKey) {
    S::ErrorSeen(code);
    UI::TBAccountUIGenericPopupConfig config;
    config.Message = localizedMessage;
    config.GenericPopupIconType = Icon::TobrikQuestion;
    config.ErrorCode = code;
    config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::Close), onClose, true};
    return UI::TBAccountJourneyPopup::Show(config, backKey ? onClose : std::function<void()>());
}

}  // namespace

// Login.

TBAccountSubFlowStepProviderLogin::TBAccountSubFlowStepProviderLogin(std::string providerId) : _providerId(std::move(providerId)) {}
TBAccountSubFlowStepProviderLogin::~TBAccountSubFlowStepProviderLogin() = default;

// Also the key for the loading indicator, so ShowLoading and CloseLoading must both use it. For
// the id "Huawei" it gives "TBAccountSubFlowStepHuaweiLogin".
std::string TBAccountSubFlowStepProviderLogin::ClassName() const { return "TBAccountSubFlowStep" + _providerId + "Login"; }

void TBAccountSubFlowStepProviderLogin::Start() {
    _finished = false;
    const bool huawei = _providerId == M::Huawei;
    S::ShowLoading(ClassName());
    Analytics::TBAccountAnalyticsHelper::LogAccountFlowPageshow(huawei ? "HW_Login" : "XM_Login");
    S::SensorsData(huawei ? Analytics::TBAccountAnalyticEvents::EventHuaweiLoginOpen : Analytics::TBAccountAnalyticEvents::EventXiaomiLoginOpen);
    auto provider = Find(_providerId);
    // Subscribed before the sign-in starts, so a suspension reported while the provider or the
    // backend is still working ends the login as Suspended.
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [this] {
        S::CloseLoading(ClassName());
        TBAccountLogger::Log(ClassName(), "AccountManager_OnAccountIsSuspended");
        Finish(ThirdPartyAccountLoginStatus::Suspended);
    });
    // A missing provider takes the same path as a sign-in that returned nothing: the loading
    // closes and the user gets an error popup.
    if (!provider.onLoginComplete) return SignedIn("");
    // Subscribe before tryLogIn; a provider that answers at once would otherwise raise the event
    // with nobody listening.
    _signIn.Add(*provider.onLoginComplete, [this](std::string data) { SignedIn(data); });
    provider.tryLogIn();
}

void TBAccountSubFlowStepProviderLogin::SignedIn(const std::string& data) {
    // One result per sign-in: dropping the subscription keeps a later login event of the shared
    // provider from sending a second request.
    _signIn.Clear();
    if (engine::Utf::IsBlank(data)) {
        S::CloseLoading(ClassName());
        return ShowError(S::Localized(M::SomethingWentWrong), "");
    }
    if (auto* account = S::Account()) account->EventManager().SendOnThirdPartyAccountLoginSuccessfulEvent(_providerId, data);
    auto* manager = S::Manager();
    if (!manager) return;
    auto done = Guarded([this](int code) { LoggedIn(code); });
    // Both requests report to the same handler, so LoggedIn judges the response code alike on
    // either path.
    if (S::UsesBackendPath()) manager->LoginOrSignupMobilePhone("", "", _providerId, data, done);
    else manager->LoginOrSignupMobilePhoneWithLoginCode("", _providerId, data, done);
}

// Turns the backend's code into the end of the login. Success and MobileRegisterSuccess complete
// it, ThirdPartyAccountNotBoundToTB passes on to the phone binding, and other codes show a popup,
// with the step ending as Canceled once that is closed.
void TBAccountSubFlowStepProviderLogin::LoggedIn(int code) {
    S::CloseLoading(ClassName());
    TBAccountLogger::Log(ClassName(), "OnLoginRequestComplete: " + std::to_string(code));
    if (code == C::ThirdPartyAccountNotBoundToTB) {
        // Bypasses Finish, because the login is not over and the flow-completed event must not go
        // out yet. Setting the flag by hand still blocks a later suspension from completing the
        // step a second time.
        _finished = true;  // the latest login data stays for the phone binding that follows
        return RaiseOnComplete(static_cast<int>(ThirdPartyAccountLoginStatus::RequiresTBAccount));
    }
    if (code == C::Success || code == C::MobileRegisterSuccess) {
        S::RequestBindingStatus();
        return Finish(ThirdPartyAccountLoginStatus::Completed);
    }
    ShowError(S::Localized(code == C::FailedToCreateAccount ? M::FailedToCreateAccount : M::SomethingWentWrong), std::to_string(code));
}

void TBAccountSubFlowStepProviderLogin::ShowError(const std::string& message, const std::string& code) {
    const bool huawei = _providerId == M::Huawei;
    // The prefix affects what is shown and reported, not the choice of message: code 5001 appears
    // as "AccB5001" for Huawei and as "5001" for Xiaomi.
    const std::string shown = huawei ? "AccB" + code : code;
    _popup = ErrorPopup(message, shown, [this] {
        if (_popup) _popup->Close();
        Finish(ThirdPartyAccountLoginStatus::Canceled);
    }, true);
}

// Suspension, success and the closing of the error popup can all arrive here, and the flag lets
// just the first one through. The completion is raised last, since its listener may respond by
// stopping and dropping this sub-step.
void TBAccountSubFlowStepProviderLogin::Finish(ThirdPartyAccountLoginStatus status) {
    if (_finished) return;
    _finished = true;
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    RaiseOnComplete(static_cast<int>(status));
}

void TBAccountSubFlowStepProviderLogin::Stop() {
    _subscriptions.Clear();
    _signIn.Clear();
}

// Binding.

TBAccountSubFlowStepProviderBinding::TBAccountSubFlowStepProviderBinding(std::string providerId) : _providerId(std::move(providerId)) {}
TBAccountSubFlowStepProviderBinding::~TBAccountSubFlowStepProviderBinding() = default;

std::string TBAccountSubFlowStepProviderBinding::ClassName() const { return "TBAccountSubFlowStep" + _providerId + "Binding"; }

void TBAccountSubFlowStepProviderBinding::Start() {
    S::ShowLoading(ClassName());
    S::SensorsData(_providerId == M::Huawei ? Analytics::TBAccountAnalyticEvents::EventHuaweiLoginOpen
                                            : Analytics::TBAccountAnalyticEvents::EventXiaomiLoginOpen);
    SignIn();
}

// Shared by the first try and the retry with a code, so the loading indicator and the analytics
// event in Start belong to the first try alone.
void TBAccountSubFlowStepProviderBinding::SignIn() {
    auto provider = Find(_providerId);
    if (!provider.onLoginComplete) return SignedIn("");
    _signIn.Add(*provider.onLoginComplete, [this](std::string data) { SignedIn(data); });
    provider.tryLogIn();
}

// The code must be stored before signing in, because SignedIn reads it when it builds the binding
// request. The retry signs in at the provider again instead of reusing the earlier data.
void TBAccountSubFlowStepProviderBinding::TryLogInWithValidationCode(const std::string& code) {
    ValidationCode = code;
    SignIn();
}

void TBAccountSubFlowStepProviderBinding::SignedIn(const std::string& data) {
    _signIn.Clear();
    auto fail = [this] {
        if (_popup) _popup->Close();
        RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed));
    };
    // Without sign-in data there is nothing to bind, so the backend is not asked and the popup
    // shows the fixed code "AccB100".
    if (engine::Utf::IsBlank(data)) {
        S::CloseLoading(ClassName());
        _popup = ErrorPopup(S::Localized(M::AuthorizationFailed), "AccB100", fail, false);
        return;
    }
    if (auto* manager = S::Manager())
        manager->BindToThirdParty(_providerId, data, ValidationCode.value_or(""), Guarded([this](int code) { Bound(code); }));
}

// May raise OnComplete more than once over the sub-step's life: NeedVerificationCode first, then
// Completed or Failed after the retry. The first is not final, so the listener must keep the
// sub-step alive. Success and failure are raised from their popup's callback, not at once.
void TBAccountSubFlowStepProviderBinding::Bound(int code) {
    TBAccountLogger::Log(ClassName(), "OnThirdPartyBindingRequestComplete responseCode : " + std::to_string(code));
    S::CloseLoading(ClassName());
    if (code == C::NeedVerificationCode) return RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::NeedVerificationCode));
    if (code == C::Success) {
        _popup = S::ShowMessage(M::BindingSuccessful, Icon::TobrikWave, M::OK,
                                [this] { RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Completed)); });
        return;
    }
    // The two "already bound" cases name the provider in their text: one is for this account
    // having a link already, the other for the outside account being linked elsewhere. Other codes
    // share a general message.
    const std::string message = code == C::TBAccountAlreadyBound          ? ProviderMessage(M::AlreadyLinkedToThirdParty, _providerId)
                                : code == C::ThirdPartyAccountAlreadyBound ? ProviderMessage(M::ThirdPartyAlreadyBound, _providerId)
                                                                           : S::Localized(M::BindingFailed);
    _popup = ErrorPopup(message, S::AccB(code), [this] { RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed)); }, false);
}

// Unbinding.

void TBAccountSubFlowStepProviderUnbinding::Start() {
    const std::string className = "TBAccountSubFlowStep" + _providerId + "Unbinding";
    S::ShowLoading(className);
    auto* manager = S::Manager();
    if (!manager) return;
    // The name is captured by value because the callback runs after Start has returned and its
    // local is gone.
    manager->UnbindFromThirdPartyLoginProvider(_providerId, Guarded([this, className](int code) {
        TBAccountLogger::Log(className, "OnThirdPartyUnbindingRequestComplete responseCode : " + std::to_string(code));
        S::CloseLoading(className);
        if (code != C::Success) {
            _popup = ErrorPopup(S::Localized(M::UnbindingFailed), S::AccB(code),
                                [this] { RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed)); }, false);
            return;
        }
        _popup = S::ShowMessage(M::UnlinkingSuccessful, Icon::TobrikWave, M::OK, {});
        // Access is revoked after the backend has confirmed the unbinding, so a failed request
        // leaves the provider's authorization in place.
        if (auto provider = Find(_providerId); provider.revoke) provider.revoke();
        RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Completed));
    }));
}

}  // namespace TB::Account::Core

namespace TB::Account::Core::Flow::Unified {
namespace {

// Gives an empty id when the account, its services or a selection is missing. Known rejects that,
// so callers need no separate check.
std::string SelectedProvider() {
    auto* account = TBAccountStepSupport::Account();
    auto* services = account ? account->ThirdPartyAccountServicesManagerManager() : nullptr;
    return services ? services->SelectedThirdPartyAccountServiceId().value_or("") : std::string();
}

bool Known(const std::string& providerId) { return providerId == M::Huawei || providerId == M::Xiaomi; }

// Tells listeners that the provider's part is over. It is also sent when the backend wants a code,
// while the binding step itself goes on.
void FlowCompleted() {
    if (auto* account = TBAccountStepSupport::Account()) account->EventManager().SendOnThirdPartyAccountServiceFlowCompletedEvent();
}

void BindStatusEvent(const std::string& providerId, bool bound) {
    TBAccountStepSupport::SensorsData(Analytics::TBAccountAnalyticEvents::EventThirdPartyBindStatus, {{"ThirdParty", providerId}, {"Status", bound}});
}

}  // namespace

void TBAccountFlowStepThirdPartyAccountLogin::Start() {
    const std::string providerId = SelectedProvider();
    if (!Known(providerId)) {
        TBAccountLogger::LogError(ClassName, "No outside account service '" + providerId + "' to log in with.");
        FlowCompleted();
        return RaiseOnComplete(static_cast<int>(ThirdPartyAccountLoginStatus::Canceled));
    }
    _subStep = std::make_unique<TBAccountSubFlowStepProviderLogin>(providerId);
    // Attached before Start so that no result can be missed. The sub-step's status is passed on
    // unchanged, as both layers use the same login status values.
    _subStep->OnComplete.Add([this](int status) {
        FlowCompleted();
        RaiseOnComplete(status);
    });
    _subStep->Start();
}

void TBAccountFlowStepThirdPartyAccountLogin::Stop() {
    // The sub-step is missing when Start refused the provider, hence the check. Stop comes before
    // the reset so its subscriptions are dropped first.
    if (_subStep) _subStep->Stop();
    _subStep.reset();
}

void TBAccountFlowStepThirdPartyAccountBinding::Start() {
    _providerId = SelectedProvider();
    // Made here but not opened: SubStepDone opens it if the backend asks for a code, and a binding
    // that needs none finishes without showing it.
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    auto* manager = TBAccountStepSupport::Manager();
    std::string description = TBAccountStepSupport::Localized(M::SMSSent);
    const std::string key = "[MobileNumber]";
    const std::string number = manager ? manager->AccountUserData().MobileNumber : std::string();
    // Puts the masked number in place of the first "[MobileNumber]" in the text; a translation
    // without that mark is shown as it is.
    if (const auto at = description.find(key); at != std::string::npos) description.replace(at, key.size(), TBAccountUIUtils::MaskAccountInfo(number));
    if (!Known(_providerId)) {
        TBAccountLogger::LogError(ClassName, "No outside account service '" + _providerId + "' to bind.");
        FlowCompleted();
        return RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed));
    }
    _subStep = std::make_unique<TBAccountSubFlowStepProviderBinding>(_providerId);
    _panel->On("CheckValidationCode", [this](const UI::TBAccountStandInPanel::Args& a) {
        // The first argument is the entered code. A call without arguments passes an empty code
        // instead of reading past the end of the list.
        if (_subStep) _subStep->TryLogInWithValidationCode(a.empty() ? std::string() : a[0]);
    });
    // Keeps its own copy of the number, since the button can be pressed long after Start has
    // returned.
    _panel->On("SendCode", [number](const UI::TBAccountStandInPanel::Args&) {
        if (auto* m = TBAccountStepSupport::Manager()) m->SendValidationCode(number, TBAccountAPIValidationCodeType::AuthCodeForUDC, {});
    });
    // The code panel's own close gives the parent a way back instead of leaving the step hanging.
    _panel->On("Close", [this](const UI::TBAccountStandInPanel::Args&) {
        if (_panel) _panel->Close();
        // FlowCompleted is not repeated here, because SubStepDone already sent it when it opened
        // the panel.
        RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed));
    });
    _panel->SetText("Description", description);
    _subStep->OnComplete.Add([this](int status) { SubStepDone(status); });
    _subStep->Start();
}

void TBAccountFlowStepThirdPartyAccountBinding::SubStepDone(int status) {
    const auto result = static_cast<ThirdPartyAccountBindUnbindStatus>(status);
    if (result == ThirdPartyAccountBindUnbindStatus::NeedVerificationCode) {
        if (_panel) {
            _panel->Open();
            _panel->SetText("RetryCountdown", std::to_string(Utilities::CountDown::TBAccountCountDown::GetCountDownByAccessPoint(ClassName, DefaultCountDownTime)));
        }
        FlowCompleted();
        // Returns without RaiseOnComplete, so the step keeps running and the sub-step stays ready
        // for CheckValidationCode to retry it.
        return;
    }
    // Reported for a finished binding alone; a failure leaves the recorded status untouched.
    if (result == ThirdPartyAccountBindUnbindStatus::Completed) BindStatusEvent(_providerId, true);
    FlowCompleted();
    RaiseOnComplete(static_cast<int>(result));
}

void TBAccountFlowStepThirdPartyAccountBinding::Stop() {
    if (_subStep) _subStep->Stop();
    _subStep.reset();
    S::CloseAndDrop(_panel);
}

void TBAccountFlowStepThirdPartyAccountUnbinding::Start() {
    _providerId = SelectedProvider();
    if (!Known(_providerId)) {
        TBAccountLogger::LogError(ClassName, "No outside account service '" + _providerId + "' to unbind.");
        FlowCompleted();
        return RaiseOnComplete(static_cast<int>(ThirdPartyAccountBindUnbindStatus::Failed));
    }
    _subStep = std::make_unique<TBAccountSubFlowStepProviderUnbinding>(_providerId);
    _subStep->OnComplete.Add([this](int status) {
        // Status false records the link as removed, the counterpart of the true sent after a
        // binding. A failed unbinding sends nothing, as the link still stands.
        if (static_cast<ThirdPartyAccountBindUnbindStatus>(status) == ThirdPartyAccountBindUnbindStatus::Completed) BindStatusEvent(_providerId, false);
        FlowCompleted();
        RaiseOnComplete(status);
    });
    _subStep->Start();
}

void TBAccountFlowStepThirdPartyAccountUnbinding::Stop() {
    if (_subStep) _subStep->Stop();
    _subStep.reset();
}

}  // namespace TB::Account::Core::Flow::Unified
