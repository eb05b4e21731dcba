#include <gtest/gtest.h>

#include <string>

#include "app/runner/ClockOption.h"

namespace TB::QL {
namespace {

// A time the option does not read must be refused: a run that took it would run without end.
TEST(ClockOptionTest, ReadsHoursMinutesAndSecondsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        int seconds;  // -1: refused
    };
    for (const Case c : {Case{"12:30", 45000}, Case{"7:05:09", 25509}, Case{"0:0", 0}, Case{"23:59:59", 86399},
                         Case{"24:00", -1}, Case{"12:60", -1}, Case{"12:30pm", -1}, Case{"12:30:", -1}, Case{"12", -1},
                         Case{"", -1}, Case{"1:2:3:4", -1}, Case{"-1:30", -1}, Case{"123:00", -1}, Case{" 12:30", -1}}) {
        int seconds = -7;
        std::string error;
        const bool ok = ClockOption::TryParse(c.text, seconds, error);
        EXPECT_EQ(ok, c.seconds >= 0) << c.text;
        if (ok) {
            EXPECT_EQ(seconds, c.seconds) << c.text;
        } else {
            EXPECT_NE(error.find("is not a time of day"), std::string::npos) << c.text;
        }
    }
}

}  // namespace
}  // namespace TB::QL
