/*
 * Exercises small lesson props one at a time, each built from bare game objects with round numbers
 * that make the expected results easy to work out. Where exact time steps matter, a test calls the
 * prop's per-frame method itself, often with the component disabled so that engine frames add
 * nothing. The other tests let simulated frames run through Step and RunFor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/CoverObject.h"
#include "app/lesson/FerrisWheelBehaviour.h"
#include "app/lesson/GameObjectActiveSwitcher.h"
#include "app/lesson/LessonSurfingHelper.h"
#include "app/lesson/ProgressUI.h"
#include "app/lesson/RiceFall.h"
#include "app/lesson/TapRaiseSun.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using LessonPropsTest = engine::testing::EngineTest;

// A trigger that counts its starts and reports at once.
class CountingTrigger : public Core::InteractBehaviourTrigger {
public:
    int starts = 0;

protected:
    // Finishes within the same call, so no frame has to pass between a start and its report.
    void DoMyInteractLogic() override {
        ++starts;
        DoMyInteractFinish();
    }
};

TEST_F(LessonPropsTest, ACoverFidgetsEveryIdleTimeUntilItIsUncovered) {
    auto* cover = engine::GameObject::Create("Cover")->AddComponent<CoverObject>();
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<CountingTrigger>();
    cover->idleTrigger = idle;
    cover->Init();
    cover->SetEnabled(false);  // frames are stepped by hand below
    cover->Tick(4.0f);
    EXPECT_EQ(idle->starts, 0);
    // The count reaches 5.2 s here; the cover starts its idle trigger once and takes 5 s off
    // instead of going back to zero.
    cover->Tick(1.2f);
    EXPECT_EQ(idle->starts, 1);
    EXPECT_NEAR(cover->idleTriggerTimeCounter, 0.2f, 1e-5f) << "the count goes on from the remainder";
    // Enabled again so that the 12 s run below, long enough for two more idle periods, would
    // fidget if uncovering had not ended it.
    cover->SetEnabled(true);
    bool ended = false;
    // The cover and the flag are parameters because a coroutine's frame keeps its parameters,
    // whereas captures stay in the lambda object.
    auto uncover = [](CoverObject* c, bool* done) -> engine::Routine {
        co_await c->PlayUncover();
        *done = true;
    };
    cover->StartCoroutine(uncover(cover, &ended));
    EXPECT_TRUE(ended) << "without an uncover behaviour the routine ends where it started";
    RunFor(12.0f);
    EXPECT_EQ(idle->starts, 1) << "no fidgeting once uncovered";
}

TEST_F(LessonPropsTest, RicePoursAGrainEveryGapAndSeveralInALongFrame) {
    auto* root = engine::GameObject::Create("Rice");
    auto* rice = root->AddComponent<RiceFall>();
    rice->ricePrefab = engine::GameObject::Create("Grain");
    rice->ricePrefab->SetActive(false);
    rice->StartPoint = engine::GameObject::Create("Start", root->transform())->AddComponent<engine::BoxCollider2D>();
    rice->FallPoint = engine::GameObject::Create("Fall", root->transform())->AddComponent<engine::BoxCollider2D>();
    rice->pourRiceTime = 2.0f;
    // Ten grains over 2 s give a gap of 0.2 s, so 0.15 s starts none, 0.25 s one and 0.9 s four.
    // The third number is the angle at which a grain comes to rest.
    for (int i = 0; i < 10; ++i) rice->RicePosList.push_back({static_cast<float>(i) * 0.1f, -1.0f, 45.0f});
    rice->PourRice();
    Step(0.1f);
    Step(0.05f);
    EXPECT_EQ(rice->StartedGrains(), 0);
    Step(0.1f);  // 0.25 s
    EXPECT_EQ(rice->StartedGrains(), 1);
    Step(0.65f);  // 0.9 s: four gaps
    EXPECT_EQ(rice->StartedGrains(), 4) << "a long frame starts every grain that fell due";
    RunFor(3.0f);
    EXPECT_EQ(rice->StartedGrains(), 10);

    // Seven grains over 1 s: at exactly 1 s, 1 / (1 / 7) is a rounding below 7 gaps, and the
    // pour's end still starts the last grain.
    rice->pourRiceTime = 1.0f;
    rice->RicePosList.resize(7);
    Step(0.25f);  // the pour's first count takes the frame time of the frame it starts in
    rice->PourRice();
    for (int frame = 0; frame < 4; ++frame) Step(0.25f);
    EXPECT_EQ(rice->StartedGrains(), 7);
    RunFor(1.0f);
    const auto grains = root->transform()->childCount();
    // The 2 are the start and fall points, which are also children of the root; the prefab stands
    // outside it. The last grain is index 6 of the shortened list, hence x 0.6 below.
    EXPECT_EQ(grains, 2 + 10 + 7) << "each grain settles under the rice";
    auto* last = root->transform()->GetChild(grains - 1);
    EXPECT_NEAR(last->localPosition().x, 0.6f, 1e-3f);
    EXPECT_NEAR(last->localEulerAngles().z, 45.0f, 1e-2f);
}

TEST_F(LessonPropsTest, AFerrisWheelTappedSlowsToAStopAndTappedAgainSpeedsUp) {
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<FerrisWheelBehaviour>();
    wheel->speed = 30;
    wheel->acceleration = 10;
    wheel->rotateCenter = engine::GameObject::Create("Centre")->transform();
    auto* cabin = engine::GameObject::Create("Cabin", wheel->rotateCenter.get())->transform();
    wheel->transformsDontRotate = {cabin};
    // One frame lets the wheel start up and take its full speed.
    Step();
    EXPECT_EQ(wheel->currentSpeed, 30.0f) << "turning from the start";
    wheel->StartInteract({});
    // From 30 at 10 a second, stopping takes 3 s: 15 is left after 1.5 s, and at 3.1 s the speed
    // is held at exactly 0 and does not turn negative.
    RunFor(1.5f);
    EXPECT_NEAR(wheel->currentSpeed, 15.0f, 0.3f);
    RunFor(1.6f);
    EXPECT_EQ(wheel->currentSpeed, 0.0f);
    const float stopped = wheel->rotateCenter->eulerAngles().z;
    RunFor(1.0f);
    EXPECT_EQ(wheel->rotateCenter->eulerAngles().z, stopped) << "a stopped wheel stays";
    wheel->StartInteract({});
    RunFor(3.1f);
    EXPECT_EQ(wheel->currentSpeed, 30.0f);
    // A w of 1 and one of -1 both mean no rotation, hence the absolute value. The cabin is a child
    // of the turning centre, so it has to be turned back to stay upright.
    EXPECT_NEAR(std::abs(cabin->rotation().w), 1.0f, 1e-5f) << "the cabins stay upright";
}

// The sun's per-tap hook, reached as a counted tap reaches it.
class TappedSun : public TapRaiseSun {
public:
    void CountedTap() { DoEachTapBehaviour(); }
};

TEST_F(LessonPropsTest, EachTapRaisesTheSunsTargetAndTheBlendFollowsAtHalfAUnitASecond) {
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<TappedSun>();
    // Four taps make a full blend, so each adds 0.25. Two taps set the target to 0.5; following
    // for 0.2 s gives 0.1, and 1 s more would reach 0.6 but stops at the target.
    sun->tapCount = 4;
    sun->SetEnabled(false);
    sun->CountedTap();
    EXPECT_FLOAT_EQ(sun->targetBlend, 0.25f);
    sun->CountedTap();
    sun->Follow(0.2f);
    EXPECT_FLOAT_EQ(sun->blend, 0.1f);
    sun->Follow(1.0f);
    EXPECT_FLOAT_EQ(sun->blend, 0.5f) << "no further than the target";
}

TEST_F(LessonPropsTest, AnObjectInBothListsOfTheSwitcherEndsInactive) {
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<GameObjectActiveSwitcher>();
    auto* on = engine::GameObject::Create("On");
    on->SetActive(false);
    auto* both = engine::GameObject::Create("Both");
    switcher->_activeTargets = {on, both};
    // The deactivating list is applied after the activating one, so it has the last word on an
    // object in both.
    switcher->_deActiveTargets = {both};
    switcher->SwitchActive();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(both->activeSelf());
}

TEST_F(LessonPropsTest, AWaveModelPastTheRightBorderWrapsBehindTheOthers) {
    auto* sea = engine::GameObject::Create("Sea");
    auto* surf = sea->AddComponent<LessonSurfingHelper>();
    surf->moveSpeed = 1.0f;
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        auto* model = engine::GameObject::Create("Wave", sea->transform())->transform();
        model->SetLocalPosition({x, 0, 0});
        surf->waveModels.emplace_back(model);
    }
    // This frame lets the helper start up but also moves the models, so the last one is put back
    // on the border before the move made by hand: 1.5 + 0.1 - 4 = -2.4.
    Step();
    surf->waveModels[3]->SetLocalPosition({1.5f, 0, 0});
    surf->MoveWaves(0.1f);
    EXPECT_NEAR(surf->waveModels[3]->localPosition().x, -2.4f, 1e-5f) << "1.6 is past 1.5: back by 4 model lengths";
    EXPECT_NEAR(surf->GetLeftWavePosition().x, -2.4f, 1e-5f);
}

// Cells an eighth of the borders' distance apart, centred between them; up to the index they are
// on (the one at it fading in), after it off.
TEST_F(LessonPropsTest, AProgressRowLaysItsCellsOutAndLightsThemUpToTheIndex) {
    auto* row = engine::GameObject::Create("Row");
    auto* progress = row->AddComponent<ProgressUI>();
    // Switched off so that only the two calls below build the row.
    progress->InitOnStart = false;
    auto* cell = engine::GameObject::Create("Cell");
    cell->SetActive(false);
    auto* creator = cell->AddComponent<SVGCharacter::SVGCharacterCreator>();
    creator->_autoDisplay = false;
    auto* item = cell->AddComponent<CharacterGridItem>();
    item->SVGCharacter = creator;
    progress->progressItemPrefab = item;
    progress->leftBoarder = engine::GameObject::Create("Left", row->transform())->transform();
    progress->rightBoarder = engine::GameObject::Create("Right", row->transform())->transform();
    progress->leftBoarder->SetLocalPosition({-4, 1, 0});
    progress->rightBoarder->SetLocalPosition({4, 1, 0});
    progress->CharIDList = {1, 2, 3};
    progress->Init();
    progress->Init();
    const auto& cells = progress->Items();
    ASSERT_EQ(cells.size(), 3u) << "a second Init adds none";
    for (int i = 0; i < 3; ++i) {
        // The borders are 8 apart, so cells stand 1 apart, and three of them centred land at x -1,
        // 0 and 1.
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->transform()->localPosition(), (engine::Vector3{static_cast<float>(i) - 1, 1, 0}));
        EXPECT_NEAR(cells[static_cast<std::size_t>(i)]->SVGCharacter->CharacterColor().a, 30.0f / 255.0f, 1e-4f) << "off at first";
    }
    // The index starts before the first cell, so the first move reaches 0 and the second 1.
    progress->MoveNext();
    progress->MoveNext();
    EXPECT_EQ(progress->CurIndex(), 1);
    EXPECT_EQ(cells[0]->SVGCharacter->CharacterColor().a, 1.0f);
    EXPECT_LT(cells[1]->SVGCharacter->CharacterColor().a, 1.0f) << "fading in";
    RunFor(0.6f);
    EXPECT_EQ(cells[1]->SVGCharacter->CharacterColor().a, 1.0f);
    EXPECT_NEAR(cells[2]->SVGCharacter->CharacterColor().a, 30.0f / 255.0f, 1e-4f);
}

}  // namespace
}  // namespace TB::QL::Lesson
