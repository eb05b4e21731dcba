#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/QLDateTime.h"

namespace TB::QL::DataManagement {

// The date-time conversions of the progress records. A date-time is a plain calendar and clock
// value: a local one counts as its wall-clock reading, a UTC one as Unix time, and the only zone
// rule is an optional fixed shift of 8 hours (the zone flag), whatever the device's zone.
// Timestamps are milliseconds since 1970-01-01 00:00; a timestamp's day number is the timestamp
// divided by a day's milliseconds, truncated toward zero. Stateless; callable from any thread
// except the two that read the current time, which read the app's clock.
class TimeFormatHelper {
public:
    static constexpr int64_t MilliSecondsPerDay = 86'400'000;
    static constexpr int64_t MilliSecondsPerHour = 3'600'000;
    static constexpr int64_t MilliSecondsPerMinute = 60'000;
    static constexpr int64_t SecondsPerDay = 86'400;
    static constexpr LocalDateTime OriginalDateTime{};
    // Year 1, January 1, 00:00: what a text that is not a date reads as.
    static const LocalDateTime MinDateTime;

    // With the zone flag the origin is taken 8 hours later, so the result is 8 hours smaller.
    static int64_t ConvertDateTimeToTimeStamp(LocalDateTime dateTime, bool isZone = false);
    static int64_t ConvertDateTimeToTimeStamp(UtcDateTime dateTime, bool isZone = false);
    // The origin plus that many milliseconds (rounded to the nearest one), 8 hours later with
    // the zone flag.
    static LocalDateTime ConvertTimeStampToDateTime(double timeStamp, bool isZone = false);
    // The origin itself, without the zone flag.
    static int64_t OriginalTimeStamp() { return 0; }
    // The device's local clock counted as if it were UTC; the test mode's day offset is left out.
    static int64_t GetCurrentTimeStamp();
    static int64_t GetCurrentUTCTimeStamp();
    // The device's offset from UTC in milliseconds, from two clock reads.
    static int64_t TimeZoneOffset();
    static int64_t GetFloorDate(int64_t timeStamp);
    // Same year and same day of the year.
    static bool IsSameDay(LocalDateTime a, LocalDateTime b);
    // Equal day numbers, each taken as a 32-bit value.
    static bool IsSameDay(int64_t a, int64_t b);
    static bool IsSameDay(int64_t timeStamp, LocalDateTime dateTime);
    // Days from `from` to `to`, with the fraction.
    static double CompareDate(LocalDateTime from, LocalDateTime to);
    // Whole seconds from `from` to `to`, fraction dropped.
    static int32_t CompareDataInSeconds(LocalDateTime from, LocalDateTime to);

    // The save file's text form, month/day/year hours:minutes:seconds: "03/01/2024 14:05:09".
    static std::string GetString(LocalDateTime dateTime);
    // A date-time text as the device's culture reads it (its own "2024/3/1 14:05:09" and the
    // save file's "03/01/2024 14:05:09" alike); MinDateTime when the text is not a date-time.
    static LocalDateTime GetDate(std::string_view text);
    // As GetDate, false (and MinDateTime) when the text is not a date-time.
    static bool TryGetDate(std::string_view text, LocalDateTime& dateTime);

    // A UTC date-time as the plain value the conversions above compare.
    static LocalDateTime AsPlain(UtcDateTime utc) { return LocalDateTime(utc.time_since_epoch()); }
};

}  // namespace TB::QL::DataManagement
