#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"

namespace TB::Account::Core::Flow::Unified {

// The account home: a card per kid, switch the active kid (after a confirmation), edit or add a
// kid within the profile limit, log out, edit the account.
class TBAccountFlowStepAccountSettings : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepAccountSettings";
    static constexpr const char* PanelType = "TBAccountUIPanelAccountSettings";
    enum class Status { BtnCloseClicked = 0, BtnLogoutClicked = 1, BtnEditProfileClicked = 2, BtnEditAccountClicked = 4, BtnAddProfileClicked = 5 };

    void Start() override;
    void Stop() override;

private:
    void Suspended();
    std::shared_ptr<UI::TBAccountAccountSettingsModel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    TBAccountStepSubscriptions _subscriptions;
};

// The kid profile form (nickname, age, gender): a new kid, an edited kid, or the first kid after a
// registration; saved to the backend.
class TBAccountFlowStepProfile : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepProfile";
    static constexpr const char* PanelType = "TBAccountUIPanelProfile";
    static constexpr float ErrorBoxSeconds = 2.3f;
    enum class Status { BtnCloseClicked = 0, Finished = 1, AccountBinding = 2, ProfileLimitReached = 3, Suspended = 4 };

    void Start() override;
    void Stop() override;

private:
    void Save();
    void Saved(int code);
    std::shared_ptr<UI::TBAccountProfileModel> _panel;
    TBAccountStepSubscriptions _subscriptions;
};

// Account maintenance: password (a web page), e-mail, deletion, the social binding and the
// outside providers' binding.
class TBAccountFlowStepEditAccount : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepEditAccount";
    static constexpr const char* PanelType = "TBAccountUIPanelEditAccount";
    enum class Status { BtnCloseClicked = 0, BtnUpdateEmailClicked = 1, BtnDeleteAccountClicked = 2, BtnAccountBindingClicked = 3,
                        BtnAccountUnBindingClicked = 4, BtnBindToThirdPartyClicked = 5, BtnUnbindFromThirdPartyClicked = 6 };

    void Start() override;
    void Stop() override;

private:
    void DeleteAccount();
    void ThirdParty(const std::string& providerId);
    std::shared_ptr<UI::TBAccountEditAccountModel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
};

// A change of an e-mail account confirmed with its password (a new address, the deletion): the
// confirm sends the request, a success shows the completion popup whose button ends the step, a
// failure its message in the panel.
class TBAccountFlowStepEmailChange : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    void Start() override;
    void Stop() override;

protected:
    struct Kind {
        const char* className;
        const char* panelType;
        const char* successEvent;
        const char* successMessage;
        bool update;
        int finishedStatus;
    };
    explicit TBAccountFlowStepEmailChange(Kind kind) : _kind(kind) {}
    virtual void Send(const UI::TBAccountStandInPanel::Args& entries, std::function<void(int)> done) = 0;
    virtual void Succeeded() {}

private:
    Kind _kind;
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _completePopup;
};

// A new address for an e-mail account, confirmed with the password.
class TBAccountFlowStepUpdateEmail : public TBAccountFlowStepEmailChange {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepUpdateEmail";
    static constexpr const char* PanelType = "TBAccountUIPanelEmailUpdate";
    enum class Status { BtnCloseClicked = 0, EmailUpdateFinished = 1 };
    TBAccountFlowStepUpdateEmail();

protected:
    void Send(const UI::TBAccountStandInPanel::Args& entries, std::function<void(int)> done) override;
};

// Deletion of an e-mail account, confirmed with the password; the account is logged out at once.
class TBAccountFlowStepDeleteAccount : public TBAccountFlowStepEmailChange {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepDeleteAccount";
    static constexpr const char* PanelType = "TBAccountUIPanelDeleteAccount";
    enum class Status { BtnCloseClicked = 0, InfoPage = 1 };
    TBAccountFlowStepDeleteAccount();

protected:
    void Send(const UI::TBAccountStandInPanel::Args& entries, std::function<void(int)> done) override;
    void Succeeded() override;
};

// Deletion of a phone account, confirmed with an SMS code sent to its number.
class TBAccountFlowStepDeleteAccountMobileNumber : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepDeleteAccountMobileNumber";
    static constexpr const char* PanelType = "TBAccountUIPanelValidateMobileNumberCode";
    enum class Status { BtnCloseClicked = 0, InfoPage = 1 };

    void Start() override;
    void Stop() override;

private:
    void RequestCode();
    std::shared_ptr<UI::TBAccountStandInPanel> _panel;
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
    std::string _mobileNumber;
};

// What a failed e-mail update (`update` true) or e-mail account deletion shows for the code.
std::string TBAccountEmailChangeErrorMessage(int code, bool update);

}  // namespace TB::Account::Core::Flow::Unified
