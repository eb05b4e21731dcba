/*
 * Calls the referral module the way its page openers, backend data, account module and push
 * notifications would, then judges it by the addresses the engine's application recorded as opened
 * and by the log. Page addresses can come from the settings resource or from a backend section,
 * and the tests give each source its own address so that the result shows which one was used. The
 * tests that check browser output pick the platform and system version first, because those decide
 * whether a page lands there.
 */
#include <gmock/gmock.h>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace TB::Referral2 {
namespace {

using ::testing::ElementsAre;

class TBReferral2Test : public engine::testing::EngineTest {};

// Where no web view can be made, the page goes to the outside browser with the extra parameters
// in its query; without an address nothing opens.
TEST_F(TBReferral2Test, ThePageGoesToTheBrowserWithItsParametersWhereThereIsNoWebView) {
    // This platform with this system version stands for a device that can make no web view, so
    // both calls below take the browser path; the null overlay at the end confirms it.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::SystemInfo::SetOperatingSystem("iOS 9.3.5");
    // No settings resource exists yet and no module has been initialized, so there is no address.
    // The result is -1 here and again when the browser opens the page below, so only the list of
    // opened addresses tells the two outcomes apart.
    EXPECT_EQ(TBReferral2::OpenReferralPage("UIReferralButton", {{"h5_from", "x"}}), -1);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    EXPECT_TRUE(log().Contains("No usable referral page address"));

    // Written after the failed call on purpose: the next call finds the address, so an earlier
    // look-up without a result must not be remembered.
    WriteResource("Hub/QLReferralSettings.json", R"({"defaultReferralUrl":"https://example.com/referral"})");
    EXPECT_EQ(TBReferral2::OpenReferralPage("UIReferralButton", {{"h5_from", "referral_hub_tap_button"}, {"ReferralPopup", "B"}}), -1);
    // The module's two parameters lead and the caller's pairs follow in the order given.
    // ElementsAre also fixes the count at one, so the first call must have opened nothing.
    EXPECT_THAT(engine::Application::OpenedURLs(),
                ElementsAre("https://example.com/referral?isWeChatInstalled=False&accountType=0&h5_from=referral_hub_tap_button&ReferralPopup=B"));
    EXPECT_EQ(Base::WebView::TBBaseWebView::Overlay(), nullptr);
}

// The backend section and the account module's coming online both decide; the later one enables.
TEST_F(TBReferral2Test, ReferralIsEnabledByAnEnablingSectionOnceTheAccountModuleIsOnline) {
    struct Case {
        const char* name;
        std::vector<std::string> sections;
        bool accountOnline;
        bool enabled;
    };
    // The "unreadable" row sends three sections in turn: a flag of the wrong type, an empty text
    // and an array in place of an object. The handler has to take each of them without enabling
    // anything.
    const Case cases[] = {
        {"enabled, account online", {R"({"referralEnabled":true,"defaultReferralUrl":"https://example.com/r"})"}, true, true},
        {"enabled, no account module", {R"({"referralEnabled":true})"}, false, false},
        {"switched off", {R"({"referralEnabled":false})"}, true, false},
        {"unreadable", {R"({"referralEnabled":"yes"})", "", "[1]"}, true, false},
        {"a broken section keeps the earlier one", {R"({"referralEnabled":true,"defaultReferralUrl":"https://example.com/r"})", "{"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        TBReferral2 module;
        module.Initialize();
        int raised = 0;
        // Subscribed before the first section so that a raise from either handler is counted. The
        // last row delivers two sections and still expects one raise.
        module.OnReferralEnabled += [&] { ++raised; };
        for (const auto& section : c.sections) module.HandleOnReferralBackendDataReceived(section);
        if (c.accountOnline) module.HandleOnAccountModuleOnline();
        EXPECT_EQ(module.IsReferralEnabled(), c.enabled);
        EXPECT_EQ(raised, c.enabled ? 1 : 0);
    }
    // The last row ends with the section "{", so this line is due even if only that row's log is
    // still held.
    EXPECT_TRUE(log().Contains("Error parsing Referral backend data: "));
}

// Three values compete here. The settings and backend addresses differ in path, so the opened one
// names its source; accountType=9 in the backend address gives way to the module's 0; and the
// caller's isWeChatInstalled=True gives way to False. Only own=1, which collides with nothing,
// survives from the address, placed after the caller's h5_from.
TEST_F(TBReferral2Test, TheBackendsAddressWinsAndThePageParametersComeFirst) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::SystemInfo::SetOperatingSystem("iOS 9.3.5");
    WriteResource("Hub/QLReferralSettings.json", R"({"defaultReferralUrl":"https://example.com/settings"})");
    TBReferral2 module;
    module.Initialize();
    module.HandleOnReferralBackendDataReceived(R"({"referralEnabled":true,"defaultReferralUrl":"https://example.com/backend?accountType=9&own=1"})");
    // The blank access point is not passed on as it is: the tap event reports
    // AccessPointNotDefined instead.
    TBReferral2::OpenReferralPage(" ", {{"h5_from", "x"}, {"isWeChatInstalled", "True"}});
    EXPECT_THAT(engine::Application::OpenedURLs(),
                ElementsAre("https://example.com/backend?isWeChatInstalled=False&accountType=0&h5_from=x&own=1"))
        << "the page's own values never override the module's";
    EXPECT_TRUE(log().Contains("Referral_Button_Tap"));
    EXPECT_TRUE(log().Contains("AccessPointNotDefined"));
}

// One module takes all the notifications in sequence. The refused ones and the one under another
// key come before the valid one, since the check for an empty rewards address would mean nothing
// after an address had been accepted.
TEST_F(TBReferral2Test, AUserRewardsNotificationWantsALoginAndNeverLogsItsAddress) {
    TBReferral2 module;
    module.Initialize();
    // Blanks alone count as no data, while an empty url and a text that is not JSON end in the
    // same message about an empty url.
    const std::pair<std::string, const char*> refused[] = {
        {"  ", "Push Notification data is empty!"},
        {R"({"url":""})", "has empty url."},
        {"not json", "has empty url."},
    };
    for (const auto& [data, line] : refused) {
        module.HandleOnPushNotificationOpened(TBReferralConsts::ReferralPushNotificationKey, data);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, line)) << data;
    }
    module.HandleOnPushNotificationOpened("Other", R"({"url":"https://example.com/other"})");
    EXPECT_TRUE(module.UserRewardsPageUrl().empty()) << "another key is not the module's";

    // Nobody is signed in in this test, so the address is kept for later and the login screens
    // come first.
    module.HandleOnPushNotificationOpened(TBReferralConsts::ReferralPushNotificationKey, R"({"url":"https://example.com/rewards?c=7"})");
    EXPECT_EQ(module.UserRewardsPageUrl(), "https://example.com/rewards?c=7");
    EXPECT_TRUE(log().Contains("Opening the account screens for a login first."));
    EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "no page without a logged-in user";
    // The search text leaves out scheme and query, so a line with a shortened form of the address
    // would be caught too.
    for (const auto& line : log().Lines()) EXPECT_EQ(line.message.find("example.com/rewards"), std::string::npos) << line.message;
}

// A notification may name any address: only a page on a trusted host (the build's trusted hosts,
// or the host of one of the module's own addresses) gets the account token.
TEST_F(TBReferral2Test, OnlyARewardsPageOnATrustedHostIsTrustedWithTheToken) {
    // The settings address, the default referral address and the monthly sharing address each get
    // a host of their own, so each accepted row proves that its source counts.
    WriteResource("Hub/QLReferralSettings.json", R"({"defaultReferralUrl":"https://settings.example/referral"})");
    TBReferral2 module;
    module.Initialize();
    module.HandleOnReferralBackendDataReceived(
        R"({"referralEnabled":true,"defaultReferralUrl":"https://refer.example/r","monthlySharingUrl":"https://share.example/m"})");
    // The host refer.example.evil.test begins with an accepted host, which a plain prefix
    // comparison would let through. The http row has an accepted host and is refused for its
    // scheme alone.
    const std::pair<const char*, bool> cases[] = {
        {"https://refer.example/rewards?c=7", true},   {"https://share.example/rewards", true},
        {"https://settings.example/rewards", true},    {"https://www.tobrik.com/rewards", true},
        {"https://refer.example.evil.test/rewards", false}, {"https://evil.test/rewards", false},
        {"http://refer.example/rewards", false},
    };
    for (const auto& [url, trusted] : cases) EXPECT_EQ(module.IsTrustedRewardsPage(url), trusted) << url;
}

}  // namespace
}  // namespace TB::Referral2
