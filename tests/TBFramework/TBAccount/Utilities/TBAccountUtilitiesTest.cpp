/*
 * Checks three helpers of the account flows: count-downs kept per access point, the list of dial
 * codes and the tracking of how long a flow takes. Count-downs and trackings are kept by name
 * behind static calls, so a test asks again under the same name after moving the clock and
 * compares the answer. The dial codes are tested as a parser on plain text and then through the
 * resource they are read from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountTimeTracker.h"
#include "TBFramework/TBAccount/Utilities/TBAccountCountDown.h"
#include "TBFramework/TBAccount/Utilities/TBAccountDialCodes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::Account::Utilities {
namespace {

using CountDown::TBAccountCountDown;

class TBAccountUtilitiesTest : public engine::testing::EngineTest {};

constexpr const char* Binding = "TBAccountFlowStepThirdPartyAccountBinding";

// On one time line: Binding starts at 0 s and has 40 left at 20 s, where Other starts with 30. At
// 51 s Other is over and starts again, while Binding has 9 left and keeps the hidden object alive.
// At 61 s Binding is over too. Had the request at 20 s restarted it, 19 would be left instead of a
// new 60.
TEST_F(TBAccountUtilitiesTest, ACountDownResumesWhereItWasAndStartsAfreshOnceExpired) {
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint(Binding, 60), 60);
    RunFor(20.0f);
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint(Binding, 60), 40) << "the panel opened again resumes";
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("Other", 30), 30);
    RunFor(31.0f);
    EXPECT_FALSE(engine::GameObject::Find(TBAccountCountDown::ClassName) == nullptr) << "one count-down still runs";
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("Other", 30), 30) << "expired: a full one again";
    RunFor(10.0f);
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint(Binding, 60), 60) << "61 s after the first request";
}

TEST_F(TBAccountUtilitiesTest, TheHiddenObjectGoesWithTheLastCountDownAndHalvesRoundToEven) {
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("A", 1), 1);
    EXPECT_TRUE(TBAccountCountDown::IsRunning());
    RunFor(1.2f);
    EXPECT_FALSE(TBAccountCountDown::IsRunning());
    EXPECT_EQ(engine::GameObject::Find(TBAccountCountDown::ClassName), nullptr);

    // 13 s less half a second is 12.5, which is reported as 12; 14.5 less one second as 14.
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("Half", 13), 13);
    // One single step of half a second, so that the time left lands exactly on a half. Many small
    // frames could add up to slightly more or less, and the rounding would not be tested.
    RunFor(0.5f, 2.0f);
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("Half", 13), 12);
    RunFor(1.0f, 1.0f);  // one step of a second
    // Two readings a second apart give 12 both times. Rounding halves up would have given 13
    // first, and cutting them off would give 11 now.
    EXPECT_EQ(TBAccountCountDown::GetCountDownByAccessPoint("Half", 13), 12) << "11.5 is 12";
}

// Each line is stripped of blanks and carriage returns, dropped if nothing remains, and otherwise
// gets a plus in front. The order of the lines is kept.
TEST(TBAccountDialCodesTest, EveryLineIsACodeWhateverTheLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> codes;
    };
    const std::vector<std::string> three{"+86", "+1", "+852"};
    for (const Case& c : {Case{"LF", "86\n1\n852", three}, Case{"a last line feed", "86\n1\n852\n", three},
                          Case{"CRLF", "86\r\n1\r\n852\r\n", three}, Case{"blank lines", "86\n\n1\n \n852", three},
                          Case{"stray carriage returns and blanks", "86\r\n1\r\r\n 852 \n\r\n", three},
                          Case{"empty", "", {}}}) {
        EXPECT_EQ(TBAccountDialCodes::Parse(c.text), c.codes) << c.name;
    }
}

class TBAccountDialCodesResourceTest : public engine::testing::EngineTest {};

TEST_F(TBAccountDialCodesResourceTest, OnlyTheListedCodesWithTheirPlusAreValid) {
    WriteResource("TBAccountDialCodes.txt", "86\r\n1\r\n");
    for (const char* valid : {"+86", "+1"}) EXPECT_TRUE(TBAccountDialCodes::IsDialCodeValid(valid)) << valid;
    // The whole code has to match: "+8" is merely the beginning of +86, "86" lacks the plus, and
    // "+86\r" still carries a piece of a line end.
    for (const char* invalid : {"86", "+", "", "+8", "+86\r"}) EXPECT_FALSE(TBAccountDialCodes::IsDialCodeValid(invalid)) << invalid;
}

// A missing list refuses every code and logs an error, rather than letting unchecked codes
// through.
TEST_F(TBAccountDialCodesResourceTest, WithoutTheResourceNoCodeIsValid) {
    EXPECT_FALSE(TBAccountDialCodes::IsDialCodeValid("+86"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No dial codes resource"));
}

TEST_F(TBAccountUtilitiesTest, ATimeTrackingReportsWholeSecondsSinceItsFirstStart) {
    using UI::TBAccountTimeTracker;
    // Starts at a value no tracking reports, so a call that left it untouched would be noticed.
    int duration = -1;
    TBAccountTimeTracker::StartTimeTracking("Flow");
    RunFor(30.0f);
    // The second start is logged but does not move the beginning: 30 s and 45.5 s make 75.5,
    // reported as 75. Counted from here it would be 45.
    TBAccountTimeTracker::StartTimeTracking("Flow");
    EXPECT_TRUE(log().Contains("Start time tracking for Flow is already started and do time tracking"));
    RunFor(45.5f);
    TBAccountTimeTracker::GetCurrentTimeTracking("Flow", duration);
    EXPECT_EQ(duration, 75);
    TBAccountTimeTracker::StopTimeTracking("Flow", duration);
    EXPECT_EQ(duration, 75) << "a flow of 75 s is 75, not its seconds past the minute";
    EXPECT_TRUE(log().Contains("Stop time tracking for Flow duration: 75"));
    // The first stop removed the tracking, so this one logs that and sets the duration to 0
    // instead of leaving the old 75.
    TBAccountTimeTracker::StopTimeTracking("Flow", duration);
    EXPECT_EQ(duration, 0);
    EXPECT_TRUE(log().Contains("There is no time tracking for Flow being track"));
}

}  // namespace
}  // namespace TB::Account::Utilities
