#pragma once

#include "app/analytics/QLAnalyticsSubClass.h"

namespace TB::QL {

// The product events of the photo recognition screen ("QL_OCR_…"), their parameters all text,
// sent with the default services and the plain log line. Main thread only.
class OCRAnalytics : public QLAnalyticsSubClass {
public:
    using QLAnalyticsSubClass::QLAnalyticsSubClass;

    using QLAnalyticsSubClass::LogEvent;
};

}  // namespace TB::QL
