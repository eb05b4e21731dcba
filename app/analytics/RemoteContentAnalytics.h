#pragma once

#include <string>

#include "app/analytics/QLAnalyticsSubClass.h"

namespace TB::QL {

// The download attempt records of the app's door: built for every attempt and then dropped, as
// no event carries them. The device's free memory and storage are written "F2"; this platform
// reports none, so they are 0.00. Main thread only.
class RemoteContentAnalytics : public QLAnalyticsSubClass {
public:
    using QLAnalyticsSubClass::QLAnalyticsSubClass;

    static constexpr const char* Format = "F2";

    // "AccessPoint", "TryCount" and the device values.
    Parameters LogAddressableDownloadBegin(const std::string& accessPoint, int tryCount) const;
    // The same with "Success" ("True"/"False") and "TimeSpent" (seconds, "F2").
    Parameters LogAddressableDownloadEnd(const std::string& accessPoint, int tryCount, float timeSpent, bool success) const;

private:
    static void GetDeviceInfo(Parameters& record);
};

}  // namespace TB::QL
