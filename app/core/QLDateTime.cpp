/*
 * Computes the app's time from a device clock reading plus a day offset, both settings held in
 * State(). Local results are converted to the device's zone first and shifted afterwards, while
 * UTC is shifted directly.
 */
#include "app/core/QLDateTime.h"

#include <fmt/format.h>

#include <ctime>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

struct ClockState {
    int dayOffset = 0;
    std::function<UtcDateTime()> deviceClock;
};

ClockState& State() {
    static ClockState state;
    static const engine::StaticStateReset reset("TB::QL::QLDateTime", [] { State() = ClockState{}; });
    return state;
}

bool IsTestModeEnabled() {
    auto* testMode = Base::TBBaseTestMode::Instance();
    return testMode && testMode->IsEnabled();
}

UtcDateTime DeviceUtcNow() {
    const auto& clock = State().deviceClock;
    if (clock) return clock();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::days Offset() { return std::chrono::days(State().dayOffset); }

}  // namespace

LocalDateTime QLDateTime::ToLocal(UtcDateTime utc) {
    using namespace std::chrono;
    // floor rounds down before 1970 too, where a plain cast would round towards zero. Whole
    // seconds serve only to find the zone offset; the sum below starts from the full `utc`, so at
    // UTC+8 it adds 28800 s and keeps the milliseconds.
    const auto seconds = floor<std::chrono::seconds>(utc);
    const std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const auto offset = std::chrono::seconds(local.tm_gmtoff);
    return LocalDateTime(utc.time_since_epoch() + duration_cast<milliseconds>(offset));
}

// Shifting after the conversion keeps the wall-clock time: 10:00 with an offset of 1 is 10:00
// tomorrow, even if the zone changes its clocks overnight.
LocalDateTime QLDateTime::Now() { return ToLocal(DeviceUtcNow()) + Offset(); }

UtcDateTime QLDateTime::UtcNow() { return DeviceUtcNow() + Offset(); }

LocalDateTime QLDateTime::Today() {
    const auto deviceToday = std::chrono::floor<std::chrono::days>(ToLocal(DeviceUtcNow()));
    return LocalDateTime(deviceToday + Offset());
}

// Outside test mode this clears an offset, while AddDayOffset leaves it alone.
void QLDateTime::SetDayOffset(int days) { State().dayOffset = IsTestModeEnabled() ? days : 0; }

void QLDateTime::AddDayOffset(int days) {
    if (IsTestModeEnabled()) State().dayOffset += days;
}

int QLDateTime::DayOffset() { return State().dayOffset; }

void QLDateTime::SetDeviceClock(std::function<UtcDateTime()> clock) { State().deviceClock = std::move(clock); }

std::string QLDateTime::ToCultureString(LocalDateTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    // Only the year, minutes and seconds are padded, and milliseconds are dropped: 7:05:09.800
    // gives "7:05:09".
    return fmt::format("{:04}/{}/{} {}:{:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

}  // namespace TB::QL
