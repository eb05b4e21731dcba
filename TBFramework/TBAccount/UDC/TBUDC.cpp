/*
 * Stands between the account module and the platform's phone-login wrapper. Requests go down to
 * the wrapper once InitializeUDCWrapper has made one; answers come back through its events, some
 * passed on unchanged, others first recorded as one-click login state. That state is written
 * before the matching event is raised, so listeners can read it from the object. Display texts for
 * failed one-click requests come from TBUDCOneClickLoginHelper.
 */
#include "TBFramework/TBAccount/UDC/TBUDC.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapperAndroid.h"
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapperEditor.h"
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapperIOS.h"
#include "TBFramework/TBAccount/UDC/Utilities/TBUDCOneClickLoginHelper.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"

namespace TB::Account::UDC {
namespace {

using Account::Core::TBAccountLogger;

// The pointer's holder is allocated once and never deleted, so it outlasts other statics at exit.
// The registered reset only empties it: the next Shared() makes a new TBUDC, while anyone still
// holding the old pointer keeps the old one.
std::shared_ptr<TBUDC>& Holder() {
    static auto* instance = new std::shared_ptr<TBUDC>();
    static const engine::StaticStateReset reset("TB::Account::UDC::TBUDC", [] { instance->reset(); });
    return *instance;
}

void Say(const std::string& text) { TBAccountLogger::Log(TBUDC::ClassName, text); }

}  // namespace

TBUDC::TBUDC() = default;
TBUDC::~TBUDC() = default;

// The reference does not keep the object alive; code that must outlast a reset holds Shared()
// instead.
TBUDC& TBUDC::Instance() { return *Shared(); }

std::shared_ptr<TBUDC> TBUDC::Shared() {
    auto& holder = Holder();
    if (!holder) holder = std::make_shared<TBUDC>();
    return holder;
}

bool TBUDC::UsesSimulator() {
    const auto platform = engine::Application::platform();
    return platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer;
}

void TBUDC::InitializeUDCWrapper() {
    if (_isInitialized) return;
    // Set before a wrapper is chosen, so an unsupported platform is reported once and not on each
    // call. IsInitialized() still answers false there, because it also asks for a wrapper.
    _isInitialized = true;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: _udcWrapper = std::make_unique<Core::TBUDCWrapperAndroid>(); break;
        case engine::RuntimePlatform::IPhonePlayer: _udcWrapper = std::make_unique<Core::TBUDCWrapperIOS>(); break;
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::LinuxEditor:
        case engine::RuntimePlatform::LinuxPlayer: _udcWrapper = std::make_unique<Core::TBUDCWrapperEditor>(); break;
    }
    if (!_udcWrapper) {
        TBAccountLogger::LogError(ClassName, engine::Format("This Platform({0}) is not using UDC SDK.",
                                                            engine::ToString(engine::Application::platform())));
        return;
    }
    // All handlers are added before Initialize() at the end, so an answer raised during start-up
    // is heard. They capture this, which owns the wrapper. Five answers are passed on as they are;
    // the four bound to Handle methods change state, report to analytics or replace the message
    // first.
    auto& wrapper = *_udcWrapper;
    wrapper.OnGetValidationCodeFailed.Add(engine::Delegate<void(bool, int, std::string)>(
        [this](bool business, int code, std::string message) { OnGetValidationCodeFailed.Invoke(business, code, message); }));
    wrapper.OnGetValidationCodeSucceed.Add(engine::Delegate<void()>([this] { OnGetValidationCodeSucceed.Invoke(); }));
    wrapper.OnValidationCodeLoginFailed.Add(engine::Delegate<void(bool, int, std::string)>(
        [this](bool business, int code, std::string message) { OnValidationCodeLoginFailed.Invoke(business, code, message); }));
    wrapper.OnValidationCodeLoginSucceed.Add(engine::Delegate<void(std::string, int, std::string)>(
        [this](std::string notice, int code, std::string loginCode) { OnValidationCodeLoginSucceed.Invoke(notice, code, loginCode); }));
    wrapper.OnGetMaskPhoneInfoFailed.Add(engine::Bind(this, &TBUDC::HandleMaskPhoneInfoFailed));
    wrapper.OnGetMaskPhoneInfoSucceed.Add(engine::Bind(this, &TBUDC::HandleMaskPhoneInfoSucceed));
    wrapper.OnComAuthLogInFailed.Add(engine::Bind(this, &TBUDC::HandleComAuthLogInFailed));
    wrapper.OnComAuthLogInSucceed.Add(engine::Delegate<void(std::string, int, std::string)>(
        [this](std::string notice, int code, std::string loginCode) { OnComAuthLogInSucceed.Invoke(notice, code, loginCode); }));
    wrapper.OnOneClickLoginInitialized.Add(engine::Bind(this, &TBUDC::HandleOneClickLoginInitialized));
    wrapper.Initialize();
}

