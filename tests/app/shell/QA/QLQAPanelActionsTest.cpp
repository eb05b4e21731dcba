/*
 * Checks that the QA clear action refuses to run while test mode is not permitted, and that once
 * it does run, the two analytics opt-out flags are still there after a restart.
 */
#include "app/shell/QA/QLQAPanelActions.h"

#include <gtest/gtest.h>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::QA {
namespace {

using engine::PlayerPrefs;

class QLQAPanelActionsTest : public engine::testing::EngineTest {};

// A tester's clean slate keeps a family's analytics opt-out, on disk too; outside test mode
// nothing is cleared.
TEST_F(QLQAPanelActionsTest, ClearingThePreferencesKeepsTheAnalyticsOptOut) {
    PlayerPrefs::SetInt("TBAnalytics_SensorsData_OptedOut", 1);
    PlayerPrefs::SetInt("TBAnalytics_Mixpanel_OptedOut", 1);
    PlayerPrefs::SetString("QL_SomeProgress", "7");
    PlayerPrefs::Save();

    Base::TBBaseTestMode::Instance()->SetPermitted(false);
    EXPECT_FALSE(QLQAPanelActions::ClearAllPreferences());
    EXPECT_TRUE(PlayerPrefs::HasKey("QL_SomeProgress"));

    Base::TBBaseTestMode::Instance()->SetPermitted(true);
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    EXPECT_TRUE(QLQAPanelActions::ClearAllPreferences());
    // The reads after the restart see what was saved, not just what memory held when the call
    // returned.
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("QL_SomeProgress"));
    // The value is compared, not mere presence, so a flag put back with another value fails too.
    EXPECT_EQ(PlayerPrefs::GetInt("TBAnalytics_SensorsData_OptedOut"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TBAnalytics_Mixpanel_OptedOut"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("TBAnalytics_AppsFlyer_OptedOut")) << "nothing is invented";
}

}  // namespace
}  // namespace TB::QL::QA
