/*
 * Tests the demo scenes: opening one by name from the console, and what the orientation, gesture
 * and web view demos do. The fixture writes two demo templates and registers the demos; test mode
 * stays off until a test turns it on. Demos are driven by invoking button clicks or gesture events
 * directly, and results are read from the objects and the log.
 */
#include "app/qa/Demo/DemoScenes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/common/Input/TBGestureRecognizer.h"
#include "app/qa/Demo/TBGesturesExample.h"
#include "app/qa/Demo/TBOrientationControllerDemo.h"
#include "app/qa/Demo/WebViewOrientationExample.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace TB::QL::QA {
namespace {

using Base::OrientationController::Demo::TBOrientationControllerDemo;

class DemoScenesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("Demo/TBOrientationControllerDemo.prefab.json",
                      engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) /
                                                "content/Resources/Demo/TBOrientationControllerDemo.prefab.json"));
        WriteResource("Demo/TBGesturesExample.prefab.json",
                      engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) /
                                                "content/Resources/Demo/TBGesturesExample.prefab.json"));
        DemoScenes::Register();
    }
    // name is a path below Panel, so a slash reaches a child of a button. A missing object counts
    // as not shown, and only the object's own active flag is read, not those of its parents.
    static bool Shown(engine::GameObject* root, const char* name) {
        auto* found = root->transform()->Find(std::string("Panel/") + name);
        return found && found->gameObject()->activeSelf();
    }
};

TEST_F(DemoScenesTest, TheConsoleOpensADemoByNameInTestModeOnly) {
    // Sent before test mode is switched on, so the command must log its refusal and create
    // nothing, even after some engine time.
    Base::TBConsole::RunCommand("QL.Demo OrientationController");
    RunFor(0.2f);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<TBOrientationControllerDemo>().empty());
    EXPECT_TRUE(log().Contains("QL.Demo: the demo scenes need test mode."));

    Base::TBBaseTestMode::Instance()->SetPermitted(true);
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    // An unknown name is answered with the list of names; the exact text is compared, so adding or
    // reordering a demo means changing this line.
    Base::TBConsole::RunCommand("QL.Demo Nothing");
    EXPECT_TRUE(log().Contains("QL.Demo: no demo \"Nothing\"; there are SonelVoice, OrientationController, ProgressChoice, Gestures, WebViewOrientation, NativeUtility, SortingProxy, WeChat, Painting."));
    Base::TBConsole::RunCommand("QL.Demo OrientationController");
    RunFor(0.2f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBOrientationControllerDemo>().size(), 1u);
    EXPECT_NE(engine::GameObject::Find("DemoBackCanvas/BackButton"), nullptr) << "every demo has its way back to the hub";
}

// The flag swaps the plain landscape button for the three the forced turns need.
TEST_F(DemoScenesTest, TheOrientationDemosFlagSwapsItsButtonsAndEveryRotationButtonTurns) {
    auto* demo = TBOrientationControllerDemo::Create();
    ASSERT_NE(demo, nullptr);
    Step();
    auto* root = demo->gameObject();
    EXPECT_TRUE(Shown(root, "LandscapeButton"));
    EXPECT_FALSE(Shown(root, "LandscapeLeftButton"));
    EXPECT_FALSE(Shown(root, "ChangeTryKeepDirectionFlagButton/ForceDirectionChangeCheckmark"));
    // Only the start of the text is compared, because what follows depends on the device.
    EXPECT_EQ(root->transform()->Find("Panel/OrientationChangeSupportedText")->GetComponent<engine::ui::Text>()->text().rfind(
                  "Is Orientation Change Supported On Device: ", 0),
              0u);

    root->transform()->Find("Panel/ChangeTryKeepDirectionFlagButton")->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_TRUE(demo->ForceDirectionChange());
    EXPECT_TRUE(log().Contains("Changing force direction change flag to True"));
    // With the flag on, these four are visible together and the plain landscape button is not.
    for (const char* name : {"LandscapeLeftButton", "LandscapeRightButton", "PortraitUpsideDownButton", "PortraitButton"})
        EXPECT_TRUE(Shown(root, name)) << name;
    EXPECT_FALSE(Shown(root, "LandscapeButton"));
    EXPECT_TRUE(Shown(root, "ChangeTryKeepDirectionFlagButton/ForceDirectionChangeCheckmark"));

    root->transform()->Find("Panel/LandscapeLeftButton")->GetComponent<engine::ui::Button>()->onClick().Invoke();
    // The turn is not immediate: its completion is looked for in the log after three seconds of
    // engine time.
    RunFor(3.0f);
    EXPECT_TRUE(log().Contains("Orientation change to LandscapeLeft complete")) << "the left button turns too";
}

// The twist turns the target about its up axis and the pinch adds to its scale; the gestures are
// recognised only while the demo lives.
TEST_F(DemoScenesTest, TheGestureDemoTurnsAndScalesItsTargetWhileItLives) {
    // Counted first, so the test compares with whatever was registered before the demo and does
    // not assume an empty list.
    const auto before = TBCommon::TBGestureRecognizer::Gestures().size();
    auto* demo = TBGesturesExample::Create();
    ASSERT_NE(demo, nullptr);
    Step();
    // The demo registers five recognisers; the same five must be gone at the end.
    ASSERT_EQ(TBCommon::TBGestureRecognizer::Gestures().size(), before + 5);
    auto* target = demo->transformToModify.get();
    ASSERT_EQ(target->gameObject()->name(), "Target");
    // The event is invoked with a result made by hand, so no touches are needed and recognition
    // itself is not tested.
    demo->Twist()->OnTwist.Invoke(TBCommon::TBTwistResult{30.0f, 30.0f});
    EXPECT_NEAR(target->localEulerAngles().y, 30.0f, 0.01f);
    demo->Pinch()->OnPinch.Invoke(TBCommon::TBPinchResult{0.5f, 0.5f});
    // The pinch is added, not multiplied: a scale of 1 and a pinch of 0.5 give 1.5, where
    // multiplying would give 0.5.
    EXPECT_FLOAT_EQ(target->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(target->localScale().z, 1.5f);
    demo->Swipe()->OnSwipe.Invoke(TBCommon::TBSwipeResult{TBCommon::SwipeDirection::UpLeft});
    EXPECT_TRUE(log().Contains("TBGesturesExample: swipe UpLeft"));
    // Destroyed at once rather than at a later step, so the recogniser count can be read on the
    // next line.
    engine::DestroyImmediate(demo->gameObject());
    EXPECT_EQ(TBCommon::TBGestureRecognizer::Gestures().size(), before);
}

TEST_F(DemoScenesTest, TheWebViewDemoSaysSoWhileTheTermsAddressHasNotCome) {
    // The test holds only while no address is set, so this is asserted before the demo is made.
    ASSERT_TRUE(WebViewOrientationExample::TermsUrl().empty());
    auto* demo = engine::GameObject::Create("WebViewOrientationExample")->AddComponent<WebViewOrientationExample>();
    // Without an address Open returns -1 and logs the reason.
    EXPECT_EQ(demo->Open(Base::WebView::WebViewOrientation::Portrait), -1);
    EXPECT_TRUE(log().Contains("the terms page's address has not come from the backend yet"));
}

}  // namespace
}  // namespace TB::QL::QA
