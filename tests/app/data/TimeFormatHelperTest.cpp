/*
 * Pins down the number and text formats that TimeFormatHelper reads and writes. Timestamps are
 * milliseconds counted from 1 January 1970 on the clock reading as given, with an optional shift
 * of eight hours. The day and difference checks build on those values, and the last test turns
 * dates into text and back. MinDateTime doubles as the answer for text that GetDate cannot read.
 */
#include <gtest/gtest.h>

#include "app/data/TimeFormatHelper.h"
#include "engine/testing/EngineTest.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
using namespace std::chrono;

namespace {

class TimeFormatHelperTest : public engine::testing::EngineTest {};

LocalDateTime At(year_month_day date, milliseconds clock = {}) { return LocalDateTime(local_days(date)) + clock; }

TEST_F(TimeFormatHelperTest, TimestampsCountFromThePlainOriginWithAnOptionalEightHourShift) {
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(At(1970y / January / 2)), 86'400'000);
    // The flag takes eight hours off on the way to a timestamp, 86,400,000 - 28,800,000 =
    // 57,600,000; the reverse conversion adds them, so 0 becomes 08:00.
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(At(1970y / January / 2), true), 57'600'000);
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(UtcDateTime(sys_days(1970y / January / 2))), 86'400'000);
    EXPECT_EQ(TimeFormatHelper::ConvertTimeStampToDateTime(0, true), At(1970y / January / 1, 8h));
    // A fraction of a millisecond is rounded, not cut.
    EXPECT_EQ(TimeFormatHelper::ConvertTimeStampToDateTime(1.6), At(1970y / January / 1, 2ms));
    EXPECT_EQ(TimeFormatHelper::OriginalTimeStamp(), 0);
    EXPECT_EQ(TimeFormatHelper::ConvertDateTimeToTimeStamp(TimeFormatHelper::MinDateTime), -62'135'596'800'000);
}

TEST_F(TimeFormatHelperTest, DaysAndDifferences) {
    EXPECT_TRUE(TimeFormatHelper::IsSameDay(int64_t{86'399'999}, int64_t{0}));
    EXPECT_FALSE(TimeFormatHelper::IsSameDay(int64_t{86'400'000}, int64_t{0}));
    // The day number comes from a division that cuts toward zero: -1 / 86,400,000 is 0, so the
    // last millisecond of 1969 shares its day with 1 January 1970.
    EXPECT_TRUE(TimeFormatHelper::IsSameDay(int64_t{-1}, int64_t{0})) << "both day numbers are 0";
    EXPECT_TRUE(TimeFormatHelper::IsSameDay(At(2024y / March / 1, 1ms), At(2024y / March / 1, 23h)));
    EXPECT_FALSE(TimeFormatHelper::IsSameDay(At(2024y / March / 1), At(2025y / March / 1)));
    EXPECT_TRUE(TimeFormatHelper::IsSameDay(int64_t{90'000'000}, At(1970y / January / 2, 20h)));
    EXPECT_EQ(TimeFormatHelper::GetFloorDate(90'000'000), 86'400'000);
    EXPECT_DOUBLE_EQ(TimeFormatHelper::CompareDate(At(2024y / March / 1), At(2024y / March / 2, 12h)), 1.5);
    // The second argument minus the first, in whole seconds cut toward zero: 1999 ms gives 1, and
    // the swapped order gives -1 where rounding down would give -2.
    EXPECT_EQ(TimeFormatHelper::CompareDataInSeconds(At(2024y / March / 1), At(2024y / March / 1, 1999ms)), 1);
    EXPECT_EQ(TimeFormatHelper::CompareDataInSeconds(At(2024y / March / 1, 1999ms), At(2024y / March / 1)), -1);
}

TEST_F(TimeFormatHelperTest, TheSaveFileTextAndTheCulturesTextsReadBack) {
    EXPECT_EQ(TimeFormatHelper::GetString(At(2024y / March / 1, 14h + 5min + 9s + 700ms)), "03/01/2024 14:05:09");
    EXPECT_EQ(TimeFormatHelper::GetString(TimeFormatHelper::MinDateTime), "01/01/0001 00:00:00");
    struct Case {
        const char* text;
        LocalDateTime expected;
    };
    for (const Case& c : std::vector<Case>{
             {"03/01/2024 14:05:09", At(2024y / March / 1, 14h + 5min + 9s)},
             {"2024/3/1 14:05:09", At(2024y / March / 1, 14h + 5min + 9s)},
             {"2024/3/1 0:00:00", At(2024y / March / 1)},
             {"0001/1/1 0:00:00", TimeFormatHelper::MinDateTime},
             {"01/01/0001 00:00:00", TimeFormatHelper::MinDateTime},
             {"2024-03-01T08:30", At(2024y / March / 1, 8h + 30min)},
             {"  2024/12/31  ", At(2024y / December / 31)},
             {"2024/3/1 14:05:09.25", At(2024y / March / 1, 14h + 5min + 9s + 250ms)},
         }) {
        LocalDateTime parsed;
        EXPECT_TRUE(TimeFormatHelper::TryGetDate(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    for (const char* text : {"", "not a date", "2024/2/30 0:00:00", "2024/3/1 24:00:00", "2024/3/1x", "13/13/2024",
                             "2024/3/1 14:5:9:1", "2024/03-01"}) {
        // GetDate has no failure signal of its own, so a caller that must tell bad text from a
        // real 01/01/0001 needs TryGetDate, which returns true for that date.
        EXPECT_EQ(TimeFormatHelper::GetDate(text), TimeFormatHelper::MinDateTime) << text;
    }
    const LocalDateTime now = QLDateTime::Now();
    // The text carries whole seconds, so the milliseconds of now have to go before the comparison.
    EXPECT_EQ(TimeFormatHelper::GetDate(QLDateTime::ToCultureString(now)), floor<seconds>(now));
}

}  // namespace
