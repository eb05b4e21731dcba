/*
 * Finds out whether a privacy agreement is needed, shows the popup if so, and passes the status to
 * the callback given to HandleLegalCheck. Initialize takes the current policy data and starts a
 * fetch for newer data. A check made during the fetch or while the popup is open returns without a
 * status, and the handlers for their end report later. All results go through Report.
 */
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementManager.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementsChinaPIPLValidator.h"
#include "TBFramework/TBBase/Privacy/TBBasePrivacyPolicyController.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyConsoleCommand.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataFetcher.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {
namespace {

using EventAggregator::OnAllModulesInitializedEvent;
using EventAggregator::TBBaseEventAggregator;

}  // namespace

// Left alone at process exit: its destructor reaches the bus, which may be gone by then.
TBBaseLegalAgreementManager& TBBaseLegalAgreementManager::Instance() {
    return TBBaseSingleton<TBBaseLegalAgreementManager>::Instance();
}

TBBaseLegalAgreementManager::~TBBaseLegalAgreementManager() {
    // The subscription is made in Initialize, so without that call there is nothing to undo.
    if (!_isInitialized) return;
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseLegalAgreementManager::HandleOnAllModulesInitialized));
}

void TBBaseLegalAgreementManager::Initialize() {
    // A second call would add every handler again and start another fetch.
    if (_isInitialized) return;
    _isInitialized = true;
    TBPrivacyPolicyConsoleCommand::Register();
    _privacyPolicyData = TBPrivacyPolicy::PrivacyPolicyData();
    privacyPolicyController = std::make_unique<TBBasePrivacyPolicyController>();
    privacyPolicyController->OnGameAccessAllowed.Add(engine::Bind(this, &TBBaseLegalAgreementManager::HandleOnGameAccessAllowed));
    auto* fetcher = TBPrivacyPolicyDataFetcher::Instance();
    // Both handlers are added before FetchData, so a result that arrives during that call is not
    // missed.
    fetcher->OnFetchPrivacyPolicyDataCompleted.Add(
        engine::Bind(this, &TBBaseLegalAgreementManager::OnFetchPrivacyPolicyDataCompleted));
    fetcher->OnFetchPrivacyPolicyDataFailed.Add(engine::Bind(this, &TBBaseLegalAgreementManager::OnFetchPrivacyPolicyDataFailed));
    fetcher->FetchData();
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Subscribe(
        engine::Bind(this, &TBBaseLegalAgreementManager::HandleOnAllModulesInitialized));
}

void TBBaseLegalAgreementManager::HandleLegalCheck(Outcome outcome) {
    TBLogger::Log(CLASS_NAME, "HandleLegalCheck");
    auto& manager = Instance();
    // Stored before the check, which may report within the call. A later caller's callback
    // replaces this one.
    manager._legalCheckComplete = std::move(outcome);
    manager.CheckLegalLegalAgreementStatus();
}

bool TBBaseLegalAgreementManager::HasDeclinedAgreement() {
    return TBPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() == TBBaseLegalAgreementStatus::Decline;
}

void TBBaseLegalAgreementManager::Report(TBBaseLegalAgreementStatus status) {
    // With no callback set the status is dropped, not kept; HandleLegalCheck makes a fresh check
    // when it brings one. The callback stays set after use, so it can be called again with a later
    // status.
    if (_legalCheckComplete) _legalCheckComplete(status);
}

