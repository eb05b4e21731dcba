#pragma once

#include <string>

#include "app/analytics/QLAnalytics.h"

namespace TB::QL {

// The download attempt records of the app's door: built for every attempt and then dropped, as
// no event carries them. The device's free memory and storage are written "F2"; this platform
// reports none, so they are 0.00. Main thread only.
class RemoteContentAnalytics {
public:
    static constexpr const char* Format = "F2";

    // "AccessPoint", "TryCount" and the device values.
    static QLAnalytics::Parameters LogAddressableDownloadBegin(const std::string& accessPoint, int tryCount);
    // The same with "Success" ("True"/"False") and "TimeSpent" (seconds, "F2").
    static QLAnalytics::Parameters LogAddressableDownloadEnd(const std::string& accessPoint, int tryCount, float timeSpent,
                                                             bool success);

private:
    static void GetDeviceInfo(QLAnalytics::Parameters& record);
};

}  // namespace TB::QL
