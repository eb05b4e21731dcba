#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Account::Core::Flow::Unified {

// Finishes a login with an outside account (Huawei, Xiaomi) that has no account yet: a phone
// number and SMS code log in (or make) the account that owns the number and bind the outside
// account to it in the same request.
class TBAccountFlowStepThirdPartyLoginBind : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepThirdPartyLoginBind";
    static constexpr const char* PanelType = "TBAccountUIPanelMobileThirdPartyLoginBind";
    enum class Status { BtnCloseClicked = 0, OnAccountLoggedIn = 1, OnNewAccountCreated = 2 };

    void Start() override;
    void Stop() override;

private:
    void LoginCompleted(int code);
    void Failure(int code, const std::string& message, const std::string& codeText, const char* analyticsEvent);
    void PhoneInput(bool success, const std::string& message = {});

    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    UI::TBAccountStandInPanel::Args _entries;
    TBAccountStepSubscriptions _subscriptions;
};

}  // namespace TB::Account::Core::Flow::Unified
