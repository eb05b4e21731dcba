/*
 * Runs the Huawei account module against a simulated kit and checks what reaches its callers. A
 * request goes from the bridge proxy through the module to the kit; the answer returns through a
 * listener object named TBHuawei, whose method names are passed on as JSON, and ends in one of the
 * bridge's three events. The bridge gives no answer until the module has been started through
 * TBHuaweiProxy. The kit counts its calls, which lets the tests tell an answer of the kit from one
 * given without it and notice a repeated start.
 */
#include "TBFramework/TBHuawei/TBHuawei.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/huawei/SimulatedHuaweiAccount.h"

namespace {

using TB::Base::EventAggregator::OnAllModulesInitializedEvent;
using TB::Base::EventAggregator::OnModuleInitializedEvent;
using TB::Base::EventAggregator::OnModuleLaunchedEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::Huawei::TBBaseHuaweiProxy;
using TB::Huawei::TBHuawei;
using TB::Huawei::TBHuaweiProxy;
using ::testing::ElementsAre;

// Holds a bridge whose three events are written to answers as short strings such as "init ok", so
// one list shows both the content and the order of what a caller hears.
class TBHuaweiTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bundle identifier has to be in place before a module starts; the tracking test
        // expects the kit to be asked with exactly this value.
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"bundleIdentifier":"com.tobrik.hw"}})");
        proxy.Initialize();
        // The handlers are attached before a test starts the module, so the init answer is caught
        // as well.
        proxy.OnInitialized().Add([this](bool ok) { answers.push_back(std::string("init ") + (ok ? "ok" : "failed")); });
        proxy.OnAccountSignIn().Add([this](std::string text, bool ok) { answers.push_back("in " + text + (ok ? " ok" : " failed")); });
        proxy.OnAccountSignOut().Add([this](std::string text, bool ok) { answers.push_back("out " + text + (ok ? " ok" : " failed")); });
    }
    // Looked up on each call instead of being kept, because some tests call Restart(), after which
    // the kit's counters begin at zero again.
    static sdk::huawei::SimulatedHuaweiAccount& Kit() { return *sdk::huawei::SimulatedHuaweiAccount::Current(); }

    TBBaseHuaweiProxy proxy;
    std::vector<std::string> answers;
};

TEST_F(TBHuaweiTest, TheConfigurationNamesTheListenerAndItsCallbacksInOrder) {
    // ordered_json keeps the keys in the order of the text; plain json would sort them and hide a
    // wrong order.
    const auto config = nlohmann::ordered_json::parse(TBHuawei::GetConfig());
    std::vector<std::string> entries;
    for (const auto& [key, value] : config.items()) entries.push_back(key + "=" + value.get<std::string>());
    EXPECT_THAT(entries, ElementsAre("ReceiverObjectName=TBHuawei", "LogMethodName=HWLog",
                                     "InitializeSuccessCallbackKey=HWSDKOnInitializeSuccess",
                                     "InitializeFailedCallbackKey=HWSDKOnInitializeFailed", "GenericErrorCallbackKey=HWGenericError",
                                     "SignInSuccessCallbackKey=HWSignInSuccess", "SignInFailedCallbackKey=HWSignInFailed",
                                     "SignOutSuccessCallbackKey=HWSignOutSuccess", "SignOutFailedCallbackKey=HWSignOutFailed"));
}

// On a device (the Android stand-in of the native class) and on the desktop the kit answers
// through the listener; in the editor everything succeeds at once without it.
TEST_F(TBHuaweiTest, TheKitAnswersThroughTheListenerAndTheEditorAnswersAtOnce) {
    const struct {
        engine::RuntimePlatform platform;
        int kitStarts;
    } cases[] = {{engine::RuntimePlatform::Android, 1}, {engine::RuntimePlatform::LinuxPlayer, 1}, {engine::RuntimePlatform::LinuxEditor, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToString(c.platform));
        // Each platform begins with a fresh state, so the kit's counts below belong to this case
        // alone.
        Restart();
        engine::Application::SetPlatform(c.platform);
        TBBaseHuaweiProxy bridge;
        bridge.Initialize();
        std::vector<std::string> seen;
        bridge.OnInitialized().Add([&](bool ok) { seen.push_back(ok ? "init ok" : "init failed"); });
        bridge.OnAccountSignIn().Add([&](std::string text, bool ok) { seen.push_back("in [" + text + "]" + (ok ? " ok" : " failed")); });
        bridge.OnAccountSignOut().Add([&](std::string text, bool ok) { seen.push_back("out [" + text + "]" + (ok ? " ok" : " failed")); });
        bridge.AccountSignIn();
        EXPECT_TRUE(seen.empty()) << "nothing before the module has started";

        // The proxy is a temporary, so the listener object has to outlive it; the next line looks
        // for it after the proxy is gone.
        TBHuaweiProxy().Initialize();
        EXPECT_NE(engine::GameObject::Find("TBHuawei"), nullptr);
        // A cancelled sign-in tells the two paths apart: the kit answers with the text 6001 and a
        // failure, while the editor does not ask the kit and reports success with an empty text.
        Kit().Script().SetOutcome(sdk::signin::SignInOutcome::Canceled);
        bridge.AccountSignIn();
        bridge.AccountSignOut();
        // Revoking is answered through the sign-out event, which is why two "out" entries are
        // expected after a single sign-out.
        bridge.RevokeAccountAccess();
        EXPECT_EQ(Kit().InitializeCount(), c.kitStarts);
        if (c.kitStarts) {
            EXPECT_THAT(seen, ElementsAre("init ok", "in [6001] failed", "out [] ok", "out [] ok"));
            // The bridge reports both calls alike, but the kit must receive them as one sign-out
            // and one revocation.
            EXPECT_EQ(Kit().SignOutCount(), 1);
            EXPECT_EQ(Kit().RevokeCount(), 1);
        } else {
            EXPECT_THAT(seen, ElementsAre("init ok", "in [] ok", "out [] ok", "out [] ok"));
            EXPECT_EQ(Kit().Script().SignInRequests(), 0);
        }
    }
}

