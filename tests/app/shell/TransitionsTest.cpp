/*
 * Plays the zoom and fade transitions and the dark mask in simulated time and checks the visible
 * state together with the callbacks. A transition runs in two halves: PlayTransitionIn covers the
 * screen and reports, then PlayTransitionOut uncovers it, reports and deactivates the object.
 * Several tests break that order on purpose, starting an out without an in, in the middle of an in
 * or on a hidden object, because a caller waiting for the callback would otherwise wait for good.
 * The mask tests follow the sprite and the touch-blocking collider separately, since the two go
 * off at different times.
 */
#include <gmock/gmock.h>

#include "app/shell/Transition/DarkMask.h"
#include "app/shell/Transition/FadeTransition.h"
#include "app/shell/Transition/ZoomInTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

using namespace TB::QL::Common;

namespace {

// Builds a zoom whose stencil is a child object, so that its scale can be read as the progress of
// the transition.
class TransitionsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("ZoomIn");
        stencil = engine::GameObject::Create("Stencil", go->transform())->transform();
        // The open scale is 2 rather than 1, so a zoom that returned to a fixed unit scale would
        // fail the checks.
        stencil->SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
        zoom = go->AddComponent<ZoomInTransition>();
        zoom->type = CameraTransitionType::ZoomIn;
        zoom->stencil = stencil;
        // A frame runs before the test body, so the component has started while the stencil still
        // has its open scale of 2.
        Step();
    }

    engine::Transform* stencil = nullptr;
    ZoomInTransition* zoom = nullptr;
};

TEST_F(TransitionsTest, AZoomCoversAndUncoversAndIsInTransitionThroughout) {
    int covered = 0;
    int uncovered = 0;
    zoom->PlayTransitionIn([&] { ++covered; });
    EXPECT_TRUE(zoom->InTransition());
    // At 0.3 s the cover is not yet complete; by 0.5 s in total it is. The two checks bracket the
    // duration without fixing it to a frame.
    RunFor(0.3f);
    EXPECT_EQ(covered, 0);
    RunFor(0.2f);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(stencil->localScale(), engine::Vector3::zero());
    // Covered does not mean finished: the transition counts as running until the out half ends, so
    // nothing else may treat the screen as free in between.
    EXPECT_TRUE(zoom->InTransition());

    zoom->PlayTransitionOut([&] { ++uncovered; });
    RunFor(0.5f);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(zoom->InTransition());
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
    // The in callback must not fire again when the out half completes.
    EXPECT_EQ(covered, 1);
}

