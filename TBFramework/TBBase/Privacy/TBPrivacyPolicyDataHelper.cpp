/*
 * Keeps the popup's answers in the player preferences: the overall status, the agreed flag and
 * whether the events were tracked. Each write is saved at once, and missing keys read as "not
 * yet". CanTrackEvent combines these flags with the country code, and RemovePrivacyPolicyPopupData
 * clears all three keys.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace TB::Base {

TBBaseLegalAgreementStatus TBPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() {
    auto status = TBBaseLegalAgreementStatus::None;
    // Mapped case by case rather than cast, so an unexpected stored number such as 7 becomes None
    // instead of an invalid enum value. A missing key reads as 0 and ends up there too.
    switch (engine::PlayerPrefs::GetInt(StatusOfPrivacyPolicyKey, 0)) {
        case 1: status = TBBaseLegalAgreementStatus::Accepted; break;
        case 2: status = TBBaseLegalAgreementStatus::Decline; break;
        case 3: status = TBBaseLegalAgreementStatus::NoNeeded; break;
        default: break;
    }
    TBLogger::Log(CLASS_NAME, engine::Format("Get Status Of Privacy Policy: {0}", ToString(status)));
    return status;
}

void TBPrivacyPolicyDataHelper::CacheStatusOfPrivacyPolicy(TBBaseLegalAgreementStatus status) {
    TBLogger::Log(CLASS_NAME, "Cache Status Of Privacy Policy!");
    // Stores the enum's number, which GetStatusOfPrivacyPolicy must map back; a new status needs a
    // case there as well, or it will read as None.
    engine::PlayerPrefs::SetInt(StatusOfPrivacyPolicyKey, static_cast<int>(status));
    engine::PlayerPrefs::Save();
}

bool TBPrivacyPolicyDataHelper::HasAgreedPrivacyPolicy() { return engine::PlayerPrefs::GetInt(HasAgreedPrivacyPolicyKey, 0) == 1; }

// Sets only the flag. The version agreed to is stored separately by TBPrivacyPolicy, and
// HandleAgree writes both.
void TBPrivacyPolicyDataHelper::CacheHasAgreedPrivacyPolicyData() {
    TBLogger::Log(CLASS_NAME, "Cache Has Agreed Privacy Policy data!");
    engine::PlayerPrefs::SetInt(HasAgreedPrivacyPolicyKey, 1);
    engine::PlayerPrefs::Save();
}

bool TBPrivacyPolicyDataHelper::HasTrackedPrivacyPolicyEvents() {
    return engine::PlayerPrefs::GetInt(HasTrackedPrivacyPolicyEventsKey, 0) == 1;
}

void TBPrivacyPolicyDataHelper::CacheHasTrackedPrivacyPolicyEventsData() {
    engine::PlayerPrefs::SetInt(HasTrackedPrivacyPolicyEventsKey, 1);
    engine::PlayerPrefs::Save();
}

// Goes by the game's configured country code, not by the region in the fetched privacy record, so
// the two can differ.
bool TBPrivacyPolicyDataHelper::IsChinaCountryCode() {
    const auto code = TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode;
    TBLogger::Log(CLASS_NAME, engine::Format("Country Code: {0}", ToString(code)));
    return code == TBBaseCountryCode::CN;
}

// True only for country CN, after an agreement and before the events are marked as tracked. Once
// CacheHasTrackedPrivacyPolicyEventsData has run it stays false until the popup data is removed.
bool TBPrivacyPolicyDataHelper::CanTrackEvent() {
    const bool can = IsChinaCountryCode() && HasAgreedPrivacyPolicy() && !HasTrackedPrivacyPolicyEvents();
    TBLogger::Log(CLASS_NAME, engine::Format("Can Track Event: {0}", can));
    return can;
}

// As the agreed version stays, the agreed flag is what makes the next popup a first-time one: with
// version 4 kept but the flag gone, ShowPopup does not start the update flow.
void TBPrivacyPolicyDataHelper::RemovePrivacyPolicyPopupData() {
    engine::PlayerPrefs::DeleteKey(HasAgreedPrivacyPolicyKey);
    engine::PlayerPrefs::DeleteKey(HasTrackedPrivacyPolicyEventsKey);
    engine::PlayerPrefs::DeleteKey(StatusOfPrivacyPolicyKey);
    engine::PlayerPrefs::Save();
    TBLogger::Log(CLASS_NAME, "Removed the privacy policy popup's preferences (the agreed version stays).");
}

}  // namespace TB::Base
