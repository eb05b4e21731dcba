/*
 * Takes one clock reading and uses it for both the instant and the zone offset.
 */
#include "TBFramework/TBBase/Utilities/TBBaseDateTime.h"

#include <chrono>
#include <ctime>

namespace TB::Base {

int64_t TBBaseDateTime::LocalNowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // tm_gmtoff is in seconds east of UTC, so UTC+1 adds 3600 * 10,000,000 = 36,000,000,000 ticks.
    return UnixEpochTicks + sinceEpoch / 100 + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

}  // namespace TB::Base
