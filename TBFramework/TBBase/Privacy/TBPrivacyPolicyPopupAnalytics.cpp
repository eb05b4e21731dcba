/*
 * Keeps the popup's answers in static flags and reports the three numbered steps as analytics
 * events. The answers and the stored agreement must both be in place before
 * SendPrivacyPolicyPopupEvents runs, because it reads the flags as they stand and does not come
 * back for later changes. The two age-guard flags are reset with the others but not sent.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyPopupAnalytics.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

bool TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_1_Agree = false;
bool TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_2_Agree = false;
bool TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_3_Agree = false;
bool TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_AgeGuard_Agree = false;
bool TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_AgeGuardCancel_Agree = false;

namespace {
// Repeats the start values above; a new flag has to be added in both places or it survives a
// reset.
const engine::StaticStateReset reset("TB::Base::TBPrivacyPolicyPopupAnalytics", [] {
    TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_1_Agree = false;
    TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_2_Agree = false;
    TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_3_Agree = false;
    TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_AgeGuard_Agree = false;
    TBPrivacyPolicyPopupAnalytics::PrivacyPolicyPopup_AgeGuardCancel_Agree = false;
});
}  // namespace

void TBPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents() {
    if (!TBPrivacyPolicyDataHelper::CanTrackEvent()) return;
    // Marked before sending, so a repeated call stops at the check above even if an event fails to
    // go out.
    TBPrivacyPolicyDataHelper::CacheHasTrackedPrivacyPolicyEventsData();
    SendEvent(PopupEvent1, PrivacyPolicyPopup_1_Agree);
    SendEvent(PopupEvent2, PrivacyPolicyPopup_2_Agree);
    SendEvent(PopupEvent3, PrivacyPolicyPopup_3_Agree);
}

void TBPrivacyPolicyPopupAnalytics::SendEvent(const std::string& eventName, bool agree) {
    Analytics::TBAnalytics::Instance().SensorsData().LogEvent(eventName, {{AgreeParameter, agree}});
}

}  // namespace TB::Base
