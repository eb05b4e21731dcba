#include <gmock/gmock.h>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/testing/EngineTest.h"

namespace TB::Referral2 {
namespace {

using ::testing::ElementsAre;

class TBReferral2Test : public engine::testing::EngineTest {};

// Where no web view can be made, the page goes to the outside browser with the extra parameters
// in its query; without an address nothing opens.
TEST_F(TBReferral2Test, ThePageGoesToTheBrowserWithItsParametersWhereThereIsNoWebView) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::SystemInfo::SetOperatingSystem("iOS 9.3.5");
    EXPECT_EQ(TBReferral2::OpenReferralPage("UIReferralButton", {{"h5_from", "x"}}), -1);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    EXPECT_TRUE(log().Contains("No usable referral page address"));

    WriteResource("Hub/QLReferralSettings.json", R"({"defaultReferralUrl":"https://example.com/referral"})");
    EXPECT_EQ(TBReferral2::OpenReferralPage("UIReferralButton", {{"h5_from", "referral_hub_tap_button"}, {"ReferralPopup", "B"}}), -1);
    EXPECT_THAT(engine::Application::OpenedURLs(),
                ElementsAre("https://example.com/referral?h5_from=referral_hub_tap_button&ReferralPopup=B"));
    EXPECT_EQ(Base::WebView::TBBaseWebView::Overlay(), nullptr);
}

}  // namespace
}  // namespace TB::Referral2
