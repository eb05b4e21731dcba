// The photo shutter: its flash shows while its fade runs and goes when the fade ends, and the
// lesson utilities play it, with the shutter's click, when a mascot's photo prints.
#include <gtest/gtest.h>

#include "app/lesson/LessonShutterEffect.h"
#include "app/lesson/LessonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

class LessonShutterEffectTest : public engine::testing::EngineTest {
protected:
    LessonShutterEffect* MakeShutter() {
        auto* shutter = engine::GameObject::Create("Shutter")->AddComponent<LessonShutterEffect>();
        flash = engine::GameObject::Create("Flash", shutter->transform())->AddComponent<engine::vector::VectorRenderer>();
        flash->SetEnabled(false);
        shutter->svgs = {flash};
        shutter->SetCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f));
        shutter->DoInitialize();
        return shutter;
    }
    engine::vector::VectorRenderer* flash = nullptr;
};

TEST_F(LessonShutterEffectTest, TheFlashShowsWhileTheFadeRunsAndGoesAtItsEnd) {
    auto* shutter = MakeShutter();
    shutter->Play();
    EXPECT_EQ(shutter->flashRender.get(), flash) << "taken from its children on first use";
    EXPECT_TRUE(flash->enabled());
    Step(0.1f);
    EXPECT_TRUE(flash->enabled()) << "the fade is still running";
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_FALSE(flash->enabled());
}

TEST_F(LessonShutterEffectTest, TheLessonUtilitiesPlayTheirShutterAndWithoutOneDoNothing) {
    auto* utils = engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
    utils->PlayShutterEffect(true);  // no shutter set: only the click, through no sound player
    utils->shutterEffect = MakeShutter();
    utils->PlayShutterEffect(false);
    EXPECT_TRUE(flash->enabled());
}

}  // namespace
}  // namespace TB::QL::Lesson
