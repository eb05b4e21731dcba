#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "TBFramework/TBAccount/Core/TBAccountOpenConfig.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"

namespace TB::Base {
class TBBaseTask;
}

namespace TB::Account::Core::Flow::Unified {

// At launch: waits for the account configuration, for the one-click eligibility (at most
// OneClickLoginEligibilityTimeOut seconds of real time) and for the stored login's refresh, then
// completes once with Online or Offline. A refresh that fails for a token the service calls
// invalid or expired logs the user out; any other failure (no connection, a server error) keeps
// the stored login. A data fetch that ends without an account configuration goes offline; a run
// without the framework's start-up, where none is fetched, goes on online without accounts.
class TBAccountFlowStepConnect : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepConnect";
    static constexpr float OneClickLoginEligibilityTimeOut = 10.0f;
    enum class Status { Online = 0, Offline = 1 };

    TBAccountFlowStepConnect();
    ~TBAccountFlowStepConnect() override;
    void Start() override;
    void Stop() override {}

private:
    void HandleDataStatus(int status);
    void GoOffline(const std::string& reason);
    void HandleDataReceived();
    void StartEligibilityWait();
    void EligibilitySettled();
    void HandleAccountData();
    void RefreshFailed(int code);
    void RefreshComplete();
    void ReadyToGoOnline(Status status);
    bool Complete(Status status);
    void Unsubscribe();

    bool _completed = false;
    bool _registered = false;
    bool _eligibilityOpen = false;
    std::unique_ptr<Base::TBBaseTask> _eligibilityWait;
    TBAccountStepSubscriptions _dataStatus;
    TBAccountStepSubscriptions _fetch;
    TBAccountStepSubscriptions _refresh;
};

// The resting step of a regional flow while the module is closed: hides the module and waits for
// an open request, which it accepts only online and with a login type.
class TBAccountFlowStepLandingPage : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepLandingPage";
    enum class Status { BtnAccountSettingsClicked = 0, Finished = 1 };

    void Start() override;
    void Stop() override;

private:
    void HandleOpen(const std::string& accessPoint, const TB::Account::TBAccountOpenConfig& config);
    TBAccountStepSubscriptions _subscriptions;
};

// The welcome page: sign-up, login, login-or-sign-up, another provider's account (each behind the
// parental lock unless the opening may skip it) and skip.
class TBAccountFlowStepWelcome : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepWelcome";
    static constexpr const char* PanelType = "TBAccountUIPanelWelcome";
    enum class Status { BtnSignUpClicked = 0, BtnLogInClicked = 1, BtnLogInSignUpClicked = 2, BtnSkipClicked = 3, BtnThirdPartyAccountClicked = 4 };

    void Start() override;
    void Stop() override;

private:
    void Pressed(Status status);
    void Skip();
    void Complete(Status status);

    std::shared_ptr<UI::TBAccountWelcomeModel> _panel;
    std::string _thirdPartyProviderIdSelected;
};

// A login gate of the China flow's first start.
class TBAccountFlowStepNonSkippable : public TBAccountFlowStep, protected TBAccountStepLife {
public:
    static constexpr const char* ClassName = "TBAccountFlowStepNonSkippable";
    enum class Status { UserLoggedIn = 0, UserNotLoggedIn = 1 };

    void Start() override;
    void Stop() override;

private:
    std::shared_ptr<UI::TBAccountStandInPanel> _popup;
};

}  // namespace TB::Account::Core::Flow::Unified
