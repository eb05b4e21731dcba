/*
 * Picks one of two token stores by login type for reads and writes tokens to both. The choice is
 * made anew on each call, so it follows the SDK's current state. The one-click methods pass
 * straight to the TBUDC singleton, except the eligibility check, which runs through _udc because
 * that object keeps the retries and the callback.
 */
#include "TBFramework/TBAccount/Core/AccountSystem/TBAccountSystemManager.h"

#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Account::Code::AccountSystem {

using Account::Core::Data::TBAccountData;

bool TBAccountSystemManager::IsAllowedForUDC(TBAccountData::LoginTypes loginType) {
    // Both conditions must hold: PhoneNumber on the simulator gives false and falls back to
    // _tobrik, as Email does everywhere.
    return loginType == TBAccountData::LoginTypes::PhoneNumber && UDCAccountSystem::IsSdkStoreInUse();
}

// The reference is to a member, so it must not outlive this manager.
IAccountSystem& TBAccountSystemManager::GetAccountSystem(TBAccountData::LoginTypes loginType) {
    if (IsAllowedForUDC(loginType)) return _udc;
    return _tobrik;
}

void TBAccountSystemManager::SetToken(const std::string& token) {
    _tobrik.SetAccountToken(token);
    // No check is needed here, because _udc ignores the token unless its SDK store is in use.
    _udc.SetAccountToken(token);
}

void TBAccountSystemManager::ClearToken() {
    _tobrik.ClearAccountToken();
    _udc.ClearAccountToken();
}

bool TBAccountSystemManager::IsOneClickLoginEligible() const { return UDC::TBUDC::Instance().IsOneClickLoginEligible(); }
bool TBAccountSystemManager::HasOneClickLoginPhoneInfo() const { return UDC::TBUDC::Instance().HasOneClickLoginPhoneInfo(); }
bool TBAccountSystemManager::IsAllowedToFetchOneClickLoginPhoneInfo() const {
    return UDC::TBUDC::Instance().IsAllowedToFetchOneClickLoginPhoneInfo();
}
void TBAccountSystemManager::SetIsAllowedToFetchOneClickLoginPhoneInfo(bool allowed) {
    UDC::TBUDC::Instance().SetIsAllowedToFetchOneClickLoginPhoneInfo(allowed);
}

void TBAccountSystemManager::CheckOneClickLoginEligibility(std::function<void()> callback) {
    if (Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode == Base::TBBaseCountryCode::CN) {
        _udc.CheckOneClickLoginEligibility(std::move(callback));
        return;
    }
    // The callback runs before this method returns, so the caller's state must be ready
    // beforehand. An empty callback is allowed.
    if (callback) callback();
}

}  // namespace TB::Account::Code::AccountSystem
