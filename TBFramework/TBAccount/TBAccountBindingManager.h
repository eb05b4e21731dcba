#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace TB::Account {

// The text keys of the social SDK module's texts that the binding pages look up.
struct TBAccountBindingMessages {
    static constexpr const char* BindingAccountButton = "BindingAccountTextKey";
    static constexpr const char* UnbindingAccountButton = "UnbindingAccountButtonTextKey";
    static constexpr const char* BindingPageSkipButton = "BindingPageSkipButtonTextKey";
    static constexpr const char* BindingPageMessage = "BindingPageMessageTextKey";
    static constexpr const char* BindingPageAccountBindingButton = "BindingPageAccountBindingButtonTextKey";
    static constexpr const char* BindingQRCodePageHeader = "BindingQRCodePageHeaderTextKey";
    static constexpr const char* BindingQRCodePageIntroduction = "BindingQRCodePageIntroductionTextKey";
    static constexpr const char* BindingQRCodePageSafeTip = "BindingQRCodePageSafeTipMessageTextKey";
    static constexpr const char* BindingQRCodePageTimeOutMessage = "BindingQRCodeTimeOutMessageTextKey";
    static constexpr const char* BindingSuccessful = "BindingSuccessfulTextKey";
    static constexpr const char* BindingSuccessfulQRCodeIntroduction = "BindingSuccessfulQRCodeIntroductionTextKey";
    static constexpr const char* BindingSuccessfulQRCodeScanFlow = "BindingSuccessfulQRCodeScanFlowTextKey";
    static constexpr const char* BindingSuccessfulSaveQRCodeOpenApp = "BindingSuccessfulSaveQRCodeOpenAppButtonTextKey";
    static constexpr const char* UnbindingConfirmMessage = "UnbindingConfirmMessageTextKey";
    static constexpr const char* UnbindSuccessful = "UnbindingSuccessfulTextKey";
    static constexpr const char* UnbindFailed = "UnbindingFailedTextKey";
    static constexpr const char* AccountBindingKnownButton = "AccountBindingKnownButtonTextKey";
    static constexpr const char* AccountBindingOKButton = "AccountBindingOKButtonTextKey";
    static constexpr const char* AccountBindingCancelButton = "AccountBindingCancelButtonTextKey";
};

// Links the logged-in account with a social account (WeChat). It never calls the social module:
// it publishes requests on the framework bus, each carrying the active SDK name first, and hears
// the module's answers there, so the account module works the same with or without one. Binding
// stays off until a social module announces itself (OnAccountBindingEnabled). No token travels
// on the bus: the social module takes it from the account facade. A binding or unbinding the
// social module reports done is reported done once the user record has been refreshed to show
// it, whether or not that refresh succeeds (the backend holds it either way), and only once.
// Made on first use. Main thread only.
class TBAccountBindingManager {
public:
    static constexpr const char* ClassName = "TBAccountBindingManager";
    static constexpr const char* WeChatSDKKey = "WeChat";

    // (success, message key of the social module's texts; empty on success)
    engine::Event<bool, std::string> OnAccountBindingRequestComplete;
    engine::Event<bool> OnAccountUnbindingRequestComplete;
    engine::Event<int64_t, std::vector<uint8_t>> OnQRCodeDataLoaded;
    engine::Event<int, int> OnScanQRCodeTimeLimitationDataLoaded;
    engine::Event<> OnQRCodeDataRequestFailed;
    engine::Event<> OnAccountBindingCanceled;
    engine::Event<> OnSocialAppNotInstalled;
    engine::Event<bool> OnAccountBindingStatusUpdated;

    static TBAccountBindingManager& Instance();
    // The manager if one has been made; never makes one.
    static TBAccountBindingManager* Current();

    TBAccountBindingManager();
    ~TBAccountBindingManager();
    TBAccountBindingManager(const TBAccountBindingManager&) = delete;
    TBAccountBindingManager& operator=(const TBAccountBindingManager&) = delete;

    // Listens for a social module's announcement; once.
    void Initialize();
    // While binding is enabled: the social module's text for the key, else the key; otherwise empty.
    std::string GetLocalizedMessage(const std::string& messageKey) const;
    // Only while a user is logged in.
    void TryRequestAccountBindingStatus();
    void RequestAccountBindingStatus();
    void RequestQRCodeFromSDK();
    void Bind();
    void Unbind();
    void OpenSocialApp();
    void UpdateAccountBindingStatus(bool isBinding) { _isBinding = isBinding; }
    void ApplyQRCodeData(int64_t qrCodeExpireTime, std::vector<uint8_t> qrCodeBytes);
    void ApplyScanQRCodeResultTimeLimitationData(int boundCheckTimes, int boundCheckInterval);

    bool IsAccountBindingEnabled() const { return _isAccountBindingEnabled; }
    const std::string& ActiveSocialSDK() const { return _activeSocialSDK; }
    bool IsBinding() const { return _isBinding; }
    const std::vector<uint8_t>& QRCodeByes() const { return _qrCodeBytes; }
    int64_t QRCodeExpireTime() const { return _qrCodeExpireTime; }
    int BoundCheckTimes() const { return _boundCheckTimes; }
    int BoundCheckInterval() const { return _boundCheckInterval; }

private:
    void HandleBindingEnabled(const std::string& sdkName, const std::map<std::string, std::string>& texts);
    void HandleBindingComplete(const std::string& sdkName, bool success, const std::string& message);
    void HandleUnbindingComplete(const std::string& sdkName, bool success);
    void HandleBindingCanceled(const std::string& sdkName);
    void HandleSdkNotInstalled(const std::string& sdkName);
    void HandleQRCodeDataLoaded(const std::string& sdkName, int64_t expireTime, const std::vector<uint8_t>& bytes);
    void HandleTimeLimitationDataLoaded(const std::string& sdkName, int times, int interval);
    void HandleQRCodeDataRequestFailed(const std::string& sdkName);
    void HandleBindingStatusUpdated(const std::string& sdkName, bool bound);
    // After a done binding or unbinding: the record is refreshed, then the outcome reported once.
    void RefreshThenReport();
    void HandleRefreshComplete(bool success);
    void ReportPending();
    void ListenToRefresh(bool on);
    void ListenToAnswers(bool on);
    void ListenToEnabled(bool on);

    bool _isAccountBindingEnabled = false;
    std::string _activeSocialSDK;
    bool _isBinding = false;
    std::vector<uint8_t> _qrCodeBytes;
    int64_t _qrCodeExpireTime = 0;
    int _boundCheckTimes = 0;
    int _boundCheckInterval = 0;
    std::map<std::string, std::string> _localizedTexts;
    bool _listeningToEnabled = false;
    bool _listeningToAnswers = false;
    bool _listeningToRefresh = false;
    bool _bindingReportPending = false;
    bool _unbindingReportPending = false;
    std::string _bindingMessage;
};

}  // namespace TB::Account
