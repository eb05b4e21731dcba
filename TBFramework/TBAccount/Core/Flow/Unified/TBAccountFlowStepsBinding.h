#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

namespace TB::Base {
class TBBaseTask;
}

namespace TB::Account::Core::Flow::Unified {

// Offers the social account's binding: bind or skip.
class TBAccountFlowStepAccountBindingPage : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingPage";
    enum class Status { BtnSkipClicked = 0, BtnAccountBindingClicked = 1 };
    void Start() override;
    void Stop() override;

private:
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
};
class TBAccountFlowStepAccountBindingPage_SignUp : public TBAccountFlowStepAccountBindingPage {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingPage_SignUp";
};
class TBAccountFlowStepAccountBindingPage_LoggedIn : public TBAccountFlowStepAccountBindingPage {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingPage_LoggedIn";
};

// Asks the social module to bind through its app; without the app, fetches a QR code instead.
class TBAccountFlowStepAccountBindingRequest : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingRequest";
    enum class Status { SocialAppNotInstalledDataRequestSucceed = 0, SocialAppNotInstalledDataRequestFailed = 1, AccountBindingCanceled = 2,
                        AccountBindingRequestSucceed = 3, AccountBindingRequestFailed = 4 };
    void Start() override;
    void Stop() override;

private:
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};
class TBAccountFlowStepAccountBindingRequest_SignUp : public TBAccountFlowStepAccountBindingRequest {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingRequest_SignUp";
};
class TBAccountFlowStepAccountBindingRequest_LoggedIn : public TBAccountFlowStepAccountBindingRequest {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingRequest_LoggedIn";
};
class TBAccountFlowStepAccountBindingRequest_AccountSettings : public TBAccountFlowStepAccountBindingRequest {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingRequest_AccountSettings";
};

// Shows the QR code with its expiry and polls the binding status; a refresh fetches a new code.
// On the popup the step runs the expiry and the polls; the full page (from the account settings,
// themselves a full page) runs its own and is told of each new code.
class TBAccountFlowStepAccountBindingQRCodePage : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingQRCodePage";
    static constexpr const char* PanelType = "TBAccountUIPanelQRCodePopup";
    static constexpr const char* PageType = "TBAccountUIPanelAccountBindingQRCodePage";
    enum class Status { BtnCloseClicked = 0, AccountBindingSuccessful = 1 };
    TBAccountFlowStepAccountBindingQRCodePage();
    ~TBAccountFlowStepAccountBindingQRCodePage() override;
    void Start() override;
    void Stop() override;

protected:
    virtual bool OpensFullPage() const { return false; }

private:
    void StartPage();
    void StartRoutines();
    void StopRoutines();
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    std::unique_ptr<Base::TBBaseTask> _expiry;
    std::unique_ptr<Base::TBBaseTask> _poll;
    TBAccountStepSubscriptions _subscriptions;
};
class TBAccountFlowStepAccountBindingQRCodePage_SignUp : public TBAccountFlowStepAccountBindingQRCodePage {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingQRCodePage_SignUp";
};
class TBAccountFlowStepAccountBindingQRCodePage_LoggedIn : public TBAccountFlowStepAccountBindingQRCodePage {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingQRCodePage_LoggedIn";
};
class TBAccountFlowStepAccountBindingQRCodePage_AccountSettings : public TBAccountFlowStepAccountBindingQRCodePage {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingQRCodePage_AccountSettings";

protected:
    bool OpensFullPage() const override { return true; }
};

// After a binding: the follow code, saved to the gallery and the social app opened.
class TBAccountFlowStepAccountBindingSucceed : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingSucceed";
    static constexpr const char* PanelType = "TBAccountUIPanelQRCodePopup";
    static constexpr const char* QRCodeFileName = "AccountBindingSucceedQRCode.png";
    enum class Status { BtnCloseClicked = 0 };
    void Start() override;
    void Stop() override;

    // The follow code's file in the data folder, which the gallery gets a copy of.
    static std::string QRCodePath();
    // Writes the panel's fixed code as PNG unless the file is there; false (logged) when it fails.
    static bool WriteQRCodeFile(const std::string& path);

private:
    std::string _photoPath;
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};
class TBAccountFlowStepAccountBindingSucceed_SignUp : public TBAccountFlowStepAccountBindingSucceed {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingSucceed_SignUp";
};
class TBAccountFlowStepAccountBindingSucceed_LoggedIn : public TBAccountFlowStepAccountBindingSucceed {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingSucceed_LoggedIn";
};
class TBAccountFlowStepAccountBindingSucceed_AccountSettings : public TBAccountFlowStepAccountBindingSucceed {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountBindingSucceed_AccountSettings";
};

// Confirms and performs the unbinding of the social account.
class TBAccountFlowStepAccountUnbindingRequest : public TBAccountFlowStep {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountUnbindingRequest";
    enum class Status { BtnCancelClicked = 0, UnbindSuccess = 1, UnbindFailed = 2 };
    void Start() override;
    void Stop() override;

private:
    std::shared_ptr<UI::TBAccountStandInPanel> _confirm;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};

}  // namespace TB::Account::Core::Flow::Unified
