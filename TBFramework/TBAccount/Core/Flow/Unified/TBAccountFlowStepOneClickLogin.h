#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Account::Core::Flow::Unified {

// Fetches the SIM card's masked number for one-click login; shows nothing.
class TBAccountFlowStepGetOneClickLoginPhoneInfo : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepGetOneClickLoginPhoneInfo";
    enum class Status { Success = 0, Failure = 1 };

    void Start() override;
    void Stop() override { _subscriptions.Clear(); }

private:
    TBAccountStepSubscriptions _subscriptions;
};

// The one-click login page: the masked number, the terms, and the carrier's login exchanged at the
// account backend for a login or a new account.
class TBAccountFlowStepOneClickLogin : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepOneClickLogin";
    static constexpr const char* PanelType = "TBAccountUIPanelOneClickLogin";
    static constexpr const char* MicroPanelType = "TBAccountUIPanelOneClickLoginMicro";
    static constexpr float TimeDelayToShowLoadingPopupUI = 2.0f;
    enum class Status { OnNewAccountCreated = 1, OnAccountLoggedIn = 2, DifferentLoginMethod = 3, Close = 4 };

    void Start() override;
    void Stop() override;

private:
    void Continue();
    void LoginCompleted(int code);
    void ShowError(const std::string& message, const std::string& codeText);
    void Button(const std::string& name);

    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};

}  // namespace TB::Account::Core::Flow::Unified
