/*
 * Joins wall-clock seconds, game-clock seconds and a random number into an id. The random parts
 * given out for the current pair of clock values are remembered, so none is used twice while that
 * pair lasts.
 */
#include "TBFramework/common/GUIDGenerator.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace TBCommon {
namespace {

// The random parts already given out for the current pair of clock parts.
struct IssuedIds {
    int64_t seconds = -1;
    int64_t gameSeconds = -1;
    std::unordered_set<int> randoms;
};

IssuedIds& Issued() {
    static IssuedIds issued;
    static const engine::StaticStateReset reset("TBCommon::GUIDGenerator", [] { Issued() = IssuedIds{}; });
    return issued;
}

}  // namespace

std::string GUIDGenerator::GetUniqueID() {
    using namespace std::chrono;
    constexpr double EpochShiftSeconds = 8 * 3600.0;  // counted from 08:00 UTC of 1970-01-01
    const double unixSeconds = duration<double>(system_clock::now().time_since_epoch()).count();
    // At 08:00:10 UTC on 1970-01-01 this is 28810 - 28800 = 10, printed as "A". Halves round to
    // the even second: 2.5 gives 2, 3.5 gives 4.
    const auto seconds = static_cast<int64_t>(engine::RoundHalfToEven(unixSeconds - EpochShiftSeconds));
    const auto gameSeconds = static_cast<int64_t>(engine::RoundHalfToEven(engine::Time::timeAsDouble()));

    auto& issued = Issued();
    // A change in either clock part already makes the id different, so the old random parts can be
    // dropped and the set stays small.
    if (issued.seconds != seconds || issued.gameSeconds != gameSeconds) {
        issued = IssuedIds{seconds, gameSeconds, {}};
    }
    int random = 0;
    do {
        random = engine::Random::Range(0, 2147483647);
    } while (!issued.randoms.insert(random).second);
    return fmt::format("{:X}-{:X}-{:X}", seconds, gameSeconds, random);
}

}  // namespace TBCommon
