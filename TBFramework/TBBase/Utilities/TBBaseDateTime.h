#pragma once

#include <cstdint>

namespace TB::Base {

// Date-times as the framework writes them into ids and file names.
class TBBaseDateTime {
public:
    // Ticks from 1 January of year 1 to 1 January 1970.
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    // The local date-time now, in ticks (100 ns since 1 January of year 1).
    static int64_t LocalNowTicks();
};

}  // namespace TB::Base
