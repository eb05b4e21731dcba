#include "app/shell/FrameworkHandler.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/TweenSettings.h"

namespace TB::QL {
namespace {

using GameManagement::Framework::FrameworkHandler;
using ::testing::ElementsAre;

// The framework root started for real (without the privacy gate, offline) and the account module.
class FrameworkHandlerTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // No backend to reach: the connection state settles offline, which this build plays.
        WriteResource("TBBaseRuntimeData.json",
                      R"({"baseInformationData":{"killPrivacyPolicy":true,"killOutgoingTraffic":true,"canPlayOffline":true}})");
        Base::TBFrameworkRegistry::RegisterPrefabs();
        // The app reaches the account module through the framework's account facade.
        Base::TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
        Base::TBBase::Instance();
        Account::TBAccount::CreateInstance().Initialize();
        // The account module goes online once its texts are loaded.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Account::TBAccount::IsUIReady(); }));
        GameManager::OnStartupStep().Add(engine::Delegate<void(std::string)>([this](std::string step) { steps.push_back(step); }));
    }

    // A handler whose framework has launched and released it.
    std::unique_ptr<FrameworkHandler> Launched() {
        auto handler = std::make_unique<FrameworkHandler>([this] { released = true; });
        EXPECT_TRUE(RunUntil([this] { return released; }, 20.0f)) << "the framework never released the app";
        return handler;
    }

    std::vector<std::string> steps;
    bool released = false;
};

// Once every module has launched, the handler's steps run in their order: it tracks the
// framework on screen, bridges the game settings, sets the tween library up, follows test mode,
// waits for the connection state and, last, moves the account module's object out of view.
TEST_F(FrameworkHandlerTest, TheLaunchStepsRunInOrderAndEachLeavesItsMark) {
    EXPECT_FALSE(tween::IsInitialized());
    auto handler = Launched();
    EXPECT_THAT(steps, ElementsAre("FrameworkScreenTracking", "GameSettingsBridge", "TweenLibrary", "TestMode",
                                   "ConnectionState", "AccountObjectPlacement"));
    EXPECT_TRUE(tween::IsInitialized());
    EXPECT_TRUE(tween::SafeMode()) << "test mode is off";
    EXPECT_EQ(tween::GetLogBehaviour(), tween::LogBehaviour::Default);
    auto* account = Account::TBAccount::Instance()->gameObject();
    EXPECT_EQ(account->name(), Account::TBAccount::AccountObjectName);
    EXPECT_EQ(account->transform()->position(), FrameworkHandler::AccountObjectPosition);

    // Test mode on: tweens that outlive their targets are reported, and the library says more.
    Base::TBBaseTestMode::Instance()->SetPermitted(true);  // a tester's device
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    EXPECT_FALSE(tween::SafeMode());
    EXPECT_EQ(tween::GetLogBehaviour(), tween::LogBehaviour::Verbose);
    Base::TBBaseTestMode::Instance()->SetEnabled(false);
    EXPECT_TRUE(tween::SafeMode());
}

// The layout over the app's screens is the cross-promotion panel and the parents' center's open
// button; each follows once its module is up.
TEST_F(FrameworkHandlerTest, ToggleLayoutShowsAndHidesThePanelAndTheCentersButton) {
    auto handler = Launched();
    CrossPromotion3::TBCrossPromotion3 crossPromotion;
    MyCenter::TBMyCenter myCenter;
    handler->ToggleLayout(true, false);
    EXPECT_FALSE(CrossPromotion3::TBCrossPromotion3::IsPanelShowing()) << "not before the module has initialised";
    EXPECT_FALSE(MyCenter::TBMyCenter::IsOpenButtonShowing());

    crossPromotion.Initialize();
    myCenter.Initialize();
    MyCenter::TBMyCenter::LoadMyCenter();
    handler->ToggleLayout(true, false);
    EXPECT_TRUE(CrossPromotion3::TBCrossPromotion3::IsPanelShowing());
    EXPECT_TRUE(MyCenter::TBMyCenter::IsOpenButtonShowing());
    EXPECT_TRUE(log().Contains("Panel shown at once."));
    EXPECT_TRUE(log().Contains("Open button shown at once."));
    handler->ToggleLayout(false, true);
    EXPECT_FALSE(CrossPromotion3::TBCrossPromotion3::IsPanelShowing());
    EXPECT_FALSE(MyCenter::TBMyCenter::IsOpenButtonShowing());
    EXPECT_TRUE(log().Contains("Panel hidden with its animation."));
    EXPECT_TRUE(log().Contains("Open button hidden with its animation."));

    handler->ToggleLayout(true, true);
    MyCenter::TBMyCenter::UnloadMyCenter();
    EXPECT_FALSE(MyCenter::TBMyCenter::IsOpenButtonShowing()) << "the button goes with the center";
}

}  // namespace
}  // namespace TB::QL