TEST_F(TBHuaweiTest, AGivenUpSignInStillRaisesItsLateAnswerAndTheCredentialIsNotLogged) {
    TBHuaweiProxy().Initialize();
    // The kit keeps its answer back until ReleaseHeldAnswer(), which leaves room to cancel in
    // between. Cancelling raises nothing itself: the list holds only the init answer and the late
    // success.
    Kit().Script().SetHoldAnswers(true);
    Kit().Script().SetResultText(R"({"authorizationCode":"SECRET-9"})");
    proxy.AccountSignIn();
    proxy.AccountCancelSignIn();
    ASSERT_TRUE(Kit().Script().ReleaseHeldAnswer());
    EXPECT_THAT(answers, ElementsAre("init ok", R"(in {"authorizationCode":"SECRET-9"} ok)"));
    // The caller gets the credential in full, yet no log line may carry it.
    EXPECT_FALSE(log().Contains("SECRET-9"));

    // A second start does nothing; the failed kit of a fresh process is final.
    TBHuaweiProxy().Initialize();
    EXPECT_EQ(Kit().InitializeCount(), 1);
}

TEST_F(TBHuaweiTest, LaunchPublishesOnlyOnceTheModuleStartedWhichReportsAfterItsTexts) {
    std::vector<std::string> initialized, launched;
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe([&](const std::string& key) { initialized.push_back(key); });
    TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Subscribe([&](const std::string& key) { launched.push_back(key); });
    TBHuaweiProxy module;
    // Launching too early is dropped, not queued: at the end launched holds a single entry, from
    // the second call.
    module.Launch();
    EXPECT_TRUE(launched.empty());
    module.Initialize();
    // The module reports itself only after its texts, so frames are run until the event arrives
    // instead of expecting it straight after Initialize().
    RunUntil([&] { return !initialized.empty(); });
    EXPECT_THAT(initialized, ElementsAre("TBHuawei"));
    module.Launch();
    EXPECT_THAT(launched, ElementsAre("TBHuawei"));
}

// The tracking data is read once both the kit and every module have started, in either order.
TEST_F(TBHuaweiTest, ChannelTrackingIsReadWhenTheSecondOfItsTwoConditionsArrives) {
    const struct {
        const char* name;
        bool modulesFirst;
        const char* data;
        // Text that must appear in the log. The first case also carries a callback field, which
        // the logged line leaves out.
        const char* logged;
    } cases[] = {
        {"modules first", true, R"({"channel":"c1","callback":"x","taskid":"t1","subTaskId":"s1","RTAID":"r1"})",
         "channelId = c1 | taskId = t1 | subTaskId = s1 | RTAID = r1"},
        {"kit first", false, R"({"channel":"c2","taskid":"t2","subTaskId":"s2","RTAID":"r2"})",
         "channelId = c2 | taskId = t2 | subTaskId = s2 | RTAID = r2"},
        {"nothing", true, "  ", "No channel Track Id data detected!"},
        {"not JSON", true, "{channel", "Parse trackId data failed for: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Kit().SetTrackIdData(c.data);
        auto publishModules = [] { TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Publish(); };
        if (c.modulesFirst) {
            Kit().SetStartsUp(false);  // the kit answers later, after the modules
            TBHuaweiProxy().Initialize();
            publishModules();
            EXPECT_EQ(Kit().TrackIdRequests(), 0) << "the kit has not started";
            // Plays the native side's part: the message name is the one the configuration gives as
            // InitializeSuccessCallbackKey, so the late start arrives the way a real answer would.
            TBHuawei::Instance().Listener()->gameObject()->SendMessage("HWSDKOnInitializeSuccess", "late");
        } else {
            // Here the kit starts within Initialize(), which makes the modules' event the second
            // condition.
            TBHuaweiProxy().Initialize();
            EXPECT_EQ(Kit().TrackIdRequests(), 0);
            publishModules();
        }
        // Blank and broken data also cost exactly one request, since the text can only be judged
        // after the kit has been asked.
        EXPECT_EQ(Kit().TrackIdRequests(), 1);
        EXPECT_EQ(Kit().LastTrackIdBundle(), "com.tobrik.hw");
        EXPECT_TRUE(log().Contains(c.logged));
    }
}

}  // namespace
