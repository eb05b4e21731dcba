/*
 * Creates both providers up front, initialises only those the running platform supports, and keeps
 * the user's provider choice and the latest sign-in data in step with the account module's events.
 * Initialize subscribes the four handlers, then fills the supported ids and the matching provider
 * pointers. LogOut works on those pointers, so a provider that was never initialised is not
 * reached through it. A completed flow blanks the choice, and a completed login or signup clears
 * the sign-in data.
 */
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"

#include "TBFramework/TBAccount/Core/TBAccountEventMessenger.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/AccountServiceProviderId.h"
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceProvider.h"
#include "TBFramework/TBAccount/ThirdParty/XiaomiAccountServiceProvider.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "engine/text/Utf.h"

namespace TB::Account::ThirdParty {

using Core::TBAccountLogger;

TBAccountThirdPartyAccountServicesManager::TBAccountThirdPartyAccountServicesManager() {
    // This vector owns the providers, while _supportedServiceProviders holds plain pointers to the
    // same objects, so an entry must not be dropped while the manager is in use.
    _availableProviders.push_back(std::make_unique<HuaweiAccountServiceProvider>());
    _availableProviders.push_back(std::make_unique<XiaomiAccountServiceProvider>());
}

TBAccountThirdPartyAccountServicesManager::~TBAccountThirdPartyAccountServicesManager() {
    // Null when Initialize never ran or found no account module; nothing was subscribed then.
    if (!_eventMessenger) return;
    using Self = TBAccountThirdPartyAccountServicesManager;
    _eventMessenger->OnThirdPartyAccountServiceSelectedForAction.Remove(
        engine::Bind(this, &Self::HandleOnThirdPartyAccountServiceSelectedForAction));
    _eventMessenger->OnThirdPartyAccountServiceFlowCompleted.Remove(
        engine::Bind(this, &Self::HandleOnThirdPartyAccountServiceFlowCompleted));
    _eventMessenger->OnThirdPartyAccountLoginSuccessful.Remove(
        engine::Bind(this, &Self::HandleOnThirdPartyAccountLoginSuccessful));
    _eventMessenger->OnLoginOrSignupFlowCompleted.Remove(engine::Bind(this, &Self::HandleOnLoginOrSignupFlowCompleted));
}

void TBAccountThirdPartyAccountServicesManager::Initialize() {
    if (_isInitialized) return;
    // Set before the account module is looked up, so a call that finds none still counts as the
    // one initialisation. The supported providers are worked out in that case too.
    _isInitialized = true;
    if (auto* account = TBAccount::Instance()) {
        using Self = TBAccountThirdPartyAccountServicesManager;
        _eventMessenger = &account->EventManager();
        _eventMessenger->OnThirdPartyAccountServiceSelectedForAction.Add(
            engine::Bind(this, &Self::HandleOnThirdPartyAccountServiceSelectedForAction));
        _eventMessenger->OnThirdPartyAccountServiceFlowCompleted.Add(
            engine::Bind(this, &Self::HandleOnThirdPartyAccountServiceFlowCompleted));
        _eventMessenger->OnThirdPartyAccountLoginSuccessful.Add(
            engine::Bind(this, &Self::HandleOnThirdPartyAccountLoginSuccessful));
        _eventMessenger->OnLoginOrSignupFlowCompleted.Add(engine::Bind(this, &Self::HandleOnLoginOrSignupFlowCompleted));
    } else {
        TBAccountLogger::LogError(ClassName, "No account module to listen to.");
    }

    // The Huawei channel only (the HuaweiKe channel is a channel of its own).
    const auto platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatform();
    // On another platform the cast gives null and both supported lists stay empty.
    if (dynamic_cast<const Base::Runtime::Platforms::Huawei*>(platform.get())) {
        _supportedServiceProviderIds.push_back(AccountServiceProviderId::Huawei);
    }

    for (const auto& id : _supportedServiceProviderIds) {
        for (const auto& provider : _availableProviders) {
            // This comparison is exact, unlike the one in LogOut. With "Huawei" as the supported
            // id, the first provider matches, is initialised and listed, and the Xiaomi one is
            // left uninitialised.
            if (provider->ProviderId() != id) continue;
            TBAccountLogger::Log(ClassName, "Enabling third party login provider: " + id);
            provider->Initialize();
            _supportedServiceProviders.push_back(provider.get());
            break;
        }
    }
}

bool TBAccountThirdPartyAccountServicesManager::HasSelectedThirdPartyAccountServiceForAction() const {
    // An id that was never set and the empty one left by a completed flow both give false;
    // "Huawei" gives true.
    return _selectedThirdPartyAccountServiceId && !engine::Utf::IsBlank(*_selectedThirdPartyAccountServiceId);
}

void TBAccountThirdPartyAccountServicesManager::LogOut(const std::vector<std::string>& platformNames) {
    // Cleared ahead of the loop, so the sign-in data is forgotten even when the list is empty or
    // no name matches.
    _latestLoginData = {};
    for (const auto& name : platformNames) {
        for (auto* provider : _supportedServiceProviders) {
            // The name "huawei" matches the id "Huawei" here. On the Huawei channel "xiaomi"
            // matches no supported provider and is passed over.
            if (!engine::Utf::EqualsIgnoreCaseAscii(provider->ProviderId(), name)) continue;
            provider->LogOut();
            break;
        }
    }
}

void TBAccountThirdPartyAccountServicesManager::HandleOnThirdPartyAccountServiceSelectedForAction(std::string providerId) {
    _selectedThirdPartyAccountServiceId = std::move(providerId);
}

void TBAccountThirdPartyAccountServicesManager::HandleOnThirdPartyAccountServiceFlowCompleted() {
    // An empty text, not an unset optional, keeps a finished flow distinct from no selection yet.
    _selectedThirdPartyAccountServiceId = std::string();
}

void TBAccountThirdPartyAccountServicesManager::HandleOnThirdPartyAccountLoginSuccessful(std::string providerId,
                                                                                          std::string loginData) {
    _latestLoginData = {std::move(providerId), std::move(loginData)};
}

void TBAccountThirdPartyAccountServicesManager::HandleOnLoginOrSignupFlowCompleted() { _latestLoginData = {}; }

}  // namespace TB::Account::ThirdParty
