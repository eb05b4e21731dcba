/*
 * Checks how the module manager selects, orders, initialises and launches module proxies, and how
 * it decides which module may take the screen. Proxies are registered and records enabled first;
 * building the manager then creates and filters the proxies. Initialisation waits for a suitable
 * scene and for a report from each module on the event bus, and launching follows once these are
 * in. A watchdog logs modules that stay silent and sends an analytics event. Fake proxies write to
 * a journal shared with the fixture, which adds the manager's own events, so one list shows the
 * whole order.
 */
#include "TBFramework/TBBase/Modules/TBBaseModuleProxyManager.h"

#include <gmock/gmock.h>

#include "FakeModules.h"
#include "TBFramework/TBBase/Modules/TBBaseModuleProxyTracker.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using namespace TB::Base::EventAggregator;
using ::testing::ElementsAre;

namespace {

class TBBaseModuleProxyManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fakes::Reset();
        // The scenes are empty; the manager cares about the name of the active one.
        for (const char* name : {"TBStarter", "OBBloader", "Menu"}) engine::SceneManager::Register(name, [](engine::Scene) {});
    }
    void TearDown() override {
        // The manager goes first, while the engine it works with is still running.
        manager.reset();
        EngineTest::TearDown();
    }

    void EnableAll() {
        // The list points to the live records, so this changes the data the manager is built from.
        for (auto* record : data.GetModuleInformationData()) record->enabled = true;
    }
    // Call it after registering proxies and enabling records, because the constructor already
    // settles the list of modules. Handlers are attached before the test can start initialisation,
    // so events raised immediately also reach the journal.
    TBBaseModuleProxyManager& Make() {
        manager = std::make_unique<TBBaseModuleProxyManager>(data);
        manager->OnAllModulesInitialized.Add([this] { journal().push_back("all initialized"); });
        manager->OnAllModulesLaunched.Add([this] { journal().push_back("all launched"); });
        return *manager;
    }
    std::vector<std::string>& journal() { return fakes::World::Get().journal; }
    void EnterScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        // Runs a frame after the load, so that the scene change has been handled when the test
        // goes on.
        Step();
    }

    TBBaseRuntimeCoreData data;
    // Declared after the data it is built from, so it would also be destroyed before it.
    std::unique_ptr<TBBaseModuleProxyManager> manager;
};

TEST_F(TBBaseModuleProxyManagerTest, OrdersModulesWithPriorityKeysFirstAndGameProxiesLast) {
    fakes::RegisterAll();
    EnableAll();
    // TBMyCenter and TBAnalytics lead, and the ten framework keys after them run in descending
    // alphabetical order. TBDiagnostics is a game proxy and comes last, although its key would
    // sort between TBGameSettings and TBCrosspromotion3.
    EXPECT_THAT(Make().ModuleKeys(),
                ElementsAre("TBMyCenter", "TBAnalytics", "TBXiaomi", "TBWeChat", "TBUpdater", "TBReferral2",
                            "TBPushNotifications", "TBPermissions", "TBHuawei", "TBGameSettings", "TBCrosspromotion3",
                            "TBAccount", "TBDiagnostics"));
}

TEST_F(TBBaseModuleProxyManagerTest, DisabledAndDuplicateModulesAreRemovedAndGameProxiesKept) {
    // The number tells two proxies with the same key apart in the journal: this one is dropped,
    // and the one registered as "Second" appears as "TBWeChat#2".
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::WeChat, 1>>("First");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeGameProxy>("Game");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::WeChat, 2>>("Second");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::Account>>("Account");
    // The account record stays disabled, so its proxy is removed. The game proxy has no record to
    // enable and is kept without one.
    data.weChatInformationData.enabled = true;
    EnterScene("TBStarter");
    auto& m = Make();
    EXPECT_THAT(m.ModuleKeys(), ElementsAre("TBWeChat", "TBDiagnostics"));
    m.TryInitializeModules();
    EXPECT_THAT(journal(), ElementsAre("init TBWeChat#2", "init TBDiagnostics", "all initialized"))
        << "of two proxies with one key the later one stays";
    EXPECT_TRUE(log().Contains("Removing module proxy for TBAccount. Module is disabled or its key is duplicated."));
    EXPECT_TRUE(log().Contains("Removing module proxy for TBWeChat. Module is disabled or its key is duplicated."));
    EXPECT_TRUE(log().Contains("Instantiated game proxy TBDiagnostics"));
    EXPECT_TRUE(log().Contains("Module proxy TBWeChat instantiated properly."));
}