void TBBaseLegalAgreementManager::CheckLegalLegalAgreementStatus() {
    // Where this validator is enabled the check ends here and this popup is not shown.
    if (TBBaseLegalAgreementsChinaPIPLValidator::IsAndroidTBChinaPIPLEnabled()) {
        Report(TBBaseLegalAgreementStatus::NoNeeded);
        return;
    }
    TBLogger::Log(CLASS_NAME, "CheckLegalLegalAgreementStatus...");
    auto* fetcher = TBPrivacyPolicyDataFetcher::Instance();
    const bool showing = privacyPolicyController && privacyPolicyController->IsShowing();
    if (showing || fetcher->IsFetching()) return;  // the fetch's or the popup's end reports
    const bool accepted = TBPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() == TBBaseLegalAgreementStatus::Accepted;
    const int agreedVersion = TBPrivacyPolicy::GetAgreedPrivacyPolicyVersion();
    // An agreement covers its own version and older ones: agreed version 3 satisfies policy 3,
    // while policy 4 falls through and asks again.
    if (accepted && agreedVersion >= _privacyPolicyData.version) {
        Report(TBBaseLegalAgreementStatus::Accepted);
        return;
    }
    // An accepted status that gets this far belongs to an older policy version, so the popup is
    // due whatever the region.
    bool showPopup = accepted;
    if (!accepted) {
        const bool offlinePopup = TBBase::RuntimeCoreDataIfAny().baseInformationData.privacyPolicyShowPopupInOfflineState;
        // Without an agreement, the popup needs either the offline setting or a region string that
        // is exactly "China".
        showPopup = offlinePopup || _privacyPolicyData.region == "China";
    }
    if (!showPopup) {
        // A refusal stored by an earlier version of the app stays a refusal where no agreement
        // is asked for now, so the modules it kept out stay out.
        const bool declined = TBPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() == TBBaseLegalAgreementStatus::Decline;
        Report(declined ? TBBaseLegalAgreementStatus::Decline : TBBaseLegalAgreementStatus::NoNeeded);
        return;
    }
    if (!privacyPolicyController) privacyPolicyController = std::make_unique<TBBasePrivacyPolicyController>();
    // A popup that cannot be shown leaves the agreement unknown rather than given.
    if (!privacyPolicyController->ShowPopup()) Report(TBBaseLegalAgreementStatus::None);
}

void TBBaseLegalAgreementManager::OnFetchPrivacyPolicyDataCompleted(TBPrivacyPolicyData data) {
    TBLogger::Log(CLASS_NAME, "OnFetchPrivacyPolicyDataCompleted");
    // Replaced before the check below, which compares the version and region held here.
    _privacyPolicyData = data;
    TBPrivacyPolicy::UpdatePrivacyPolicyURL(data);
    TBBaseRegion region = TBBaseRegion::Unknown;
    // A region that cannot be parsed is treated like one outside China: no agreement is asked for.
    if (TryParse(data.region, region) && region == TBBaseRegion::China) {
        CheckLegalLegalAgreementStatus();
        return;
    }
    Report(TBBaseLegalAgreementStatus::NoNeeded);
}

// The error code is not used; the check goes on with the policy data already held since
// Initialize.
void TBBaseLegalAgreementManager::OnFetchPrivacyPolicyDataFailed(int) { CheckLegalLegalAgreementStatus(); }

void TBBaseLegalAgreementManager::HandleOnGameAccessAllowed(bool) {
    OnGameAccessAllowed.Invoke();
    // Cached before the report, so a callback that asks HasDeclinedAgreement, or starts another
    // check, already finds the acceptance.
    TBPrivacyPolicyDataHelper::CacheStatusOfPrivacyPolicy(TBBaseLegalAgreementStatus::Accepted);
    Report(TBBaseLegalAgreementStatus::Accepted);
}

void TBBaseLegalAgreementManager::HandleOnAllModulesInitialized() {
    // Unsubscribes on the first event, so the fetch duration is logged once.
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseLegalAgreementManager::HandleOnAllModulesInitialized));
    const int duration = TBPrivacyPolicyDataFetcher::Instance()->FetchingDuration();
    auto& analytics = Analytics::TBAnalytics::Instance();
    // The same event and value go to both analytics services.
    analytics.EngineAnalytics().LogEvent("PrivacyPolicyFetchDuration", {{"Duration", duration}});
    analytics.SensorsData().LogEvent("PrivacyPolicyFetchDuration", {{"Duration", duration}});
}

}  // namespace TB::Base
