#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Account::Core::Flow::Unified {

// The China login page: a number with its dial code, an SMS code, and login (a number without
// an account is registered by the same request), through the account backend or the phone-login
// SDK. Nothing is sent before the terms are accepted. It also leads to the overseas login, to an
// outside account's login and to one-click login.
class TBAccountFlowStepMobileAuthentication : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepMobileAuthentication";
    static constexpr const char* PanelType = "TBAccountUIPanelMobileAuthentication";
    static constexpr const char* MicroPanelType = "TBAccountUIPanelMobileAuthenticationMicro";
    enum class Status { BtnCloseClicked = 0, OnAccountLoggedIn = 1, OnNewAccountCreated = 2, OverseaLogin = 3, ThirdPartyAccountLogin = 4, OneClickLogin = 5 };

    void Start() override;
    void Stop() override;

private:
    void RequestCode(const std::string& number, const std::string& regionCode);
    void CodeSent(int code);
    void Login(const std::string& number, const std::string& regionCode, const std::string& smsCode);
    void LoginCompleted(int code);
    void SdkFailure(int code, const std::string& message);
    void PhoneInput(bool success, const std::string& message = {});
    void ShowError(const std::string& message, const std::string& codeText);
    void ExternalChoice(const std::string& providerId);
    void Button(const std::string& name);
    void Finish(Status status);

    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    std::string _layout;
    UI::TBAccountStandInPanel::Args _entries;
    TBAccountStepSubscriptions _subscriptions;
};

}  // namespace TB::Account::Core::Flow::Unified
