/*
 * Runs the Xiaomi module against a simulated account kit and checks its configuration, sign-in and
 * contact entry. The fixture turns delegates and bus events into short strings, so a test can
 * compare whole sequences of answers, entries and service events. Runtime data is written first,
 * then the proxy is initialised, and the module itself starts only when a test calls Start. The
 * contact overlay is reached through the tap callback that the module publishes with its entry,
 * just as the surrounding center would do it.
 */
#include "TBFramework/TBXiaomi/TBXiaomi.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"
#include "TBFramework/TBXiaomi/TBXiaomiContactUsService.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "sdk/xiaomi/SimulatedXiaomiAccount.h"
#include "sdk/xiaomi/XiaomiNative.h"

namespace {

using namespace TB::Base::EventAggregator;
using TB::Xiaomi::TBBaseXiaomiProxy;
using TB::Xiaomi::TBXiaomi;
using TB::Xiaomi::TBXiaomiConfigManager;
using TB::Xiaomi::TBXiaomiContactUsService;
using ::testing::ElementsAre;

class TBXiaomiTest : public TB::Base::testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Must exist before the proxy is initialised and the configuration is read; the app id and
        // key checked later come from here.
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]},)"
                      R"("xiaomiInformationData":{"appID":"xm-app-7","appKey":"XM-SECRET-KEY"}})");
        proxy.Initialize();
        proxy.OnSDKInitialized().Add([this](bool ok, std::string) { answers.push_back(ok ? "init ok" : "init failed"); });
        // Puts the text in brackets so that an empty one stays visible: a success without text
        // reads "in [] ok".
        proxy.OnAccountSignIn().Add([this](std::string text, bool ok) { answers.push_back("in [" + text + "]" + (ok ? " ok" : " failed")); });
        Bus<OnSecondaryServiceInitialized>().Subscribe(
            [this](const std::string& name, int order, engine::Ref<engine::GameObject>, std::function<void()> tap) {
                entries.push_back(name + " " + std::to_string(order));
                // Kept so that a test can open the contact overlay as a tap on the entry would; it
                // stays empty until the module hands its entry over.
                tapEntry = std::move(tap);
            });
        Bus<OnServiceOpened>().Subscribe([this](const std::string& name) { services.push_back("opened " + name); });
        Bus<OnServiceClosed>().Subscribe([this](const std::string& name) { services.push_back("closed " + name); });
    }
    // The module, started, with its texts loaded.
    void Start() {
        module.Initialize();
        // The contact service does not exist directly after Initialize; tests that use it have to
        // wait for it here.
        RunUntil([this] { return module.ContactUsService() != nullptr; });
    }
    static sdk::xiaomi::SimulatedXiaomiAccount& Kit() { return *sdk::xiaomi::SimulatedXiaomiAccount::Current(); }

    // Declared before the module and therefore destroyed after it.
    TBBaseXiaomiProxy proxy;
    TBXiaomi module;
    std::vector<std::string> answers, entries, services;
    std::function<void()> tapEntry;
};

// Test mode is handed to the native side separately, so it has no key in the configuration. The
// app key does belong there, but neither it nor the credential from a sign-in may appear in the
// log.
TEST_F(TBXiaomiTest, TheConfigurationCarriesTheSettingsKeysButNotTheTestModeAndNothingSecretIsLogged) {
    const auto config = nlohmann::ordered_json::parse(TBXiaomiConfigManager::GetXiaomiConfig());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("AppID", "AppKey", "ReceiverObjectName", "LogMethodName", "InitializeSuccessCallbackMethodName",
                                  "InitializeFailedCallbackMethodName", "SignInSuccessCallbackMethodName",
                                  "SignInFailedCallbackMethodName"));
    EXPECT_EQ(config["AppKey"], "XM-SECRET-KEY") << "the key is the build's setting";
    EXPECT_EQ(config["ReceiverObjectName"], "TBXiaomiListener");

    // Permission and switch are both set before Start, because the native side receives the mode
    // during initialisation.
    TB::Base::TBBaseTestMode::Instance()->SetPermitted(true);
    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    // The scripted text plays the credential: listeners receive it in full, which makes its
    // absence from the log meaningful.
    Kit().Script().SetResultText("XM-CREDENTIAL");
    Start();
    EXPECT_TRUE(sdk::xiaomi::XiaomiNative::LastTestMode());
    EXPECT_EQ(Kit().AppId(), "xm-app-7");
    module.SignIn();
    EXPECT_THAT(answers, ElementsAre("init ok", "in [XM-CREDENTIAL] ok"));
    EXPECT_FALSE(log().Contains("XM-SECRET-KEY"));
    EXPECT_FALSE(log().Contains("XM-CREDENTIAL"));
}

