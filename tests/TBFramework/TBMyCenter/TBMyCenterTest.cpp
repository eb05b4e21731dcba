#include "TBFramework/TBMyCenter/TBMyCenter.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/testing/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using TB::Base::TBParentsLockManager;
using TB::MyCenter::TBMyCenter;

// A loaded parents' center on a framework root whose gate asks for a year of birth.
class TBMyCenterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        TB::Base::TBBase::Instance()->OnIsOnScreen.Add([this](std::string key, bool on) { reports.push_back(key + (on ? " on" : " off")); });
        center.Initialize();
        TBMyCenter::LoadMyCenter();
    }
    void PassGate() { ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime())); }

    TBMyCenter center;
    std::vector<std::string> reports;
};

TEST_F(TBMyCenterTest, APassedGateShowsTheCenterUntilItIsClosed) {
    EXPECT_TRUE(TBMyCenter::TryOpenMyCenter());
    EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter()) << "a second press while the gate is up asks nothing";
    EXPECT_FALSE(center.IsModuleOnScreen()) << "nothing opens before the gate is passed";
    PassGate();
    EXPECT_TRUE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on"));
    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter()) << "already showing";

    TBMyCenter::CloseMyCenter();
    TBMyCenter::CloseMyCenter();
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off"));
}

TEST_F(TBMyCenterTest, ARefusedGateLeavesTheCenterClosedAndSaysSo) {
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    RunFor(0.5f);
    TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter off"));
    EXPECT_TRUE(TBMyCenter::TryOpenMyCenter()) << "the button works again";
}

TEST_F(TBMyCenterTest, AnUnloadedCenterNeitherOpensNorStaysOnScreen) {
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    PassGate();
    TBMyCenter::UnloadMyCenter();
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off"));

    EXPECT_FALSE(TBMyCenter::TryOpenMyCenter());
    EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());

    // Unloaded while its gate is up: passing it opens nothing.
    TBMyCenter::LoadMyCenter();
    ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
    TBMyCenter::UnloadMyCenter();
    PassGate();
    EXPECT_FALSE(center.IsModuleOnScreen());
    EXPECT_THAT(reports, ElementsAre("TBMyCenter on", "TBMyCenter off", "TBMyCenter off"));
}

}  // namespace
