#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/ThirdParty/IThirdPartyAccountServiceProvider.h"
#include "TBFramework/TBAccount/ThirdParty/ThirdPartyAccountServiceLoginData.h"

namespace TB::Account::Core {
class TBAccountEventMessenger;
}

namespace TB::Account::ThirdParty {

// The account module's outside account services: the providers there are (Huawei, then
// Xiaomi), the ones this build's channel supports (only the Huawei channel, the Huawei one),
// the provider the user picked for the next outside login, binding or unbinding, and the data
// of the latest successful outside sign-in. Both change only through the module's event
// messenger and LogOut. Owned by the account module. Main thread only.
class TBAccountThirdPartyAccountServicesManager {
public:
    static constexpr const char* ClassName = "TBAccountThirdPartyAccountServicesManager";

    TBAccountThirdPartyAccountServicesManager();
    ~TBAccountThirdPartyAccountServicesManager();
    TBAccountThirdPartyAccountServicesManager(const TBAccountThirdPartyAccountServicesManager&) = delete;
    TBAccountThirdPartyAccountServicesManager& operator=(const TBAccountThirdPartyAccountServicesManager&) = delete;

    // Once: listens to the account module's event messenger, works out the supported providers
    // and initialises those (only those).
    void Initialize();

    // A copy of the supported ids.
    std::vector<std::string> SupportedServiceProviderIds() const { return _supportedServiceProviderIds; }

    // The first supported provider with this id, when it is a `Provider`; else null.
    template <class Provider>
    Provider* GetSupportedAccountServiceProvider(const std::string& providerId) const {
        for (auto* provider : _supportedServiceProviders)
            if (provider->ProviderId() == providerId) return dynamic_cast<Provider*>(provider);
        return nullptr;
    }

    // Null until the first selection; empty after a completed action.
    const std::optional<std::string>& SelectedThirdPartyAccountServiceId() const { return _selectedThirdPartyAccountServiceId; }
    void SetSelectedThirdPartyAccountServiceId(std::optional<std::string> providerId) {
        _selectedThirdPartyAccountServiceId = std::move(providerId);
    }
    const ThirdPartyAccountServiceLoginData& LatestLoginData() const { return _latestLoginData; }
    void SetLatestLoginData(ThirdPartyAccountServiceLoginData data) { _latestLoginData = std::move(data); }

    // A provider id that is neither missing nor blank is selected.
    bool HasSelectedThirdPartyAccountServiceForAction() const;

    // Forgets the latest sign-in and signs out of the supported provider of each bound platform
    // name (compared ignoring case: the profile names platforms in lower case).
    void LogOut(const std::vector<std::string>& platformNames);

private:
    void HandleOnThirdPartyAccountServiceSelectedForAction(std::string providerId);
    void HandleOnThirdPartyAccountServiceFlowCompleted();
    void HandleOnThirdPartyAccountLoginSuccessful(std::string providerId, std::string loginData);
    void HandleOnLoginOrSignupFlowCompleted();

    std::vector<std::unique_ptr<IThirdPartyAccountServiceProvider>> _availableProviders;
    std::vector<std::string> _supportedServiceProviderIds;
    std::vector<IThirdPartyAccountServiceProvider*> _supportedServiceProviders;
    std::optional<std::string> _selectedThirdPartyAccountServiceId;
    ThirdPartyAccountServiceLoginData _latestLoginData;
    Core::TBAccountEventMessenger* _eventMessenger = nullptr;
    bool _isInitialized = false;
};

}  // namespace TB::Account::ThirdParty
