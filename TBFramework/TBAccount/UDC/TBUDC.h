#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TBFramework/TBAccount/UDC/Response/TBUDCResponses.h"
#include "engine/core/Event.h"

namespace TB::Account::UDC::Core {
class TBUDCWrapper;
}

namespace TB::Account::UDC {

// The account module's side of the carrier phone-login SDK: sends SMS codes and logs in with
// them, fetches the SIM card's masked number for one-click login, performs the carrier's
// one-click login, and holds the SDK's own login and token. Every answer becomes one of its
// events; it keeps the masked number and the last fetch error. Nothing happens (false or empty
// answers) until InitializeUDCWrapper, which the account module calls when the SDK is in use.
// Tokens and login codes are never logged. One instance, made on first use. Main thread only.
class TBUDC {
public:
    static constexpr const char* ClassName = "TBUDC";
    static constexpr const char* Token_Tag = "Sonel ";

    engine::Event<bool, int, std::string> OnGetValidationCodeFailed;
    engine::Event<> OnGetValidationCodeSucceed;
    engine::Event<bool, int, std::string> OnValidationCodeLoginFailed;
    // (notice message, notice code, login code)
    engine::Event<std::string, int, std::string> OnValidationCodeLoginSucceed;
    // The third value is the display message of the error code.
    engine::Event<bool, int, std::string> OnGetMaskPhoneInfoFailed;
    engine::Event<> OnGetMaskPhoneInfoSucceed;
    engine::Event<bool, int, std::string> OnComAuthLogInFailed;
    engine::Event<std::string, int, std::string> OnComAuthLogInSucceed;
    engine::Event<> OnOneClickLoginInitialized;
    // After every answer to a masked-number fetch that reached the SDK.
    engine::Event<> OnOneClickLoginEligibilityChecked;

    static TBUDC& Instance();
    // The instance, shared with whoever listens to its events: a listener keeps the bridge it
    // subscribed to alive until it unsubscribes, even when the process-wide one is replaced.
    static std::shared_ptr<TBUDC> Shared();

    // Android has the native SDK; the editor and the desktop build, which have no carrier SDK,
    // run its simulator, as the development build always did.
    static bool UsesSimulator();

    // Once: the platform's wrapper, listening to its answers, then started.
    void InitializeUDCWrapper();
    bool IsInitialized() const { return _isInitialized && _udcWrapper != nullptr; }

    void SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode);
    // The SDK's user is logged out first.
    void SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                        const std::string& smsCode);
    bool IsUserLoggedIn();
    // Token_Tag followed by the SDK's token; empty before initialisation.
    std::string GetToken();
    // Without a leading Token_Tag.
    bool SetToken(const std::string& newToken);
    void ClearToken() { LogOut(); }
    void LogOut();
    // Answered at once while a masked number is held.
    void SendGetMaskPhoneInfoRequest();
    void SendComAuthLogInRequest();

    bool IsAllowedToFetchOneClickLoginPhoneInfo() const { return _isAllowedToFetchOneClickLoginPhoneInfo; }
    void SetIsAllowedToFetchOneClickLoginPhoneInfo(bool allowed) { _isAllowedToFetchOneClickLoginPhoneInfo = allowed; }
    const std::optional<Core::Response::TBUDCMaskPhoneInfo>& MaskPhoneInfo() const { return _maskPhoneInfo; }
    bool HasOneClickLoginPhoneInfo() const { return _maskPhoneInfo.has_value(); }
    bool IsOneClickLoginEligible() const { return _isOneClickLoginEligible; }
    bool IsOneClickLoginInitialized() const { return _isOneClickLoginInitialized; }
    int FetchOneClickLoginPhoneInfoErrorCode() const { return _fetchErrorCode; }
    const std::string& FetchOneClickLoginPhoneInfoErrorMessage() const { return _fetchErrorMessage; }

    TBUDC();
    ~TBUDC();
    TBUDC(const TBUDC&) = delete;
    TBUDC& operator=(const TBUDC&) = delete;

private:
    void HandleMaskPhoneInfoSucceed(std::string json);
    void HandleMaskPhoneInfoFailed(bool isBusinessError, int errorCode, std::string errorMessage);
    void HandleComAuthLogInFailed(bool isBusinessError, int errorCode, std::string errorMessage);
    void HandleOneClickLoginInitialized();

    std::unique_ptr<Core::TBUDCWrapper> _udcWrapper;
    bool _isInitialized = false;
    bool _isAllowedToFetchOneClickLoginPhoneInfo = true;
    std::optional<Core::Response::TBUDCMaskPhoneInfo> _maskPhoneInfo;
    bool _isOneClickLoginEligible = false;
    bool _isOneClickLoginInitialized = false;
    int _fetchErrorCode = 0;
    std::string _fetchErrorMessage;
};

}  // namespace TB::Account::UDC
