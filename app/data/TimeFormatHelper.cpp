/*
 * Converts between date-times, millisecond timestamps and text. The comparisons mostly turn both
 * sides into timestamps and work on the difference, while the current-time functions first take
 * the day offset out of the app clock. Parsing moves one shared position through the text:
 * ReadDate, then optionally ReadTime, each stopping where it finished, and TryGetDate accepts the
 * text only if nothing is left over. What GetString writes can be read back by the same parser, to
 * the second.
 */
#include "app/data/TimeFormatHelper.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <optional>

namespace TB::QL::DataManagement {
namespace {

using namespace std::chrono;

constexpr int64_t ZoneShift = 8 * TimeFormatHelper::MilliSecondsPerHour;

// GetCurrentUTCTimeStamp subtracts the same offset, so TimeZoneOffset, the difference of the two,
// is not moved by it.
LocalDateTime DeviceNow() { return QLDateTime::Now() - days(QLDateTime::DayOffset()); }

// Reads one run of ASCII digits (at most `maxDigits`); its length, 0 when there is none.
int ReadNumber(std::string_view text, std::size_t& at, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // A run that is too long fails as a whole instead of being split: "12345" with a limit of
        // 4 returns 0, not 1234.
        if (++digits > maxDigits) return 0;
        value = value * 10 + (text[at++] - '0');
    }
    return digits;
}

void SkipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

// Three numbers make a date the way a culture that writes year/month/day reads them: a long
// number first is the year (year/month/day), a long number last is the year too and the two
// before it month and day, and three short ones are year/month/day with a two-digit year.
std::optional<year_month_day> ReadDate(std::string_view text, std::size_t& at) {
    int numbers[3];
    int lengths[3];
    char separator = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at >= text.size()) return std::nullopt;
            const char c = text[at];
            // The first separator found binds the second one too, so "2024/3-1" is rejected.
            if (separator == 0 && (c == '/' || c == '-' || c == '.')) separator = c;
            if (c != separator) return std::nullopt;
            ++at;
        }
        lengths[i] = ReadNumber(text, at, 4, numbers[i]);
        if (lengths[i] == 0) return std::nullopt;
    }
    int y, m, d;
    // The number of digits decides the order, not the value. "2024/3/1" has lengths 4, 1, 1 and
    // starts with the year; "03/01/2024" has 2, 2, 4 and gives March 1. With three short numbers,
    // a first number of 49 means 2049 and 50 means 1950.
    if (lengths[0] >= 3) {
        y = numbers[0], m = numbers[1], d = numbers[2];
        if (lengths[1] > 2 || lengths[2] > 2) return std::nullopt;
    } else if (lengths[2] >= 3) {
        m = numbers[0], d = numbers[1], y = numbers[2];
        if (lengths[1] > 2) return std::nullopt;
    } else {
        y = numbers[0] <= 49 ? 2000 + numbers[0] : 1900 + numbers[0];
        m = numbers[1], d = numbers[2];
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // ok() rejects days that don't exist, such as 2023/2/29, but accepts year 0, hence the
    // separate test.
    if (y < 1 || !date.ok()) return std::nullopt;
    return date;
}

// H:mm, H:mm:ss or H:mm:ss.fff.
std::optional<milliseconds> ReadTime(std::string_view text, std::size_t& at) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (ReadNumber(text, at, 2, h) == 0 || at >= text.size() || text[at] != ':') return std::nullopt;
    ++at;
    if (ReadNumber(text, at, 2, m) == 0) return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (ReadNumber(text, at, 2, s) == 0) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            int fraction = 0;
            const int digits = ReadNumber(text, at, 7, fraction);
            if (digits == 0) return std::nullopt;
            // Scales the digits to milliseconds: ".5" is padded from 5 to 500, and ".1234567" is
            // cut from 1234567 to 123.
            for (int i = digits; i < 3; ++i) fraction *= 10;
            for (int i = 3; i < digits; ++i) fraction /= 10;
            ms = fraction;
        }
    }
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return hours(h) + minutes(m) + seconds(s) + milliseconds(ms);
}

}  // namespace

const LocalDateTime TimeFormatHelper::MinDateTime{local_days(year(1) / January / 1)};

// With the flag, 1970-01-01 08:00 gives 0; without it, 28,800,000. ConvertTimeStampToDateTime adds
// the same shift back, so both directions must be called with the same flag.
int64_t TimeFormatHelper::ConvertDateTimeToTimeStamp(LocalDateTime dateTime, bool isZone) {
    const int64_t stamp = (dateTime - OriginalDateTime).count();
    return isZone ? stamp - ZoneShift : stamp;
}

