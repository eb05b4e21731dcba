/*
 * Taps buttons and checks the tween and the event that follow. A touch goes straight into the
 * TapChecker, which passes it to the SvgButton on the same object; the button raises its event and
 * plays the tween chosen by tapTween. Frames then run so that the scale or position can be read
 * during the tween and after it.
 */
#include "app/activities/SvgButton.h"

#include <gtest/gtest.h>

#include "app/activities/TapChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

using SvgButtonTest = engine::testing::EngineTest;

// Plain pointers for the test to reach the parts; they own nothing.
struct Made {
    engine::GameObject* object;
    Core::TapChecker* checker;
    SvgButton* button;
};

Made MakeButton(SvgButton::eTapTween kind) {
    auto* object = engine::GameObject::Create("Button");
    // A scale other than 1 shows that growth is relative: a tenth of 2 gives 2.2, where adding 0.1
    // would give 2.1.
    object->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* checker = object->AddComponent<Core::TapChecker>();
    auto* button = object->AddComponent<SvgButton>();
    button->tapTween = kind;
    return {object, checker, button};
}

TEST_F(SvgButtonTest, ATapBouncesTheScaleOnceAndATapMidBounceStartsFromTheRecordedScale) {
    auto [object, checker, button] = MakeButton(SvgButton::eTapTween::Scale);
    int raised = 0;
    button->eventTrigger.Add([&] { ++raised; });
    checker->OnTouch();
    EXPECT_EQ(raised, 1);
    // Long enough to reach the top of the bounce.
    RunFor(0.1f);
    EXPECT_NEAR(object->transform()->localScale().x, 2.2f, 1e-3f) << "up by a tenth";
    // A bounce measured from the grown 2.2 would climb to 2.42 and settle too high, so the scale
    // recorded before the first tap has to be kept.
    checker->OnTouch();  // halfway back down
    RunFor(0.05f);
    EXPECT_LE(object->transform()->localScale().x, 2.2f + 1e-3f) << "a second tap never grows from a grown scale";
    RunFor(0.3f);
    EXPECT_NEAR(object->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(raised, 2);
}

TEST_F(SvgButtonTest, AShakeEndsWhereItStartedAndNoneOnlyRaisesTheEvent) {
    auto shaken = MakeButton(SvgButton::eTapTween::Shake);
    shaken.object->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    shaken.checker->OnTouch();
    RunFor(0.25f);
    // Read in the middle of the shake, so a tween that never moved the button can't pass the end
    // check below.
    EXPECT_NE(shaken.object->transform()->localPosition().x, 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(shaken.object->transform()->localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shaken.object->transform()->localPosition().y, 2.0f, 1e-4f);

    auto still = MakeButton(SvgButton::eTapTween::None);
    int raised = 0;
    still.button->eventTrigger.Add([&] { ++raised; });
    still.checker->OnTouch();
    RunFor(0.2f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(still.object->transform()->localScale().x, 2.0f);
}

}  // namespace
}  // namespace TB::QL::Utils