// Two independent reasons can keep the module on screen, a running sign-in and an open overlay.
// The test overlaps them and ends the sign-in first, so a single flag cleared by whichever
// finishes first would fail.
TEST_F(TBXiaomiTest, TheModuleIsOnScreenWhileASignInRunsAndWhileTheContactOverlayIsOpen) {
    module.SignIn();
    EXPECT_TRUE(answers.empty()) << "nothing before the module has started";
    Start();
    // Holding the answer keeps the sign-in running for as long as the test needs it.
    Kit().Script().SetHoldAnswers(true);
    Kit().Script().SetOutcome(sdk::signin::SignInOutcome::Canceled);
    module.SignIn();
    EXPECT_TRUE(module.IsModuleOnScreen());

    Bus<OnAllServicesCanEnable>().Publish();
    ASSERT_TRUE(tapEntry);
    tapEntry();
    // Delivers the cancellation and ends the sign-in; from here the overlay alone holds the
    // screen.
    ASSERT_TRUE(Kit().Script().ReleaseHeldAnswer());
    EXPECT_THAT(answers, ElementsAre("init ok", "in [-1002 canceled] failed"));
    EXPECT_TRUE(module.IsModuleOnScreen()) << "the overlay is still open";
    module.ContactUsService()->Overlay()->Close();
    EXPECT_FALSE(module.IsModuleOnScreen());

    // In the editor a sign-in succeeds at once and never holds the screen.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    // The script is still set to hold and cancel, yet the answer comes at once as a success with
    // no text, so the kit takes no part in an editor sign-in.
    module.SignIn();
    EXPECT_EQ(answers.back(), "in [] ok");
    EXPECT_FALSE(module.IsModuleOnScreen());
}

TEST_F(TBXiaomiTest, TheContactEntryIsHandedOverOnceAndItsOverlayLivesUntilTheCenterUnloads) {
    Start();
    Bus<OnAllServicesCanEnable>().Publish();
    // A repeated announcement must not hand over a second entry.
    Bus<OnAllServicesCanEnable>().Publish();
    EXPECT_THAT(entries, ElementsAre("XiaomiContactUs 100"));

    tapEntry();
    auto* overlay = module.ContactUsService()->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    // The overlay is reused, but the tap still counts as an opening, hence two "opened" records
    // against one "closed".
    tapEntry();
    EXPECT_EQ(module.ContactUsService()->Overlay(), overlay) << "the same overlay again";
    PressBack();
    EXPECT_FALSE(overlay->IsShown());
    // With the overlay already hidden this press must record no second close.
    PressBack();
    EXPECT_THAT(services, ElementsAre("opened XiaomiContactUs", "opened XiaomiContactUs", "closed XiaomiContactUs"))
        << "the back key closes only a shown overlay";

    // A non-interactable close button keeps its colour when pressed.
    tapEntry();
    auto* close = overlay->_closeButton.get();
    auto* image = close->button()->GetComponent<engine::ui::Image>();
    const auto before = image->color();
    close->ToggleInteractable(false);
    // One event object serves press and release. While the button is interactable, the press tints
    // the image and the release brings back the colour stored in `before`.
    engine::ui::PointerEventData press;
    close->OnPointerDown(press);
    EXPECT_EQ(image->color(), before);
    close->ToggleInteractable(true);
    close->OnPointerDown(press);
    EXPECT_NE(image->color(), before);
    close->OnPointerUp(press);
    EXPECT_EQ(image->color(), before);
    close->button()->Press();
    EXPECT_FALSE(overlay->IsShown());

    // When the center shuts down, the overlay is destroyed and not merely hidden. The earlier
    // `overlay` pointer must not be used after the Step.
    Bus<OnAllServicesDisabled>().Publish();
    Step();
    EXPECT_EQ(module.ContactUsService()->Overlay(), nullptr);
    Bus<OnAllServicesCanEnable>().Publish();
    // The shutdown also resets the once-only rule, so the next announcement hands over a second
    // entry, and its tap builds a new overlay.
    EXPECT_EQ(entries.size(), 2u) << "a fresh entry after the center came back";
    tapEntry();
    EXPECT_NE(module.ContactUsService()->Overlay(), nullptr);
}

}  // namespace
