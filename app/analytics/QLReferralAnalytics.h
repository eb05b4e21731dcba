#pragma once

#include "app/analytics/QLAnalyticsSubClass.h"

namespace TB::QL {

// The referral feature's own product events, sent with the default services and the plain log
// line. The invitation popups' events are the catalogue's (QLAnalytics::LogReferralPopupShow, …).
// Main thread only.
class QLReferralAnalytics : public QLAnalyticsSubClass {
public:
    using QLAnalyticsSubClass::QLAnalyticsSubClass;

    using QLAnalyticsSubClass::LogEvent;
};

}  // namespace TB::QL
