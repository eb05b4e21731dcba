/*
 * Starts the TBBase root inside the test engine and checks the order, the choice and the failure
 * handling of what it brings up. Each test writes its resource files first, then loads a scene and
 * steps a frame, because the startup hooks build the root from that scene load. The fake modules,
 * the fake facades and two bus subscriptions all write to the one journal in fakes::World, so a
 * single list shows the order across them. Log lines serve as evidence for steps that leave no
 * journal entry, such as the legal check's outcome or a service that failed.
 */
#include "TBFramework/TBBase/TBBase.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <utility>

#include "FakeModules.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"
#include "TBFramework/TBBase/Modules/TBBaseModuleProxyManager.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementsChinaPIPLValidator.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataFetcher.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/UnreadableFiles.h"

using namespace TB::Base;
using namespace TB::Base::EventAggregator;
using ::testing::ElementsAre;

namespace {

class TBBaseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    // What a Restart clears: the fake modules, the start hooks and the bus.
    void Prepare() {
        // Reset comes first, so that the fakes registered next go into an empty world with an
        // empty journal.
        fakes::Reset();
        fakes::RegisterAll();
        // Without these hooks a scene load would not build the root, since the tests never make it
        // themselves.
        TBFrameworkRegistry::RegisterStartupHooks();
        // Both names need an entry before StartApp loads them; the empty loaders add nothing to
        // the scene. TBStarter counts as a start scene for the framework and Menu does not.
        engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
        engine::SceneManager::Register("Menu", [](engine::Scene) {});
        // The bus messages go to the journal the fake modules write to, so a test can tell whether
        // an announcement came before or after a given module's init or launch.
        TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Subscribe(
            OnAllModulesInitializedEvent::EventAction([this] { journal().push_back("bus: all initialized"); }));
        TBBaseEventAggregator::GetEvent<OnUtilitiesAndModulesLaunchedEvent>().Subscribe(
            OnUtilitiesAndModulesLaunchedEvent::EventAction([this] { journal().push_back("bus: launched"); }));
    }
    // Looks the world up on each call and returns its list by reference, so the same helper stays
    // usable after a restart inside a test.
    std::vector<std::string>& journal() { return fakes::World::Get().journal; }

    // Writes the record the root reads at its start, so it has to run before StartApp. Analytics,
    // Huawei and account are switched on in both variants. With killPrivacyPolicy true the modules
    // initialise within StartApp, with no privacy reply to wait for.
    void WriteRuntimeData(bool killPrivacyPolicy) {
        WriteResource("TBBaseRuntimeData.json",
                      std::string(R"({"baseInformationData":{"killPrivacyPolicy":)") + (killPrivacyPolicy ? "true" : "false") +
                          R"(},"analyticsInformationData":{"enabled":true},"huaweiInformationData":{"enabled":true},)"
                          R"("accountInformationData":{"enabled":true}})");
    }
    // The scene load triggers the start, and the step gives the engine one frame to carry it out.
    // Passing a scene that is not a start scene, such as Menu, builds the root but leaves the
    // modules waiting.
    void StartApp(const std::string& firstScene = "TBStarter") {
        engine::SceneManager::LoadScene(firstScene);
        Step();
    }
};

