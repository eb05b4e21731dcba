/*
 * Checks how the testers' access point masks a link, first with a table of inputs to the static
 * function, then by triggering the access point and reading its log line.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerTestAccessPoint.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::Base::Utilities::DeepLinker::TBDeepLinker;
using TB::Base::Utilities::DeepLinker::TBDeepLinkerTestAccessPoint;

class TBDeepLinkerTestAccessPointTest : public engine::testing::EngineTest {};

// The testers' access point logs the stored link without its query values or fragment: a link
// may carry a token or a child's data.
TEST_F(TBDeepLinkerTestAccessPointTest, TheLinkIsLoggedWithItsValuesMasked) {
    // Parameter names stay and whatever follows "=" becomes ***, even when it is empty; a bare
    // flag has no value to mask. In "?flag&&name=" the empty part between the ampersands also
    // disappears, which gives "?flag&name=***".
    const struct {
        const char* link;
        const char* logged;
    } cases[] = {
        {"quillora://TestAccessPoint", "quillora://TestAccessPoint"},
        {"quillora://TestAccessPoint?token=abc123&lesson=3", "quillora://TestAccessPoint?token=***&lesson=***"},
        {"quillora://TestAccessPoint?flag&&name=", "quillora://TestAccessPoint?flag&name=***"},
        {"https://example.com/p#secret", "https://example.com/p#***"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TBDeepLinkerTestAccessPoint::MaskedLink(c.link), c.logged) << c.link;

    TBDeepLinkerTestAccessPoint point;
    EXPECT_TRUE(point.IsTestAccessPoint());
    EXPECT_EQ(point.AccessPoint(), "TestAccessPoint");
    // The access point takes its link from PlayerPrefs, so the key must be set before the trigger.
    engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointURLKey, "quillora://TestAccessPoint?push=hello%20child");
    point.OnAccessPointTriggered();
    EXPECT_TRUE(log().Contains("OnAccessPointTriggered: TestAccessPoint quillora://TestAccessPoint?push=***"));
    EXPECT_FALSE(log().Contains("hello"));
}

}  // namespace
