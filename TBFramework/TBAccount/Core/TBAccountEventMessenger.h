#pragma once

#include <string>

#include "TBFramework/TBAccount/Core/TBAccountOpenConfig.h"
#include "engine/core/Event.h"

namespace TB::Account::Core {

// The account module's own event hub: flows, steps, the module and the external-services
// manager exchange news here without holding each other. News that leaves the module travels on
// the module's and the account proxy's events instead. Handlers run in the order they were
// added; a send without handlers does nothing. Main thread only.
class TBAccountEventMessenger {
public:
    engine::Event<std::string, TBAccountOpenConfig> OnOpenAccountModule;
    engine::Event<std::string> OnThirdPartyAccountServiceSelectedForAction;
    // (provider id, the provider's login payload)
    engine::Event<std::string, std::string> OnThirdPartyAccountLoginSuccessful;
    engine::Event<> OnThirdPartyAccountServiceFlowCompleted;
    engine::Event<> OnInitialAccountModuleIsOutOffScreen;
    engine::Event<> OnLoginOrSignupFlowCompleted;
    engine::Event<> OnCloseSuspendedPopup;

    void SendOnOpenAccountModuleEvent(const std::string& accessPoint, const TBAccountOpenConfig& openConfig) {
        OnOpenAccountModule.Invoke(accessPoint, openConfig);
    }
    void SendOnThirdPartyAccountServiceSelectedForActionEvent(const std::string& providerId) {
        OnThirdPartyAccountServiceSelectedForAction.Invoke(providerId);
    }
    void SendOnThirdPartyAccountLoginSuccessfulEvent(const std::string& providerId, const std::string& loginData) {
        OnThirdPartyAccountLoginSuccessful.Invoke(providerId, loginData);
    }
    void SendOnThirdPartyAccountServiceFlowCompletedEvent() { OnThirdPartyAccountServiceFlowCompleted.Invoke(); }
    void SendOnInitialAccountModuleIsOutOffScreenEvent() { OnInitialAccountModuleIsOutOffScreen.Invoke(); }
    void SendOnLoginOrSignupFlowCompletedEvent() { OnLoginOrSignupFlowCompleted.Invoke(); }
    void SendOnCloseSuspendedPopup() { OnCloseSuspendedPopup.Invoke(); }
};

}  // namespace TB::Account::Core
