/*
 * Checks that the tier name of remote content follows the tier set at run time on the test mode's
 * shared instance, with nothing reloaded between changes.
 */
#include "TBFramework/remotecontent/StaticVariables.h"

#include <gtest/gtest.h>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/testing/EngineTest.h"

namespace TB::Common::RemoteContent {
namespace {

using StaticVariablesTest = engine::testing::EngineTest;

TEST_F(StaticVariablesTest, TheContentTierFollowsTheStoredTestModeTier) {
    struct Case {
        int tier;
        const char* name;
    };
    // Tier 3 falls back to "production", the name tier 0 has.
    for (const Case& c : {Case{0, "production"}, Case{1, "preview"}, Case{2, "staging"}, Case{3, "production"}}) {
        Base::TBBaseTestMode::Instance()->SetTierType(static_cast<Base::TBBaseTestModeTierType>(c.tier));
        EXPECT_EQ(StaticVariables::RemoteContentTier(), c.name) << c.tier;
    }
}

}  // namespace
}  // namespace TB::Common::RemoteContent