void TBUDC::SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) {
    if (IsInitialized()) _udcWrapper->SendValidationCodeRequest(phoneNumber, regionCode);
}

void TBUDC::SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                           const std::string& smsCode) {
    if (!IsInitialized()) return;
    // Ends the previous session before the new login is sent, and through LogOut also allows the
    // one-click number to be fetched again.
    LogOut();
    _udcWrapper->SendValidationCodeLoginRequest(phoneNumber, regionCode, smsCode);
}

bool TBUDC::IsUserLoggedIn() { return IsInitialized() && _udcWrapper->IsUserLoggedIn(); }

// With the SDK token "abc" the result is "Sonel abc". An empty SDK token still gives the tag
// alone, so an empty result means only that there is no wrapper yet.
std::string TBUDC::GetToken() { return IsInitialized() ? Token_Tag + _udcWrapper->GetToken() : std::string(); }

bool TBUDC::SetToken(const std::string& newToken) {
    if (!IsInitialized()) return false;
    std::string token = newToken;
    // Undoes what GetToken adds, so its result can be handed back: "Sonel abc" becomes "abc". One
    // leading tag is removed; a text without it passes unchanged.
    if (token.starts_with(Token_Tag)) token.erase(0, std::string_view(Token_Tag).size());
    const bool done = _udcWrapper->SetToken(token);
    Say(done ? "Succeeded to set UDC token." : "Failed to set UDC token.");
    return done;
}

void TBUDC::LogOut() {
    if (!IsInitialized()) return;
    Say("udc user logged out");
    _udcWrapper->LogOut();
    // The held masked number is not dropped here, so a later request can still be answered from
    // it.
    _isAllowedToFetchOneClickLoginPhoneInfo = true;
}

void TBUDC::SendGetMaskPhoneInfoRequest() {
    if (!IsInitialized()) return;
    Say("Send GetMaskPhoneInfo Request");
    // The success event is raised inside this call, before it returns, and the eligibility event
    // is not raised. A failed fetch clears the held number, so the request after it goes to the
    // SDK.
    if (_maskPhoneInfo) {
        OnGetMaskPhoneInfoSucceed.Invoke();
        return;
    }
    _udcWrapper->SendGetMaskPhoneInfoRequest();
}

void TBUDC::SendComAuthLogInRequest() {
    if (IsInitialized()) _udcWrapper->SendComAuthLogInRequest();
}

// The flag is set first, so a listener that asks IsOneClickLoginInitialized() sees true.
void TBUDC::HandleOneClickLoginInitialized() {
    _isOneClickLoginInitialized = true;
    OnOneClickLoginInitialized.Invoke();
}

void TBUDC::HandleMaskPhoneInfoSucceed(std::string json) {
    Say("UDCWrapper_OnGetMaskPhoneInfoSucceed");
    Core::Response::TBUDCMaskPhoneInfo info;
    if (!engine::Json::FromJson(json, info)) TBAccountLogger::LogError(ClassName, "The masked number cannot be read.");
    // The number, eligibility and error fields change together before either event, so listeners
    // never see a new number beside an old error.
    _maskPhoneInfo = std::move(info);
    _fetchErrorCode = 0;
    _isOneClickLoginEligible = true;
    _fetchErrorMessage.clear();
    OnGetMaskPhoneInfoSucceed.Invoke();
    OnOneClickLoginEligibilityChecked.Invoke();
}

void TBUDC::HandleMaskPhoneInfoFailed(bool isBusinessError, int errorCode, std::string errorMessage) {
    Say("UDCWrapper_OnGetMaskPhoneInfoFailed");
    _maskPhoneInfo.reset();
    _isOneClickLoginEligible = false;
    _fetchErrorCode = errorCode;
    // Keeps the SDK's own message for later queries, while the event below carries the display
    // text. Code 20012, for example, stores the SDK's wording but sends listeners the time-out
    // message.
    _fetchErrorMessage = errorMessage;
    OnGetMaskPhoneInfoFailed.Invoke(isBusinessError, errorCode,
                                    Core::Utilities::TBUDCOneClickLoginHelper::GetOneClickLoginErrorMessage(errorCode));
    OnOneClickLoginEligibilityChecked.Invoke();
}

// Analytics gets the SDK's message, listeners the display text. The masked number and eligibility
// stay as they were, since only the login failed.
void TBUDC::HandleComAuthLogInFailed(bool isBusinessError, int errorCode, std::string errorMessage) {
    Analytics::TBAccountAnalyticsHelper::LogAccountUIError(errorMessage, "OneClick", errorCode);
    OnComAuthLogInFailed.Invoke(isBusinessError, errorCode,
                                Core::Utilities::TBUDCOneClickLoginHelper::GetOneClickLoginErrorMessage(errorCode));
}

}  // namespace TB::Account::UDC
