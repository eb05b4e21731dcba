/*
 * Presses the shell's buttons and checks what opens, what is logged and which callbacks ran. Most
 * tests start the framework first, with its parental gate on or off, then make a button and click
 * it, and run the engine long enough for a gate, popup or window to appear. The list called ran
 * gathers the callbacks in order. The gate setting decides the outcome: with the gate on, the
 * study center and the parents' center stay closed until it is passed, and with it off they open
 * directly. The last test needs no framework and taps a module button through the touch input
 * instead.
 */
#include "TBFramework/TBMyCenter/MyCenterTestContent.h"
#include <gmock/gmock.h>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/shell/Buttons/UICCModuleButton.h"
#include "app/hub/MainHubScene.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/shell/Buttons/UIReferralButton.h"
#include "app/shell/Buttons/UIStudyCenterButton.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/SceneStandIn.h"
#include "app/studycenter/StudyCenter.h"
#include "app/studycenter/StudyCenterRegistry.h"
#include "ButtonTestSupport.h"
#include "../studycenter/StudyCenterScreenFiles.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TB::Base::TBParentsLockManager;

class ButtonFamilyTest : public testing::ButtonTest {
protected:
    // The framework, asking no backend, with its parental gate on, or switched off (it then passes
    // at once).
    void StartFramework(bool gateOn) {
        // The settings file and the prefabs are put in place before TBBase::Instance() is called,
        // so they are there when the framework comes up. With the gate on, the inner object ends
        // after killOutgoingTraffic; with it off, killParentsLock is appended before the closing
        // braces.
        WriteResource("TBBaseRuntimeData.json", std::string(R"({"baseInformationData":{"killPrivacyPolicy":true,"killOutgoingTraffic":true)") +
                                                    (gateOn ? "" : R"(,"killParentsLock":true)") + "}}");
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        my_center_test::WriteScreenFiles(contentPath());
        TB::QL::testing::WriteStudyCenterScreens(contentPath());
        TB::Base::TBBase::Instance();
        Common::Popup::QLPopupTemplates::Register();
        StudyCenterRegistry::RegisterPrefabs();
    }
    // The modules' start finds no backend and says so in a framework popup; close it.
    void CloseTheFrameworksPopup() {
        // The popup needs a moment to come up; looking at once could miss it and leave it to
        // appear over a later click.
        RunFor(0.1f);
        using TB::Base::GenericPopup::TBGenericPopupManager;
        if (TBGenericPopupManager::IsShowing()) TBGenericPopupManager::ClosePopup(TBGenericPopupManager::Instance().CurrentGenericPopupId());
        ASSERT_FALSE(GameManagement::Framework::FrameworkHandler::IsFrameworkInScreen());
    }
    // The center is initialised and loaded before the click, and the popup that its loading can
    // raise is closed first, so that whatever shows afterwards comes from the button. The final
    // half second gives the gate or the center time to appear.
    void TapParentsCenter() {
        center.Initialize();
        MyCenter::TBMyCenter::LoadMyCenter();
        CloseTheFrameworksPopup();
        Click(MakeClickable<UIMyCenterButton>("parents"));
        RunFor(0.5f);
    }
    template <class T>
    T* MakeClickable(const std::string& name) {
        // Passing false puts an engine UI button on the visual in place of a tap checker, because
        // Click looks for that component among the children. The callback records the given name
        // in ran.
        auto* button = MakeButton<T>(name, {0, 0, 0}, false);
        button->Setup([this, name] { ran.push_back(name); }, {});
        return button;
    }

    MyCenter::TBMyCenter center;
};

TEST_F(ButtonFamilyTest, TheStudyCenterOpensOnlyPastTheParentalGate) {
    StartFramework(true);
    auto* button = MakeClickable<UIStudyCenterButton>("study");
    Click(button);
    RunFor(0.25f);
    ASSERT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    // Closing the gate without solving it counts as a cancel: the result is logged, the window
    // stays shut and no entry is reported.
    TBParentsLockManager::ForceClose();
    RunFor(0.5f);
    EXPECT_FALSE(StudyCenter::IsOnScreen());
    EXPECT_TRUE(log().Contains("AccessPoint : StudyCenterButton , LockType : TBParentsLock_Global , Result : Cancel")) << log().Dump();
    EXPECT_FALSE(log().Contains("StudyCenterEnter"));
}

