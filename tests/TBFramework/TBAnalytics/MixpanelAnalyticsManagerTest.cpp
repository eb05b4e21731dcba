/*
 * Checks how analytics values are turned into the Mixpanel SDK's types, and how the manager
 * behaves in test mode and in the editor. The manager tests initialize a fresh manager from a
 * small record and then look at the SDK object inside it. Test mode, the platform and the
 * collector are shared by the whole process, so they are set or measured before the manager is
 * used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"
#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseModuleInformationData.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Analytics;
using sdk::mixpanel::Value;

namespace {

TEST(MixpanelValueConversionTest, ValuesBecomeTheSdksTypes) {
    using M = MixpanelAnalyticsManager;
    // The long integer is 2^53 + 1, the first whole number a double cannot hold; as a JSON number
    // it could come back as ...992. A missing value becomes empty text, not null, and nested
    // collections stay nested.
    const struct {
        TBAnalyticsValue value;
        const char* json;
    } cases[] = {
        {7, "7"},
        {int64_t{9'007'199'254'740'993}, R"("9007199254740993")"},  // a 64-bit integer goes as text
        {2.5, "2.5"},
        {true, "true"},
        {"text", R"("text")"},
        {TBAnalyticsValue::MakeNone(), R"("")"},
        {TBAnalyticsValue::Collection{1, TBAnalyticsValue::Collection{"a", false}}, R"([1,["a",false]])"},
    };
    for (const auto& c : cases) EXPECT_EQ(M::ConvertObjectToValue(c.value).ToJson(), c.json) << c.json;
    EXPECT_EQ(M::ConvertDictionaryToValue({{"A", 1}, {"B", "x"}}).ToJson(), R"({"A":1,"B":"x"})");
    // The plain text form differs from the JSON: braces around the items and no quotes around
    // text.
    EXPECT_EQ(M::GetPropertyObjectAsString(TBAnalyticsValue::Collection{1, "b"}), "{1, b}");
    EXPECT_EQ(M::GetPropertyObjectAsString(TBAnalyticsValue::MakeNone()), "");
}

class MixpanelAnalyticsManagerTest : public engine::testing::EngineTest {
protected:
    TB::Base::AnalyticsInformationData Record() {
        TB::Base::AnalyticsInformationData record;
        record.mixpanelEnable = true;
        record.mixpanelToken = "project-token";
        return record;
    }
};

TEST_F(MixpanelAnalyticsManagerTest, TestModeSetsTheFlushIntervalAndHasTestModeSaysWhetherItIsPermitted) {
    auto* testMode = TB::Base::TBBaseTestMode::Instance();
    // Permitted and enabled are separate switches. Permission is given before Initialize because
    // HasTestMode is expected among the super properties right after it.
    testMode->SetPermitted(true);
    testMode->SetEnabled(false);
    MixpanelAnalyticsManager manager;
    manager.Initialize(Record());
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.FlushIntervalSeconds(), 60);
    // An assertion that ends the test, since the next lines read the first element.
    ASSERT_FALSE(manager.Sdk().SuperProperties().empty());
    EXPECT_EQ(manager.Sdk().SuperProperties()[0].first, "HasTestMode");
    EXPECT_EQ(manager.Sdk().SuperProperties()[0].second, Value::Boolean(true)) << "permitted, though switched off";
    // The manager is not initialized again: the interval drops from 60 s to 30 s, and returns,
    // with the switch alone.
    testMode->SetEnabled(true);
    EXPECT_EQ(manager.FlushIntervalSeconds(), 30);
    EXPECT_TRUE(manager.Sdk().IsDebug());
    testMode->SetEnabled(false);
    EXPECT_EQ(manager.FlushIntervalSeconds(), 60);
}

TEST_F(MixpanelAnalyticsManagerTest, InTheEditorEventsAreOnlyLogged) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    // The collector is shared with other tests and may already hold events, so the count is
    // compared with its earlier value, not with zero.
    const auto before = TBAnalyticsCollector::Instance().PendingCount();
    MixpanelAnalyticsManager manager;
    manager.Initialize(Record());
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(manager.IsActualTrackEnabled());
    manager.LogEvent("Hub", {{"From", "Tap"}});
    manager.RegisterSuperProperty("LoggedIn", true);
    EXPECT_EQ(TBAnalyticsCollector::Instance().PendingCount(), before) << "nothing tracked";
    EXPECT_EQ(manager.Sdk().SuperProperties().size(), 1u) << "super properties still reach the SDK";
    // The platform is a process-wide setting and would otherwise stay on the editor for the tests
    // that follow.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
