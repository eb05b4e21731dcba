#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace TB::QL {

// A plain local date-time (the wall clock of the device, no zone attached) and a UTC one, to
// the millisecond. Counting a local one from its epoch gives a local-clock timestamp; a UTC one
// gives Unix time.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The app's clock: the device's time plus a whole-day offset that only test mode can set. Every
// date-dependent feature reads the time through it. Main thread only.
class QLDateTime {
public:
    static LocalDateTime Now();
    static UtcDateTime UtcNow();
    // Today's date at midnight, local.
    static LocalDateTime Today();

    // Stored only while test mode is enabled; otherwise 0 is stored.
    static void SetDayOffset(int days);
    // Added only while test mode is enabled.
    static void AddDayOffset(int days);
    static int DayOffset();

    // The device clock; an empty function restores the system clock (tests set a fixed one).
    static void SetDeviceClock(std::function<UtcDateTime()> clock);

    // The device's local wall-clock time of a UTC instant (its time zone rules included).
    static LocalDateTime ToLocal(UtcDateTime utc);
    // The device culture's default text of a date-time: "2024/1/5 0:00:00", "0001/1/1 0:00:00".
    static std::string ToCultureString(LocalDateTime time);
};

}  // namespace TB::QL
