/*
 * Checks first how property values are written as JSON, then how events are put together from
 * them. In the second part the settings replace the transport with a list and the clock with a
 * plain number, so each tracked event can be read back as text and time moves only when a test
 * says so.
 */
#include "sdk/mixpanel/Mixpanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using sdk::mixpanel::Mixpanel;
using sdk::mixpanel::Value;

namespace {

TEST(MixpanelValueTest, EveryKindIsWrittenAsTheSdkSendsIt) {
    // A value with no kind is written as an empty string, not as null. Dates are milliseconds
    // since 1970 and lose their fraction, so 999 ms do not round up into 2026. Colours are red,
    // green, blue, alpha, and 0.5 becomes 80 in hex, 127.5 rounded up to 128.
    const struct {
        Value value;
        const char* json;
    } cases[] = {
        {Value(), R"("")"},
        {Value::Text("a \"b\"\n"), R"("a \"b\"\n")"},
        {Value::Number(3), "3"},
        {Value::Number(2.5), "2.5"},
        {Value::Boolean(false), "false"},
        {Value::FromDate({0}), R"("1970-01-01T00:00:00")"},
        {Value::FromDate({1'767'225'599'999}), R"("2025-12-31T23:59:59")"},
        {Value::FromColour({1.0f, 0.5f, 0.0f, 1.0f}), R"("#FF8000FF")"},
        {Value::FromList({Value::Number(1), Value::FromList({Value::Text("x")})}), R"([1,["x"]])"},
        {Value::FromObject({{"k", Value::Boolean(true)}}), R"({"k":true})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToJson(), c.json);
}

class MixpanelSdkTest : public ::testing::Test {
protected:
    // Both functions hold on to the fixture: the clock reads `now` afresh at each call, so
    // assigning to it is enough to move time.
    void SetUp() override {
        sdk::mixpanel::Settings settings;
        settings.runtimeToken = "token";
        settings.clock = [this] { return now; };
        settings.transport = [this](const std::string& name, const std::string& json) { sent.emplace_back(name, json); };
        mixpanel.Init(std::move(settings));
    }

    Mixpanel mixpanel;
    double now = 10.0;
    std::vector<std::pair<std::string, std::string>> sent;
};

TEST_F(MixpanelSdkTest, SuperPropertiesGoWithEveryEventAndTheEventsOwnWin) {
    mixpanel.Register("LoggedIn", Value::Boolean(false));
    mixpanel.RegisterOnce("LoggedIn", Value::Boolean(true));  // already there: kept as it was
    mixpanel.RegisterOnce("HasTestMode", Value::Boolean(true));
    // The event's own "LoggedIn" replaces the registered value but keeps its place, first in the
    // JSON; properties new to the event follow the registered ones.
    mixpanel.Track("Hub", Value::FromObject({{"LoggedIn", Value::Text("own")}, {"From", Value::Text("Tap")}}));
    mixpanel.Unregister("HasTestMode");
    mixpanel.Track("Plain");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].second, R"({"LoggedIn":"own","HasTestMode":true,"From":"Tap"})");
    // The event's own value was for that event alone: the registered false is back in the next
    // one.
    EXPECT_EQ(sent[1].second, R"({"LoggedIn":false})");
    EXPECT_EQ(mixpanel.DistinctId().size(), 32u);
}

TEST_F(MixpanelSdkTest, ATimedEventCarriesItsDurationOnceAndAClearedOneNone) {
    mixpanel.StartTimedEvent("Lesson");
    mixpanel.StartTimedEvent("Video");
    // Both timers started at 10, so an event tracked now has lasted 2.5 s.
    now = 12.5;
    mixpanel.ClearTimedEvent("Video");
    mixpanel.Track("Lesson");
    // The first `Track` used up the timer, so the same event has no duration the second time.
    mixpanel.Track("Lesson");
    mixpanel.Track("Video");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].second, R"({"$duration":2.5})");
    EXPECT_EQ(sent[1].second, "{}");
    EXPECT_EQ(sent[2].second, "{}");
}

TEST_F(MixpanelSdkTest, NothingIsTrackedAfterOptingOut) {
    mixpanel.OptOutTracking();
    mixpanel.StartTimedEvent("Lesson");
    mixpanel.Track("Lesson");
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(mixpanel.IsTracking());
}

}  // namespace
