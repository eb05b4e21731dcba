/*
 * Logs in through the loopback server as an account with two kids, sends two profile events and
 * reads what reached the simulated analytics SDK. The account's id and the number of kids must be
 * there; the kids' names, birthday and gender must not.
 */
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"

#include <gtest/gtest.h>

#include "TBFramework/TBAnalytics/AnalyticsTestData.h"

#include <string>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"

namespace TB::Account::Analytics {
namespace {

class TBAccountAnalyticEventsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<testing::AccountTestServer>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Destroyed after the base tear-down, because the core data source still points into it
        // until then.
        server.reset();
    }
    std::unique_ptr<testing::AccountTestServer> server;
};

TEST_F(TBAccountAnalyticEventsTest, ALoggedInAccountIsNamedByItsIdAndItsKidsOnlyCounted) {
    // Set up before the login, so the SDK is ready when the sign-in supplies the account's id.
    TB::Analytics::TBAnalytics::Instance().SensorsData().Initialize(TB::Analytics::testing::SensorsConfigured());
    auto* manager = TBAccount::CreateInstance().UserAccountManager();
    manager->Initialize();
    server->Answer("/cn/account/login",
                   {R"({"code":0,"data":{"id":"u-1","phoneNumber":"138","kidProfileDatas":[)"
                    R"({"id":5,"name":"Ann","birthday":"2019-04-01","gender":"F"},{"id":6,"name":"Bo"}]}})",
                    "tok"});
    bool done = false;
    manager->LoginMobileNumber("138", "1", [&](int) { done = true; });
    // Stops the test on a timeout, since the events below describe the logged-in account.
    ASSERT_TRUE(StepUntilRealTime([&] { return done; }, 5.0, 0.001f));

    TBAccountAnalyticEvents::SendAccountProfileKidsInfoEvent();
    TBAccountAnalyticEvents::SendAddNewKidInfoCompletedEvent();
    const auto sensors = sdk::sensorsdata::SimulatedSensorsData::Current();
    EXPECT_EQ(sensors->LoginId(), "u-1");
    ASSERT_FALSE(sensors->SuperProperties().empty());
    EXPECT_EQ(sensors->SuperProperties().back(), R"({"Account_UserId":"u-1"})");
    // Events and user properties are joined into one text, so one search for each word covers
    // both.
    std::string sent;
    for (const auto& event : sensors->TrackedEvents()) sent += event.eventName + " " + event.propertiesJson + "\n";
    for (const auto& text : sensors->UserProperties()) sent += text + "\n";
    EXPECT_NE(sent.find(R"("Account_Profile_KidsNumber":2)"), std::string::npos) << sent;
    // Field names are searched for as well as values, so a field sent with a blank value would be
    // found too.
    for (const char* personal : {"Ann", "Bo", "2019", "KidsName", "KidsBirthday", "KidsGender"})
        EXPECT_EQ(sent.find(personal), std::string::npos) << personal << " in\n" << sent;
}

}  // namespace
}  // namespace TB::Account::Analytics