TEST_F(TBBaseTest, StartsByItselfAfterTheFirstSceneAndInitialisesTheModulesInOrder) {
    WriteRuntimeData(true);
    // Writing the data makes no root; it appears with the scene load below.
    EXPECT_EQ(TBBase::Current(), nullptr);
    StartApp();
    ASSERT_NE(TBBase::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TBBase"), TBBase::Current()->gameObject());
    // ElementsAre compares the whole journal, so a module that initialised twice, or an
    // announcement sent before the last module was done, would fail here.
    EXPECT_THAT(journal(), ElementsAre("init TBAnalytics", "init TBHuawei", "init TBAccount", "init TBDiagnostics",
                                       "bus: all initialized"));
    const int initializing = log().IndexOf("<color=orange>TBBase</color>: Initializing!");
    const int complete = log().IndexOf("<color=orange>TBBase</color>: Initialization complete.");
    const int killed = log().IndexOf("TBBase: Kill Privacy Policy Popup is ON");
    // The first index must be zero or more and each next one larger, so the chain proves that all
    // three lines were logged as well as their order.
    EXPECT_TRUE(initializing >= 0 && initializing < complete && complete < killed);

    bool launched = false;
    // The launch is reported twice, through this event on the root and through the bus. No Step
    // follows the call, so both have to fire before LaunchUtilitiesAndModules returns.
    TBBase::Current()->OnUtilitiesAndModulesLaunched.Add([&] { launched = true; });
    TBBase::Current()->LaunchUtilitiesAndModules();
    EXPECT_TRUE(launched);
    EXPECT_EQ(journal().back(), "bus: launched");
    EXPECT_TRUE(log().Contains("Utilities and modules launched."));

    // Menu replaces the scene in which the root was made, which would take an ordinary object of
    // that scene with it.
    engine::SceneManager::LoadScene("Menu");
    Step();
    EXPECT_NE(TBBase::Current(), nullptr) << "the root survives scene loads";
}

TEST_F(TBBaseTest, IsOnScreenIsFalseBeforeTheRootExistsAndDoesNotMakeIt) {
    // Both queries are static and are asked before any scene has loaded, so they have to answer
    // without a root to look at.
    EXPECT_FALSE(TBBase::IsOnScreen());
    EXPECT_FALSE(TBBase::LogCurrentModuleOnScreen());
    EXPECT_EQ(TBBase::Current(), nullptr);
}

// A leaf that reads a value of the runtime core data before the framework has started gets the
// record the start will read and leaves the start to the framework: no root is made on the way.
TEST_F(TBBaseTest, LeavesReadTheRuntimeCoreDataWithoutMakingTheRoot) {
    WriteRuntimeData(true);
    // Each entry pairs a name for the failure message with a read that touches the runtime data.
    // The reads share one world, so a root made by one of them would still be there when the next
    // is checked; the checks after every read show which one made it.
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"platform", [] { EXPECT_EQ(TBBaseRuntimePlatformHelper::GetTargetPlatformString(), ""); }},
        {"language", [] { TBBaseLanguageManager::Instance(); }},
        {"country", [] { EXPECT_FALSE(TBPrivacyPolicyDataHelper::IsChinaCountryCode()); }},
        {"privacy address", [] { TBPrivacyPolicy::GetURL(); }},
        {"PIPL", [] { EXPECT_FALSE(TBBaseLegalAgreementsChinaPIPLValidator::IsAndroidTBChinaPIPLEnabled()); }},
    };
    for (const auto& [name, read] : leaves) {
        read();
        EXPECT_EQ(TBBase::Current(), nullptr) << name;
        // Looks the object up by name as well, since Current() would not show a game object that
        // was created without becoming the current root.
        EXPECT_EQ(engine::GameObject::Find(TBBase::ClassName), nullptr) << name;
    }
    // The file sets this flag to true, so the record read ahead of the start holds the file's
    // values and not just defaults.
    EXPECT_TRUE(TBBase::RuntimeCoreDataIfAny().baseInformationData.killPrivacyPolicy);
    StartApp();
    ASSERT_NE(TBBase::Current(), nullptr);
    // Compares addresses, not contents: after the start both accessors must hand out the same
    // object, or a change made through one would be missed through the other.
    EXPECT_EQ(&TBBase::RuntimeCoreDataIfAny(), &TBBase::Current()->RuntimeCoreData()) << "the root's record once it exists";
}