TEST_F(ButtonFamilyTest, PastTheGateTheStudyCenterOpensAtItsFirstPageAndTheEntryIsReported) {
    StartFramework(false);
    auto* button = MakeClickable<UIStudyCenterButton>("study");
    Click(button);
    RunFor(0.5f);
    // The switched-off gate passes at once, so the button's own callback has run exactly once by
    // now.
    EXPECT_THAT(ran, ElementsAre("study"));
    ASSERT_TRUE(StudyCenter::IsOnScreen());
    ASSERT_NE(StudyCenter::Instance(), nullptr);
    EXPECT_EQ(StudyCenter::CurrentPage(), 0);
    EXPECT_TRUE(log().Contains("LogEvent StudySettings_Enter { From : LessonSelect , LessonFlow_UserType : A_NewFlow } ")) << log().Dump();

    // The window takes one instance: a second tap opens nothing more.
    Click(button);
    RunFor(0.5f);
    EXPECT_EQ(Common::Popup::QLPopupManager::OpenCount(), 1);
}

TEST_F(ButtonFamilyTest, TheParentsCenterIsReportedAndOpensThroughTheFrameworksOwnGate) {
    StartFramework(true);
    TapParentsCenter();
    // The tap is logged while the gate is still up, so the report does not depend on passing it.
    EXPECT_TRUE(log().Contains("LogEvent MyCenter_Tap { CharProgress : 0")) << log().Dump();
    EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible()) << "the center's own button asks the gate";
    // The app's gate would log this access point. Its absence shows that the app leaves the
    // question to the framework while the framework's lock is on, so the parent is asked once.
    EXPECT_FALSE(log().Contains("AccessPoint : MainHubMyCenterButton"));
    EXPECT_FALSE(MyCenter::TBMyCenter::IsShowing());
    TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    EXPECT_FALSE(MyCenter::TBMyCenter::IsShowing());
}

TEST_F(ButtonFamilyTest, WithTheFrameworksLockOffTheParentsCenterOpensBehindTheAppsGate) {
    StartFramework(false);
    TapParentsCenter();
    EXPECT_TRUE(log().Contains("LogEvent MyCenter_Tap { CharProgress : 0"));
    // Here the framework asks nothing and the app's gate takes over. That gate is off as well, so
    // it logs IsKilled and Passed and the center opens.
    EXPECT_TRUE(log().Contains("LogEvent QLParentsLockClose { AccessPoint : MainHubMyCenterButton , LockType : IsKilled , Result : Passed"))
        << log().Dump();
    EXPECT_TRUE(MyCenter::TBMyCenter::IsShowing());
}

TEST_F(ButtonFamilyTest, TheReferralButtonStaysHiddenInReviewModeAndItsShowingSendsNoEvent) {
    StartFramework(true);
    auto* button = MakeClickable<UIReferralButton>("referral");
    // A reference, not a copy: the changes to reviewMode below have to reach the data the button
    // reads.
    auto& game = TB::Base::TBBase::Instance()->RuntimeCoreData().gameInformationData;
    game.reviewMode = true;
    // The request to show is refused in review mode, leaving the button marked as not shown and
    // its visual scaled to zero.
    button->ToggleVisual(true, false);
    EXPECT_FALSE(button->Shown());
    EXPECT_EQ(button->visual->localScale(), engine::Vector3::zero());
    EXPECT_FALSE(log().Contains("ReferralButtonShown"));

    game.reviewMode = false;
    // Asked twice, so that neither the first showing nor a repeated one logs the event.
    button->ToggleVisual(true, false);
    button->ToggleVisual(true, false);
    EXPECT_TRUE(button->Shown());
    EXPECT_FALSE(log().Contains("ReferralButtonShown")) << "its showing is told by the hub event";
}

