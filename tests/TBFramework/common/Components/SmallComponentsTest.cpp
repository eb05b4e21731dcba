#include <gtest/gtest.h>

#include "TBFramework/common/Components/AspectRatioHelper.h"
#include "TBFramework/common/Components/ColliderScroller.h"
#include "TBFramework/common/Components/ConstantHover.h"
#include "TBFramework/common/Components/ConstantRotate.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TBCommon {
namespace {

class SmallComponentsTest : public engine::testing::EngineTest {};

TEST_F(SmallComponentsTest, AHoverBobsAroundWhereItStartedAndResumesItsPhase) {
    auto* hover = engine::GameObject::Create("hover")->AddComponent<ConstantHover>();
    hover->transform()->SetLocalPosition({2, 1, 3});
    // Fixed frames of 1/100 s: the first frame starts it.
    auto at = [&](float seconds) {
        while (engine::Time::time() + 1e-4f < seconds) Step(0.01f);
        return hover->transform()->localPosition();
    };
    Step(0.01f);
    const float start = engine::Time::time();
    EXPECT_NEAR(at(start + 0.25f).y, 1.3f, 1e-3f);
    EXPECT_NEAR(at(start + 0.75f).y, 0.7f, 1e-3f);
    EXPECT_EQ(hover->transform()->localPosition().x, 2.0f);
    at(start + 1.4f);
    hover->Toggle(false);
    const float frozen = hover->transform()->localPosition().y;
    at(start + 11.4f);
    EXPECT_EQ(hover->transform()->localPosition().y, frozen);
    hover->Toggle(true);
    Step(0.0f);
    EXPECT_NEAR(hover->transform()->localPosition().y, frozen, 1e-3f) << "on again, it goes on from phase 0.4 s";

    auto* spin = engine::GameObject::Create("spin")->AddComponent<ConstantRotate>();
    spin->speed = 90;
    RunFor(1.0f);
    EXPECT_NEAR(spin->transform()->eulerAngles().z, 90.0f, 2.0f);
    EXPECT_NEAR(spin->GetLastIncrease(), 1.5f, 1e-3f);
}

TEST_F(SmallComponentsTest, AspectRatiosAreReadUpToTheFirstTextThatIsNone) {
    engine::GameObject* go = engine::GameObject::Create("camera");
    go->AddComponent<engine::Camera>();
    auto* helper = go->AddComponent<AspectRatioHelper>();
    helper->Resolutions = {"16x9", "4:3", "wide", "21x9"};
    helper->ReadData();
    ASSERT_EQ(helper->data().size(), 2u);
    EXPECT_EQ(helper->data()[0].name, "16x9");
    EXPECT_NEAR(helper->data()[1].aspectratio, 4.0f / 3.0f, 1e-6f);
    EXPECT_EQ(helper->aspects().size(), 2u);
    helper->Resolutions = {"16xnine", "4:3"};
    helper->ReadData();
    EXPECT_EQ(helper->data().size(), 1u);
    EXPECT_EQ(log().Count(engine::LogType::Error, "'16xnine' is not WIDTHxHEIGHT"), 1);

    auto* bare = engine::GameObject::Create("bare")->AddComponent<AspectRatioHelper>();
    bare->Resolutions = {"16x9"};
    bare->ReadData();
    EXPECT_EQ(log().Count(engine::LogType::Error, "You need to attach this script to an object with a camera component !"), 1);
}

// A strip wider than the camera's view follows the finger in world units, coasts on after the
// finger lifts and comes to rest with its edges still outside the view.
TEST_F(SmallComponentsTest, AColliderScrollerDragsItsObjectWithThePointerInsideTheView) {
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->SetOrthographic(true);  // 10 high, 1920 x 1080 pixels
    eye->SetTag("MainCamera");
    auto* strip = engine::GameObject::Create("Strip");
    strip->AddComponent<engine::BoxCollider2D>()->SetSize({40, 4});
    auto* scroller = strip->AddComponent<ColliderScroller>();
    Step();
    ASSERT_NE(scroller->scroller(), nullptr);
    const float unitsPerPixel = 10.0f / 1080.0f;

    engine::Input::InjectPointerDown(0, {960, 540});
    Step();
    engine::Input::InjectPointerMove(0, {1068, 540});
    Step();
    EXPECT_NEAR(strip->transform()->position().x, 108 * unitsPerPixel, 1e-3f) << "the strip moves with the finger";
    EXPECT_EQ(strip->transform()->position().y, 0.0f) << "inside its height the view does not move it up";
    engine::Input::InjectPointerMove(0, {1176, 540});
    Step();
    const float released = strip->transform()->position().x;
    EXPECT_NEAR(released, 216 * unitsPerPixel, 1e-3f);
    engine::Input::InjectPointerUp(0);
    Step();
    RunFor(5.0f);
    const float rest = strip->transform()->position().x;
    EXPECT_GT(rest, released) << "it coasts on in the direction of the drag";
    EXPECT_LE(rest, 20.0f - 80.0f / 9.0f + 1e-3f) << "and stops with its left edge still left of the view";
    Step();
    EXPECT_EQ(strip->transform()->position().x, rest);
}

}  // namespace
}  // namespace TBCommon
