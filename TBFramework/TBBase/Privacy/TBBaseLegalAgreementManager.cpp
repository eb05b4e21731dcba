#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementManager.h"

#include <memory>

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

TBBaseLegalAgreementManager& TBBaseLegalAgreementManager::Instance() {
    static std::unique_ptr<TBBaseLegalAgreementManager> instance;
    static const engine::StaticStateReset reset("TBBaseLegalAgreementManager", [] { instance.reset(); });
    if (!instance) instance = std::make_unique<TBBaseLegalAgreementManager>();
    return *instance;
}

void TBBaseLegalAgreementManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
}

TBBaseLegalAgreementStatus TBBaseLegalAgreementManager::StoredStatus() {
    const int stored = engine::PlayerPrefs::GetInt(TBPrivacyPolicyDataHelper::StatusOfPrivacyPolicyKey, 0);
    switch (stored) {
        case 1: return TBBaseLegalAgreementStatus::Accepted;
        case 2: return TBBaseLegalAgreementStatus::Decline;
        case 3: return TBBaseLegalAgreementStatus::NoNeeded;
        default: return TBBaseLegalAgreementStatus::None;
    }
}

void TBBaseLegalAgreementManager::HandleLegalCheck(Outcome outcome) {
    TBLogger::Log(CLASS_NAME, "HandleLegalCheck");
    auto& manager = Instance();
    manager._legalCheckComplete = std::move(outcome);
    TBBaseLegalAgreementStatus status = StoredStatus();
    if (status != TBBaseLegalAgreementStatus::Decline && status != TBBaseLegalAgreementStatus::Accepted) {
        status = TBBaseLegalAgreementStatus::NoNeeded;
    }
    if (manager._legalCheckComplete) manager._legalCheckComplete(status);
}

bool TBBaseLegalAgreementManager::HasDeclinedAgreement() {
    return StoredStatus() == TBBaseLegalAgreementStatus::Decline;
}

}  // namespace TB::Base
