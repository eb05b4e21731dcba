#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Account::Core::Flow::Unified {

// Login of an e-mail account with its address and password. A success shows a popup whose button
// completes the step. The login button takes only a valid address and a password.
class TBAccountFlowStepLoginWithEmail : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepLoginWithEmail";
    static constexpr const char* PanelType = "TBAccountUIPanelSignInEmail";
    enum class Status { BtnCloseClicked = 0, LoginSuccess = 1, BtnCreateAccountClicked = 2, BtnForgotPasswordClicked = 3, LoginWithMobileNumber = 4 };

    void Start() override;
    void Stop() override;

private:
    void Completed(int code);
    void Finish(Status status);
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};

// Registration of a new e-mail account, after the terms (China) and, when configured, the
// data-storage notice.
class TBAccountFlowStepSignUpWithEmail : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepSignUpWithEmail";
    static constexpr const char* PanelType = "TBAccountUIPanelSignUpEmail";
    static constexpr const char* CompletePopupType = "TBAccountUIPanelCompletePopup";
    static constexpr const char* NoticeType = "TBAccountUIPanelDataStorageNotice";
    enum class Status { BtnCloseClicked = 0, BtnSignIn = 1, SignUpSuccess = 2 };

    void Start() override;
    void Stop() override;

private:
    void Continue();
    void Register();
    void Completed(int code);
    void ShowError(const std::string& message, const std::string& codeText);
    void Finish(Status status);

    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _completePopup;
    std::shared_ptr<UI::TBAccountStandInPanel> _notice;
    std::string _email;
    std::string _password;
    bool _registeredForNewsletter = false;
    std::string _accessPoint;
};

// Asks for password-reset instructions by e-mail.
class TBAccountFlowStepForgotPassword : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepForgotPassword";
    static constexpr const char* PanelType = "TBAccountUIPanelForgotPassword";
    enum class Status { BtnCloseClicked = 0, InstructionsSentToEmail = 1 };

    void Start() override;
    void Stop() override;

private:
    void Completed(int code);
    void Finish(Status status);
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _completePopup;
    std::shared_ptr<UI::TBAccountStandInPanel> _errorPopup;
};

}  // namespace TB::Account::Core::Flow::Unified
