/*
 * Checks when the parents' lock puts a gate in front of an action, what it answers the caller and
 * what it logs. Each test starts the framework from a settings file it writes itself, asks for the
 * lock at an access point with a recording callback, then compares the recorded answer, the gate's
 * visibility and the event log. Start has to run first in every test, as the lock works on the
 * framework objects created there.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "app/core/RunModes.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

using TB::Base::TBParentsLockManager;
using TB::QL::QLParentsLock;
using TB::QL::QLParentsLockAccessPoint;

namespace {

class ParentalGateTest : public engine::testing::EngineTest {
protected:
    void Start(const std::string& base = "") {
        // The extra settings are spliced in right after the first one, so a caller's text must
        // begin with a comma: ,"killParentsLock":true yields
        // {"killPrivacyPolicy":true,"killParentsLock":true} inside baseInformationData. The file
        // is written before the framework instance is created, so the settings are in place by
        // then.
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true)" + base + "}}");
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        TB::Base::TBBase::Instance();
        TB::Base::TBBaseTestMode::Instance()->SetPermitted(true);  // a tester's device
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        TB::QL::QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        TB::QL::RunModes::EditorDirectRunMode = false;
    }
    std::function<void(bool)> Record() {
        return [this](bool passed) { answer = passed; };
    }
    // No value means the lock has not answered yet, which a plain bool could not tell from a
    // refusal.
    std::optional<bool> answer;
};

TEST_F(ParentalGateTest, TheNoGatePointsPassAtOnceWithoutAnEvent) {
    Start();
    for (const auto point : QLParentsLock::AndroidRemoveLockPoints) {
        SCOPED_TRACE(TB::QL::ToString(point));
        answer.reset();
        QLParentsLock::Show(Record(), point);
        EXPECT_EQ(answer, true);
        EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());
    }
    // A caller may pass no callback at these points. The log check below covers this call as well
    // as the loop.
    QLParentsLock::Show({}, QLParentsLockAccessPoint::DeepLinker);
    EXPECT_FALSE(log().Contains("QLParentsLockClose"));
}

TEST_F(ParentalGateTest, GrownUpFlowsPassTheGateAndACancelIsReportedAndAnsweredFalse) {
    Start();
    for (const auto point : {QLParentsLockAccessPoint::UserGuideRegister, QLParentsLockAccessPoint::WeChatForLearningReport,
                             QLParentsLockAccessPoint::FollowWeChatPopup, QLParentsLockAccessPoint::UIReferralButton,
                             QLParentsLockAccessPoint::MessageCenterReferral, QLParentsLockAccessPoint::TimeLimit}) {
        const std::string name = TB::QL::ToString(point);
        SCOPED_TRACE(name);
        answer.reset();
        QLParentsLock::Show(Record(), point);
        EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible());
        EXPECT_FALSE(answer.has_value());
        // Closing the gate from outside counts as a cancel, and the callback has run by the time
        // the call returns.
        TBParentsLockManager::ForceClose();
        EXPECT_EQ(answer, false);
        EXPECT_TRUE(log().Contains("LogEvent QLParentsLockClose { AccessPoint : " + name + " , LockType : TBParentsLock_Global , Result : Cancel } "))
            << log().Dump();
        RunFor(0.1f);
    }
}

TEST_F(ParentalGateTest, WithTheLockSwitchedOffTheGatePassesAndSaysSo) {
    Start(R"(,"killParentsLock":true)");
    QLParentsLock::Show(Record(), QLParentsLockAccessPoint::MainHubMyCenterButton);
    // The answer comes at once, as at the points without a gate, but here the close event is still
    // logged, with IsKilled as its lock type.
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(log().Contains("LogEvent QLParentsLockClose { AccessPoint : MainHubMyCenterButton , LockType : IsKilled , Result : Passed"));
}

TEST_F(ParentalGateTest, WhileTheGateShowsTheBackKeyGoesOnlyToFrameworkListeners) {
    Start();
    auto* keys = TB::QL::Common::MobileKeyboardManager::Instance();
    std::vector<std::string> ran;
    // This listener stands for app code waiting for the back key. It would run on the injected
    // Escape if the open gate did not keep the key from it.
    keys->AddBackListener(TB::QL::Common::MobileKeyboardManager::Callback([&ran] { ran.push_back("popup stack"); }), 5);
    QLParentsLock::Show(Record(), QLParentsLockAccessPoint::StudyCenterButton);
    ASSERT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    RunFor(0.1f);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