// A refusal stored by an earlier version stays one wherever no agreement is asked for now: the
// gate reports Decline, not NoNeeded, and analytics and Huawei stay out of the start.
TEST_F(TBBaseTest, AStoredDeclineKeepsAnalyticsAndHuaweiOutOnEveryPathThatAsksNoAgreement) {
    engine::testing::LoopbackServer server;
    std::string answer;  // read by the server's thread only between requests of one case
    // The handler captures answer by reference, so each case can change the reply without a new
    // server. The string is declared after the server and set before StartApp sends that case's
    // request.
    server.server().Get("/gms/privacy/", [&answer](const httplib::Request&, httplib::Response& response) {
        response.set_content(answer, "application/json");
    });
    server.Start();
    struct Case {
        const char* name;
        const char* answer;  // nullptr: nothing listens, so the fetch fails
        const char* platform;
        bool pipl;
    };
    // The first four cases use the same platform and differ in how the fetch ends; the last one
    // turns on the PIPL switch, with Huawei as its platform.
    const Case cases[] = {
        {"failed fetch", nullptr, "GooglePlay", false},
        {"backend error", R"({"code":7,"msg":"down"})", "GooglePlay", false},
        {"fetched, region Global", R"({"code":0,"data":{"version":4,"region":"Global"}})", "GooglePlay", false},
        {"fetched, region Unknown", R"({"code":0,"data":{"version":4,"region":"Unknown"}})", "GooglePlay", false},
        {"PIPL switch on Android", R"({"code":0,"data":{"version":4,"region":"China"}})", "Huawei", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a start of its own. Restart drops the previous root and registrations,
        // Prepare puts the registrations back, and the cleared log keeps an earlier case's Decline
        // line from satisfying this one.
        Restart();
        Prepare();
        log().Clear();
        // Analytics and Huawei are enabled in this record, so their absence from the journal below
        // can only come from the exclusion and not from the data.
        WriteResource("TBBaseRuntimeData.json",
                      std::string(R"({"buildInformationData":{"platform":")") + c.platform +
                          R"("},"baseInformationData":{"killPrivacyPolicy":false,"tbChinaPIPLEnabled":)" +
                          (c.pipl ? "true" : "false") +
                          R"(},"analyticsInformationData":{"enabled":true},"huaweiInformationData":{"enabled":true},)"
                          R"("accountInformationData":{"enabled":true},"gameInformationData":{"countryCode":2}})");
        answer = c.answer ? c.answer : "";
        // A closed port makes the connection fail at once, which stands for the failed fetch
        // without waiting for a timeout.
        const std::string service =
            c.answer ? server.Url("") : "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort());
        WriteResource("TBBase/TBPrivacyPolicyUrls.json", R"({"ProductionUrl":")" + service + R"("})");
        // Stored before StartApp, because the gate reads the status during the start. This is the
        // refusal that the expected Decline line goes back to.
        engine::PlayerPrefs::SetInt(TBPrivacyPolicyDataHelper::StatusOfPrivacyPolicyKey, 2);
        StartApp();
        // The reply comes from a server thread in real time, so stepping a fixed number of frames
        // could end before it arrives. A non-empty journal shows that the legal check has let the
        // modules start.
        EXPECT_TRUE(StepUntilRealTime([this] { return !journal().empty(); }));
        // The fetch's end may report once more (the PIPL switch reports at once and again then).
        StepUntilRealTime([] { return !TBPrivacyPolicyDataFetcher::Instance()->IsFetching(); });
        // One more frame lets a report made at the end of the fetch take effect before the journal
        // is compared.
        Step();
        // The exact match also shows that a second report does not initialise the modules again,
        // as that would add their lines twice.
        EXPECT_THAT(journal(), ElementsAre("init TBAccount", "init TBDiagnostics", "bus: all initialized"));
        EXPECT_TRUE(log().Contains("Start to exclude modules | Legal Checked status = Decline"));
        EXPECT_FALSE(log().Contains("Legal Checked status = NoNeeded"));
    }
}

TEST_F(TBBaseTest, ANoneOutcomeLogsAnErrorAndStillInitialises) {
    WriteRuntimeData(true);
    StartApp("Menu");  // not a start scene: the modules wait
    EXPECT_TRUE(journal().empty());
    // Hands the outcome to the root directly, so the test does not depend on a privacy check that
    // ends this way.
    TBBase::Current()->HandleOnLegalCheckComplete(TBBaseLegalAgreementStatus::None);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Legal Checked status = None"));
    EXPECT_TRUE(journal().empty()) << "still not in a start scene";
    // Launching does not wait for a start scene. It first catches up on the pending
    // initialisation, which is why all init lines and their announcement stand before the first
    // launch line.
    TBBase::Current()->LaunchUtilitiesAndModules();
    EXPECT_THAT(journal(), ElementsAre("init TBAnalytics", "init TBHuawei", "init TBAccount", "init TBDiagnostics",
                                       "bus: all initialized", "launch TBAnalytics", "launch TBHuawei", "launch TBAccount",
                                       "launch TBDiagnostics", "bus: launched"));
}

TEST_F(TBBaseTest, MissingRuntimeDataLeavesOnlyGameProxies) {
    // No runtime data is written here, so nothing enables the three framework modules the other
    // tests switch on, and the key left comes from the game's own proxy.
    StartApp();
    EXPECT_THAT(TBBase::Current()->ModuleProxyManager()->ModuleKeys(), ElementsAre("TBDiagnostics"));
}