TEST_F(ButtonFamilyTest, TheReferralButtonOpensTheInvitePage) {
    StartFramework(true);
    auto* button = MakeClickable<UIReferralButton>("referral");
    Click(button);
    RunFor(1.0f);
    EXPECT_TRUE(log().Contains("LogEvent Hub_ReferralButton_Click {  } "));
    // Offline here: the invite page answers with its notice instead.
    EXPECT_TRUE(Common::Popup::QLPopupManager::IsPopupOnScreen<Common::Popup::MessageConfirmNegativePopup>());
}

TEST_F(ButtonFamilyTest, TheHubsTitleBarCarriesTheRealButtons) {
    StartFramework(false);
    // A hub started on its own: the game manager's editor-mode start brings the permission
    // module up, and with it the framework's modules.
    MainHub::MainHubScene::Build();
    CloseTheFrameworksPopup();
    auto* bar = engine::GameObject::Find("MainHubCanvas")->transform()->Find("TitleBar/RightTopButtons");
    ASSERT_NE(bar, nullptr);
    // Gives null for a missing node, a node without a button and a button that is not shown, so
    // the checks below treat all three as not there yet.
    auto shown = [bar](const char* name) -> UISimpleButton* {
        auto* node = bar->Find(name);
        auto* button = node ? node->gameObject()->GetComponent<UISimpleButton>() : nullptr;
        return button && button->Shown() ? button : nullptr;
    };
    // The main module shows them once it has started.
    EXPECT_TRUE(RunUntil([&shown] { return shown("MyCenterButton") != nullptr; }, 5.0f));
    // The cast also fails when a plain UISimpleButton sits under the right name, so this checks
    // both that the button is shown and that it is the real class. A null from the lambda stays
    // null through the cast.
    EXPECT_NE(dynamic_cast<UIMyCenterButton*>(shown("MyCenterButton")), nullptr);
    EXPECT_NE(dynamic_cast<UIReferralButton*>(shown("ReferralButton")), nullptr);
    auto* study = dynamic_cast<UIStudyCenterButton*>(shown("StudyCenterButton"));
    ASSERT_NE(study, nullptr);
    // The framework was started with its gate off, so one click is enough to open the window.
    Click(study);
    RunFor(0.5f);
    EXPECT_TRUE(StudyCenter::IsOnScreen());
}

TEST_F(ButtonFamilyTest, AModuleButtonShowsItsStateAndHearsOnlyItsLatestCallback) {
    auto* button = MakeButton<UICCModuleButton>("module", {1, 1, 0});
    auto* open = engine::GameObject::Create("open");
    auto* closed = engine::GameObject::Create("closed");
    // The two objects stand for the open and closed looks; ToggleEnable has to keep exactly one of
    // them active.
    button->_moduleOpenVisual = {open};
    button->_moduleCloseVisual = {closed};
    button->_tapChecker = button->gameObject()->GetComponentInChildren<TapChecker>();
    // This listener is attached before Initialize, which must drop it: "template" never turns up
    // in ran.
    button->_tapChecker->OnTap.Add([this](const TapInfo&) { ran.push_back("template"); });
    button->Initialize([this](const TapInfo& tap) { ran.push_back("module " + std::to_string(tap.FingerID)); });
    Step();

    // The finger's number travels with the tap into the callback, so finger 3 gives "module 3".
    Tap({1, 1, 0}, 3);
    EXPECT_THAT(ran, ElementsAre("module 3"));
    button->ToggleEnable(false);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    // A disabled button swallows the tap, so the list keeps its single entry.
    Tap({1, 1, 0});
    EXPECT_THAT(ran, ElementsAre("module 3"));
    button->ToggleEnable(true);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    // Enabling brings the same callback back without another Initialize; finger 1 adds "module 1"
    // as the second entry.
    Tap({1, 1, 0}, 1);
    EXPECT_THAT(ran, ElementsAre("module 3", "module 1"));
}

}  // namespace
}  // namespace TB::QL::Core