TEST_F(TBBaseModuleProxyManagerTest, InitialisesOnlyOnceAConfiguredSceneIsActive) {
    fakes::RegisterAll();
    data.accountInformationData.enabled = true;
    auto& m = Make();
    // The active scene is still the unnamed one, so the request is remembered rather than carried
    // out.
    m.TryInitializeModules();
    EXPECT_TRUE(log().Contains("Won't initialize modules in scene: Untitled. Will wait for scene to change or for Launch modules to be called."));
    EnterScene("Menu");
    EXPECT_EQ(m.State(), ModuleProxyManagerState::PendingModuleInitialization);
    EXPECT_TRUE(log().Contains("Can't modules in scene: Menu"));
    // Entering a suitable scene starts initialisation by itself, with no second call to
    // TryInitializeModules.
    EnterScene("OBBloader");
    EXPECT_EQ(m.State(), ModuleProxyManagerState::ModulesInitialized);
    EXPECT_THAT(journal(), ElementsAre("init TBAccount", "init TBDiagnostics", "all initialized"));
    // Neither another call nor another suitable scene repeats the work, so the journal stays at
    // its three entries.
    m.TryInitializeModules();
    EnterScene("TBStarter");
    EXPECT_EQ(journal().size(), 3u) << "initialisation runs once";
}

TEST_F(TBBaseModuleProxyManagerTest, LaunchBeforeTheStartSceneInitialisesThenLaunches) {
    fakes::RegisterAll();
    data.accountInformationData.enabled = true;
    auto& m = Make();
    // No scene has been entered; an explicit launch overrides the wait for one. Both modules
    // finish initialising before the first is launched.
    m.LaunchEnabledModules();
    EXPECT_TRUE(log().Contains("Will Initialize modules then launch. "));
    EXPECT_THAT(journal(), ElementsAre("init TBAccount", "init TBDiagnostics", "all initialized", "launch TBAccount",
                                       "launch TBDiagnostics", "all launched"));
}

TEST_F(TBBaseModuleProxyManagerTest, WaitsForLateReportsAndLaunchesAfterThem) {
    fakes::RegisterAll();
    data.accountInformationData.enabled = true;
    data.analyticsInformationData.enabled = true;
    // The fake is told to keep quiet, so the test can send the report itself at a chosen moment.
    fakes::World::Get().scripts["TBAccount"].reportInitialized = false;
    EnterScene("TBStarter");
    auto& m = Make();
    m.TryInitializeModules();
    // The launch can't go ahead while TBAccount is missing, but the request is kept.
    m.LaunchEnabledModules();
    EXPECT_EQ(m.State(), ModuleProxyManagerState::ModulesInitializationInProgress);
    EXPECT_TRUE(log().Contains("Waiting for following modules.\n\t-> TBAccount\n"));
    // The last missing report completes initialisation and sets off the pending launch, with no
    // further call from the test.
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish("TBAccount");
    EXPECT_THAT(journal(), ElementsAre("init TBAnalytics", "init TBAccount", "init TBDiagnostics", "all initialized",
                                       "launch TBAnalytics", "launch TBAccount", "launch TBDiagnostics", "all launched"));
}

// With no proxies registered there is no report to wait for, so both completion events must still
// be raised or start-up would hang.
TEST_F(TBBaseModuleProxyManagerTest, WithoutModulesEverythingCompletesAtOnce) {
    EnterScene("TBStarter");
    auto& m = Make();
    m.TryInitializeModules();
    m.LaunchEnabledModules();
    EXPECT_THAT(journal(), ElementsAre("all initialized", "all launched"));
    EXPECT_TRUE(log().Contains("Could not find any enabled modules to initialize. Skipping the step. "));
    EXPECT_TRUE(log().Contains("No modules to track."));
}

TEST_F(TBBaseModuleProxyManagerTest, WatchdogReportsMissingModulesAfterFiveSecondsOfGameTime) {
    fakes::RegisterAll();
    data.accountInformationData.enabled = true;
    fakes::World::Get().scripts["TBAccount"].reportInitialized = false;
    EnterScene("TBStarter");
    auto& m = Make();
    m.TryInitializeModules();
    // The two modules are TBAccount and the game proxy TBDiagnostics, which needs no enabled
    // record.
    EXPECT_TRUE(log().Contains("Will start tracking modules initialization for 2 modules over 5 seconds."));

    engine::Time::SetTimeScale(0.0f);
    // Ten seconds is twice the limit, so a watchdog that ignored the time scale would have
    // reported by now.
    RunFor(10.0f, 10.0f);
    EXPECT_FALSE(log().Contains("failed to initialize")) << "paused game time holds the watchdog";
    engine::Time::SetTimeScale(1.0f);
    RunFor(5.0f, 10.0f);
    // TBDiagnostics has reported, so one of the two tracked modules is left to name.
    EXPECT_TRUE(log().Contains("1 failed to initialize within 5 seconds:\nTBAccount\n"));
    EXPECT_EQ(m.State(), ModuleProxyManagerState::ModulesInitializationInProgress) << "start-up keeps waiting";
    // The tracker ends after its report, while the manager goes on waiting for the late module.
    EXPECT_EQ(TBBaseModuleProxyTracker::Current(), nullptr);
}

// A game proxy that never reports.
class SilentGameProxy : public TBBaseGameProxy {
public:
    std::string ModuleKey() const override { return "TBDiagnostics"; }
    // Publishes no OnModuleInitializedEvent, so the manager goes on waiting for this module.
    void Initialize() override {}
};