TEST_F(TBBaseTest, TestModeSwitchesTheLoggerOwnerAndReportsItsState) {
    WriteRuntimeData(true);
    StartApp();
    std::vector<bool> published;
    // Subscribed before the first switch, because the bus is expected to deliver both states. The
    // exact list at the end shows one message for each SetEnabled call and none for SetPermitted.
    TBBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Subscribe(
        OnTestModeToggledEvent::EventAction([&](bool on) { published.push_back(on); }));
    auto* testMode = TBBaseTestMode::Instance();
    testMode->SetPermitted(true);  // a tester's device; this world has no permission file
    testMode->SetEnabled(true);
    EXPECT_TRUE(log().Contains("Test mode is enabled."));
    // Enabling made test mode an owner of the logger, and disabling takes that owner away. With no
    // other owner left the logger goes off altogether, although it is on when the app starts.
    testMode->SetEnabled(false);
    EXPECT_FALSE(TBLogger::IsEnabled()) << "the last owner left";
    EXPECT_THAT(published, ElementsAre(true, false));
}

// A starter facade that notes its own start in the journal. The events are members, so the
// references it returns stay valid as long as the proxy lives.
class StarterInOrder : public IStarterProxy {
public:
    engine::Event<> intro, release;
    engine::Event<>& OnIntroComplete() override { return intro; }
    engine::Event<>& OnReleaseStart() override { return release; }
    void Initialize() override { fakes::World::Get().journal.push_back("starter facade"); }
    bool IsShowingIntro() override { return false; }
};

// A Huawei facade that does nothing but note its start. The sign-in calls are left empty because
// the tests look at the start alone.
class HuaweiInOrder : public ITBBaseHuaweiProxy {
public:
    engine::Event<bool> initialized;
    engine::Event<std::string, bool> signIn, signOut;
    engine::Event<bool>& OnInitialized() override { return initialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return signIn; }
    engine::Event<std::string, bool>& OnAccountSignOut() override { return signOut; }
    // Reads the connection manager's state at the moment of the call and puts it in the journal
    // text. A facade started too early leaves "missing" there, which the expected "ready" line
    // does not match.
    void Initialize() override {
        // The connection manager is up before any facade starts.
        fakes::World::Get().journal.push_back(std::string("huawei facade, connection ") +
                                              (TBBaseConnectionManager::Instance().IsInitialized() ? "ready" : "missing"));
    }
    void AccountSignIn() override {}
    void AccountSignOut() override {}
    void AccountCancelSignIn() override {}
    void RevokeAccountAccess() override {}
};

TEST_F(TBBaseTest, InitializeStartsTheConnectionManagerThenTheFacadesInOrder) {
    // Huawei is registered before the starter, yet the starter is expected first, so the order
    // comes from the framework's start and not from registration. Both have to be registered
    // before StartApp for the start to find them.
    TBBaseReflectionHelper::Register<ITBBaseHuaweiProxy, HuaweiInOrder>("TBBaseHuaweiProxy");
    TBBaseReflectionHelper::Register<IStarterProxy, StarterInOrder>("TBStarterProxy");
    WriteRuntimeData(true);
    StartApp();
    // IsSupersetOf ignores order and allows the module lines in between. It is needed beside the
    // next check, because a missing Huawei line would give end(), and the starter's position would
    // still compare as smaller.
    EXPECT_THAT(journal(), ::testing::IsSupersetOf({"starter facade", "huawei facade, connection ready"}));
    EXPECT_LT(std::find(journal().begin(), journal().end(), "starter facade"),
              std::find(journal().begin(), journal().end(), "huawei facade, connection ready"));
    EXPECT_TRUE(TBBaseStarterProxyManager::Instance().HasProxy());
    EXPECT_TRUE(TBBaseHuaweiProxyManager::Instance().HasProxy());
    // No account proxy was registered, so its manager has to come through the same start without
    // one.
    EXPECT_FALSE(TBBaseAccountProxyManager::Instance().HasProxy());
}

// The text returned here must equal the one the test stores under AccessPointKey, since that is
// how the deep linker picks the listener to trigger.
struct JournalingAccessPoint : Utilities::DeepLinker::ITBDeepLinker {
    std::string AccessPoint() const override { return "qlbookselect"; }
    void OnAccessPointTriggered() override { fakes::World::Get().journal.push_back("access point"); }
};