TEST_F(TransitionsTest, AZoomOutWithoutAZoomInStillHidesAndCallsBack) {
    // The stencil is moved off its open scale after the setup. The zoom-out must still end at 2,
    // so its target is the remembered scale and not the one it finds at the start.
    stencil->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    bool finished = false;
    zoom->PlayTransitionOut([&] { finished = true; });
    RunFor(0.5f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
}

TEST_F(TransitionsTest, AZoomOutMidZoomInTakesOverTheStencil) {
    int covered = 0;
    bool finished = false;
    zoom->PlayTransitionIn([&] { ++covered; });
    // At 0.2 s the zoom-in is still shrinking the stencil. If it kept running beside the zoom-out,
    // the two would pull the scale in opposite directions.
    RunFor(0.2f);
    zoom->PlayTransitionOut([&] { finished = true; });
    RunFor(0.6f);
    // An interrupted zoom-in drops its callback; it is called neither at the takeover nor later.
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(stencil->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
}

class FadeAndMaskTest : public engine::testing::EngineTest {};

TEST_F(FadeAndMaskTest, AFadeCoversInAboutWaitTimeAndUncoversKeepingTheCoversColour) {
    auto* go = engine::GameObject::Create("Fade");
    auto* cover = engine::GameObject::Create("WhiteCover", go->transform())->AddComponent<engine::SpriteRenderer>();
    // An uneven colour with zero alpha shows whether the fade writes the alpha alone or replaces
    // the whole colour.
    cover->SetColor(engine::Color(1.0f, 0.9f, 0.8f, 0.0f));
    auto* fade = go->AddComponent<FadeTransition>();
    fade->whiteCover = cover;
    // The object starts inactive, so PlayTransitionIn has to activate it before the fade can run.
    go->SetActive(false);

    int covered = 0;
    fade->PlayTransitionIn([&] { ++covered; });
    EXPECT_TRUE(fade->InTransition());
    RunFor(0.2f);
    EXPECT_EQ(covered, 0);
    // After 0.2 s the cover is more than half opaque but the callback has not come; it comes by
    // 0.35 s, at full alpha.
    EXPECT_GT(fade->GetCoverAlpha(), 0.5f);
    RunFor(0.15f);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(fade->GetCoverAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(cover->color().g, 0.9f);

    bool finished = false;
    fade->PlayTransitionOut([&] { finished = true; });
    RunFor(0.35f);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(fade->GetCoverAlpha(), 0.0f);
    EXPECT_FALSE(fade->InTransition());
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FadeAndMaskTest, AFadeAlreadyAtItsTargetAnswersInTheSameFrame) {
    auto* go = engine::GameObject::Create("Fade");
    auto* cover = go->AddComponent<engine::SpriteRenderer>();
    cover->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto* fade = go->AddComponent<FadeTransition>();
    fade->whiteCover = cover;
    bool covered = false;
    fade->PlayTransitionIn([&] { covered = true; });
    // No frame has run since the call. With the cover already at alpha 1 there is nothing to fade,
    // so the callback comes from inside PlayTransitionIn.
    EXPECT_TRUE(covered);
}

TEST_F(FadeAndMaskTest, AFadeOutWhileHiddenStillAnswers) {
    auto* go = engine::GameObject::Create("Fade");
    auto* fade = go->AddComponent<FadeTransition>();
    fade->whiteCover = go->AddComponent<engine::SpriteRenderer>();
    go->SetActive(false);
    bool finished = false;
    fade->PlayTransitionOut([&] { finished = true; });
    // An inactive object gets no frame updates, so a fade-out started on it has to answer from
    // inside the call.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(fade->InTransition());
}

TEST_F(FadeAndMaskTest, AFadeOutMidFadeInTakesOverAndEnds) {
    auto* go = engine::GameObject::Create("Fade");
    auto* cover = go->AddComponent<engine::SpriteRenderer>();
    cover->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* fade = go->AddComponent<FadeTransition>();
    fade->whiteCover = cover;
    // The callback may be left out; here the fade-in is interrupted anyway.
    fade->PlayTransitionIn();
    RunFor(0.1f);
    bool finished = false;
    fade->PlayTransitionOut([&] { finished = true; });
    RunFor(0.3f);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(fade->GetCoverAlpha(), 0.0f);
}

// Builds a mask whose sprite and collider start disabled, with sorting order 3 and z 5 as the
// original values a later Show() has to bring back.
class DarkMaskTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("DarkMask");
        auto* maskObject = engine::GameObject::Create("Mask", go->transform());
        maskObject->transform()->SetPosition(engine::Vector3(1.0f, 2.0f, 5.0f));
        sprite = maskObject->AddComponent<engine::SpriteRenderer>();
        sprite->SetSortingOrder(3);
        sprite->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        sprite->SetEnabled(false);
        collider = go->AddComponent<engine::BoxCollider2D>();
        collider->SetEnabled(false);
        darkMask = go->AddComponent<DarkMask>();
        darkMask->mask = sprite;
        darkMask->blockCollider = collider;
        Step();
    }

    engine::SpriteRenderer* sprite = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    DarkMask* darkMask = nullptr;
};

TEST_F(DarkMaskTest, HideStopsSwallowingTouchesAtOnceWhileTheMaskFadesOverHalfASecond) {
    // Without an order or a position the sprite keeps its own; the last argument asks for the
    // collider that swallows touches.
    darkMask->Show(std::nullopt, std::nullopt, true);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(collider->enabled());
    RunFor(0.6f);
    // The mask is fully shown at alpha 0.5, not 1, so the scene behind stays visible.
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);

    darkMask->Hide();
    EXPECT_FALSE(collider->enabled());
    // Half way through the fade the sprite is still drawn, although touches already pass. After
    // 0.6 s in total it is off.
    RunFor(0.25f);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_GT(sprite->color().a, 0.0f);
    RunFor(0.35f);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
}

TEST_F(DarkMaskTest, ASecondShowWithoutOrderOrPositionRestoresTheFirstShowsOnes) {
    darkMask->Show(10, -2.0f, false);
    EXPECT_EQ(darkMask->GetMaskSortingOrder(), 10);
    // Only z is replaced: x and y stay 1 and 2.
    EXPECT_EQ(sprite->transform()->position(), engine::Vector3(1.0f, 2.0f, -2.0f));
    EXPECT_FALSE(collider->enabled());

    // There is no Hide() in between, so the values to restore must be those from before the first
    // Show(), 3 and 5, and not the 10 and -2 now in place.
    darkMask->Show();
    EXPECT_EQ(darkMask->GetMaskSortingOrder(), 3);
    EXPECT_EQ(sprite->transform()->position(), engine::Vector3(1.0f, 2.0f, 5.0f));
}

}  // namespace
