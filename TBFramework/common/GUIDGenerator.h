#pragma once

#include <string>

namespace TBCommon {

// Short unique text ids: three upper-case hexadecimal numbers joined by "-" (seconds since
// 1970-01-01 08:00 UTC, game-clock seconds, a random number in [0, 2147483646]).
// Main thread only.
class GUIDGenerator {
public:
    // Ids made within one clock second differ: the random part is drawn again when it repeats
    // one already given out for the same two clock parts.
    static std::string GetUniqueID();
};

}  // namespace TBCommon
