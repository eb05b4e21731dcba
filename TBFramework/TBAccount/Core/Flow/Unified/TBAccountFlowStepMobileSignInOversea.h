#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Account::Core::Flow::Unified {

// Login only, with a phone number of any country and an SMS code: a number without an account is
// refused before a code is sent. A login answer 3000 (the account was made by this login) is a
// login like 0.
class TBAccountFlowStepMobileSignInOversea : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepMobileSignInOversea";
    static constexpr const char* PanelType = "TBAccountUIPanelMobileSignInOversea";
    enum class Status { SignIn = 1, ForgotPassword = 2, EmailLogin = 3 };

    void Start() override;
    void Stop() override;

private:
    void IfAccountExists(const std::string& number, std::function<void()> then);
    void CodeRequestFailed(const std::string& handler, int code);
    void LoginCompleted(int code);
    void ShowError(const std::string& message, const std::string& codeText);

    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    TBAccountStepSubscriptions _subscriptions;
};

}  // namespace TB::Account::Core::Flow::Unified