TEST_F(TBBaseModuleProxyManagerTest, WatchdogNamesTheKindOfModuleMissingToAnalytics) {
    struct Case {
        bool frameworkSilent;
        bool gameSilent;
        const char* proxyType;
    };
    // TBAccount stands for the framework modules and TBDiagnostics for the game ones. Silencing
    // one, the other or both gives the three values of ProxyType.
    for (const Case& c : {Case{true, false, "Framework"}, Case{false, true, "Game"}, Case{true, true, "FrameworkAndGame"}}) {
        // SetUp runs once per test, so each case rebuilds its own surroundings. The old manager is
        // destroyed before the restart, not when Make replaces it.
        manager.reset();
        Restart();
        fakes::Reset();
        engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
        TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeProxy<fakes::Account>>("TBAccountProxy");
        if (c.gameSilent) {
            TBBaseReflectionHelper::Register<ITBBaseModuleProxy, SilentGameProxy>("TBDiagnosticsProxy");
        } else {
            TBBaseReflectionHelper::Register<ITBBaseModuleProxy, fakes::FakeGameProxy>("TBDiagnosticsProxy");
        }
        data.accountInformationData.enabled = true;
        fakes::World::Get().scripts["TBAccount"].reportInitialized = !c.frameworkSilent;
        // Analytics has to be running before the watchdog fires, or there would be nothing to
        // record its event.
        TB::Analytics::TBAnalytics::Instance().EngineAnalytics().Initialize();
        EnterScene("TBStarter");
        Make().TryInitializeModules();
        // Half a second beyond the limit of five, so the watchdog has run out.
        RunFor(5.5f, 10.0f);
        const auto& sent = engine::RecordingAnalytics::Current()->SentEvents();
        // One event is sent per failure report, even when both kinds are missing. It stops the
        // test on a mismatch, since the checks below read the first entry.
        ASSERT_EQ(sent.size(), 1u) << c.proxyType;
        EXPECT_EQ(sent[0].name, "TBBase_ModuleProxyInitializationFailed");
        ASSERT_EQ(sent[0].parameters.size(), 1u);
        EXPECT_EQ(sent[0].parameters[0].first, "ProxyType");
        EXPECT_EQ(std::get<std::string>(sent[0].parameters[0].second), c.proxyType);
    }
}

TEST_F(TBBaseModuleProxyManagerTest, ScreenArbitration) {
    fakes::RegisterAll();
    data.myCenterInformationData.enabled = true;
    data.gameSettingsInformationData.enabled = true;
    // The modules are not initialised here, so requests for the screen are answered as soon as the
    // manager exists.
    auto& m = Make();
    std::vector<std::string> answers;
    TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(
        OnModuleScreenGrantedEvent::EventAction([&](const std::string& k) { answers.push_back("granted " + k); }));
    TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(
        OnModuleScreenDeniedEvent::EventAction([&](const std::string& k) { answers.push_back("denied " + k); }));
    std::vector<std::string> relayed;
    // Collects what the manager passes on, which is less than what the modules publish: steps
    // inside a handover are left out.
    m.OnModuleOnScreen.Add([&](std::string k, bool on) { relayed.push_back(k + (on ? " on" : " off")); });
    auto& scripts = fakes::World::Get().scripts;
    auto& bus = TBBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>();

    bus.Publish("TBGameSettings");  // nothing on screen
    // TBMyCenter now holds the screen and refuses to give it up, so the same request that was
    // granted a moment ago is denied.
    scripts["TBMyCenter"].onScreen = true;
    scripts["TBMyCenter"].yieldsScreen = false;
    bus.Publish("TBGameSettings");
    // Once the holder agrees to yield, the request is granted and TBMyCenter is pushed behind
    // TBGameSettings.
    scripts["TBMyCenter"].yieldsScreen = true;
    bus.Publish("TBGameSettings");
    EXPECT_THAT(answers, ElementsAre("granted TBGameSettings", "denied TBGameSettings", "granted TBGameSettings"));

    auto& onScreen = TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>();
    onScreen.Publish("TBMyCenter", false);  // only pushed behind: no news
    scripts["TBGameSettings"].onScreen = true;
    onScreen.Publish("TBGameSettings", true);
    scripts["TBGameSettings"].onScreen = false;
    // Closing the module in front brings TBMyCenter back, so no "off" is passed on: the screen is
    // still taken.
    onScreen.Publish("TBGameSettings", false);  // the pushed module is asked back
    EXPECT_THAT(relayed, ElementsAre("TBGameSettings on"));
    EXPECT_TRUE(scripts["TBMyCenter"].onScreen);
    // Nothing is waiting behind TBMyCenter this time, so its closing is passed on as the real end.
    onScreen.Publish("TBMyCenter", false);
    EXPECT_THAT(relayed, ElementsAre("TBGameSettings on", "TBMyCenter off"));
    ITBBaseModuleProxy* found = nullptr;
    // Returns whether the key was found and delivers the proxy through the second argument.
    EXPECT_TRUE(m.GetModuleByKey("TBMyCenter", found));
    EXPECT_EQ(found->GetModuleKey(), "TBMyCenter");
}

}  // namespace