TEST_F(TBBaseTest, APendingAccessPointRunsOnceAllModulesHaveLaunchedBeforeTheLaunchIsAnnounced) {
    TBBaseReflectionHelper::Register<Utilities::DeepLinker::ITBDeepLinker, JournalingAccessPoint>("BookSelectListener");
    WriteRuntimeData(true);
    StartApp();
    ASSERT_TRUE(Utilities::DeepLinker::TBDeepLinker::Instance().IsInitialized());
    // Stored after the start and before the launch, so it is the launch that has to pick it up.
    engine::PlayerPrefs::SetString(Utilities::DeepLinker::TBDeepLinker::AccessPointKey, "qlbookselect");
    TBBase::Current()->LaunchUtilitiesAndModules();
    const auto& entries = journal();
    const auto at = std::find(entries.begin(), entries.end(), "access point");
    ASSERT_NE(at, entries.end());
    // The neighbours on both sides fix the exact place: right after the last module's launch and
    // right before the announcement. Both entries exist once the access point is found between
    // them in a correct run.
    EXPECT_EQ(*(at - 1), "launch TBDiagnostics");
    EXPECT_EQ(*(at + 1), "bus: launched");
    // The stored access point is used up by the trigger, so a later launch does not run it again.
    EXPECT_FALSE(Utilities::DeepLinker::TBDeepLinker::HasAccessPointData());
}


// A facade that cannot start, as when its local data cannot be read.
class StarterThatThrows : public StarterInOrder {
public:
    // Throws before anything is journaled, so "starter facade" does not appear. The bases' events
    // are inherited unchanged, which leaves the failing start as the one difference.
    void Initialize() override { throw std::bad_alloc(); }
};

// Whatever one service of the start throws, the root is built whole: the services after it
// start, the modules initialise and launch, and the failure is logged by name.
TEST_F(TBBaseTest, AServiceThatThrowsAtTheStartLeavesTheRootWhole) {
    // The starter facade starts before the Huawei one, so the failure comes first and the Huawei
    // line below proves that the start went on past it.
    TBBaseReflectionHelper::Register<IStarterProxy, StarterThatThrows>("TBStarterProxy");
    TBBaseReflectionHelper::Register<ITBBaseHuaweiProxy, HuaweiInOrder>("TBBaseHuaweiProxy");
    WriteRuntimeData(true);
    StartApp();

    ASSERT_NE(TBBase::Current(), nullptr);
    // Checked before the launch, which needs the module manager; ASSERT stops the test here
    // instead of letting it go on through a null pointer.
    ASSERT_NE(TBBase::Current()->ModuleProxyManager(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseStarterProxyManager failed during initialization (std::bad_alloc); continuing "
                               "without it."));
    EXPECT_TRUE(log().Contains("<color=orange>TBBase</color>: Initialization complete."));
    EXPECT_THAT(journal(), ::testing::IsSupersetOf({"huawei facade, connection ready", "bus: all initialized"}));
    TBBase::Current()->LaunchUtilitiesAndModules();
    EXPECT_EQ(journal().back(), "bus: launched");
}

// A preference file far too large to read is kept aside; it neither stops the start nor is
// written over.
TEST_F(TBBaseTest, APreferenceFileTooLargeToReadIsKeptAsideAndTheStartGoesOn) {
    const auto prefs = dataPath() / "PlayerPrefs.json";
    // 1 << 40 is 1,099,511,627,776 bytes. The file is sparse, so it reports that size without
    // filling the disk. The shift needs a 64-bit operand, as 40 exceeds the width of a 32-bit int.
    ASSERT_TRUE(engine::testing::MakeSparseFile(prefs, std::uintmax_t{1} << 40));
    WriteRuntimeData(true);
    StartApp();

    ASSERT_NE(TBBase::Current(), nullptr);
    ASSERT_NE(TBBase::Current()->ModuleProxyManager(), nullptr);
    // The full size under the new name shows that the file was moved as it stood, neither
    // truncated nor replaced by fresh preferences.
    EXPECT_EQ(std::filesystem::file_size(dataPath() / "PlayerPrefs.json.corrupt"), std::uintmax_t{1} << 40);
    // The expected text stops at the bracket, because the reason that follows depends on how the
    // read failed.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "PlayerPrefs: " + prefs.string() + " is unreadable ("));
    EXPECT_THAT(journal(), ::testing::Contains("bus: all initialized"));
}

}  // namespace