int64_t TimeFormatHelper::ConvertDateTimeToTimeStamp(UtcDateTime dateTime, bool isZone) {
    return ConvertDateTimeToTimeStamp(AsPlain(dateTime), isZone);
}

LocalDateTime TimeFormatHelper::ConvertTimeStampToDateTime(double timeStamp, bool isZone) {
    const auto stamp = static_cast<int64_t>(std::llround(timeStamp));
    return OriginalDateTime + milliseconds(isZone ? stamp + ZoneShift : stamp);
}

int64_t TimeFormatHelper::GetCurrentTimeStamp() { return ConvertDateTimeToTimeStamp(DeviceNow()); }

int64_t TimeFormatHelper::GetCurrentUTCTimeStamp() {
    return ConvertDateTimeToTimeStamp(QLDateTime::UtcNow() - days(QLDateTime::DayOffset()));
}

int64_t TimeFormatHelper::TimeZoneOffset() { return GetCurrentTimeStamp() - GetCurrentUTCTimeStamp(); }

// Integer division drops the part of the day: 86,400,001 becomes 86,400,000. Below zero it moves
// up toward zero, so -1 becomes 0.
int64_t TimeFormatHelper::GetFloorDate(int64_t timeStamp) {
    return timeStamp / MilliSecondsPerDay * MilliSecondsPerDay;
}

bool TimeFormatHelper::IsSameDay(LocalDateTime a, LocalDateTime b) {
    // Same year and day of the year is the same calendar date.
    return floor<days>(a) == floor<days>(b);
}

bool TimeFormatHelper::IsSameDay(int64_t a, int64_t b) {
    return static_cast<int32_t>(a / MilliSecondsPerDay) == static_cast<int32_t>(b / MilliSecondsPerDay);
}

bool TimeFormatHelper::IsSameDay(int64_t timeStamp, LocalDateTime dateTime) {
    return IsSameDay(timeStamp, ConvertDateTimeToTimeStamp(dateTime));
}

double TimeFormatHelper::CompareDate(LocalDateTime from, LocalDateTime to) {
    return static_cast<double>(ConvertDateTimeToTimeStamp(to) - ConvertDateTimeToTimeStamp(from)) /
           static_cast<double>(MilliSecondsPerDay);
}

int32_t TimeFormatHelper::CompareDataInSeconds(LocalDateTime from, LocalDateTime to) {
    return static_cast<int32_t>((ConvertDateTimeToTimeStamp(to) - ConvertDateTimeToTimeStamp(from)) / 1000);
}

// The date is split off first so that the rest is the time within the day, and milliseconds are
// dropped. ReadDate recognises the month-first order by its long last number, so the year must
// keep its four-digit padding; even year 1 is then read back from "0001".
std::string TimeFormatHelper::GetString(LocalDateTime dateTime) {
    const auto day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(dateTime - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

bool TimeFormatHelper::TryGetDate(std::string_view text, LocalDateTime& dateTime) {
    // Set up front so that each failing return below leaves this value behind; GetDate depends on
    // it, as it ignores the returned bool.
    dateTime = MinDateTime;
    std::size_t at = 0;
    SkipSpaces(text, at);
    const auto date = ReadDate(text, at);
    if (!date) return false;
    milliseconds clock{0};
    const std::size_t dateEnd = at;
    bool hasTime = false;
    if (at < text.size() && text[at] == 'T') {
        ++at;
        hasTime = true;
    } else {
        SkipSpaces(text, at);
        // Without a 'T', a time needs at least one blank before it and some text after it.
        // "2024/3/1 " is therefore a plain date at midnight, while "2024/3/1x" has no time and
        // fails the end check below.
        hasTime = at > dateEnd && at < text.size();
    }
    if (hasTime) {
        const auto time = ReadTime(text, at);
        if (!time) return false;
        clock = *time;
    }
    SkipSpaces(text, at);
    if (at != text.size()) return false;
    dateTime = LocalDateTime(local_days(*date)) + clock;
    return true;
}

LocalDateTime TimeFormatHelper::GetDate(std::string_view text) {
    LocalDateTime dateTime;
    TryGetDate(text, dateTime);
    return dateTime;
}

}  // namespace TB::QL::DataManagement
