#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "app/minigames/Balloon/BalloonChoice.h"
#include "app/minigames/Balloon/BalloonSceneCtrl.h"
#include "app/minigames/ReloadableTap.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"

namespace TB::QL::Minigame {
namespace {

// The balloon game on four balloons that drift on the physics inside the fence, under a main
// camera of half height 5 on a 16:10 screen (the fence then runs from x -8 to 2).
class BalloonGameTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::MakingBun);
        engine::Screen::SetResolution(1280, 800);
        auto* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
    }
    void MakeGame() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<ReloadableTap>();
        game->maxChoiceNum = 4;
        scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<BalloonSceneCtrl>();
        tap = engine::GameObject::Create("Tap", root->transform())->AddComponent<TapActivity>();
        tap->noRepeatClick = true;
        auto* start = engine::GameObject::Create("Start", scene->transform())->transform();
        start->SetPosition({-3.0f, -3.0f, 0.0f});
        scene->border = engine::GameObject::Create("Border", scene->transform());
        scene->border->SetActive(false);
        scene->borderCol = scene->border->AddComponent<engine::EdgeCollider2D>();
        for (int i = 0; i < 4; ++i) {
            auto* object = MakeTapObject("Balloon" + std::to_string(i), scene->transform())->gameObject();
            auto* balloon = object->AddComponent<BalloonChoice>();
            balloon->rig = object->AddComponent<engine::Rigidbody2D>();
            balloon->rig->SetGravityScale(-0.05f);
            balloon->rig->SetDrag(1.0f);
            auto* circle = object->AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(0.9f);
            circle->SetBounciness(0.9f);
            balloon->col = circle;
            balloon->BalloonStartPos = start;
            // Fast enough to leave the fence on either side were it not there.
            balloon->balloonStartVelocity = {i % 2 == 0 ? 9.0f : -9.0f, 4.0f};
            balloon->balloonSVG = engine::GameObject::Create("Look", object->transform());
            balloon->resultGO = engine::GameObject::Create("Result", object->transform());
            scene->ChoiceList.push_back(balloon);
        }
        game->sceneCtrl = scene;
        game->gameActivity = tap;
    }
    BalloonChoice* Balloon(int i) const { return dynamic_cast<BalloonChoice*>(scene->ChoiceList[static_cast<size_t>(i)].get()); }
    BalloonChoice* Right() const { return tap->CorrectTap->GetComponent<BalloonChoice>(); }
    BalloonChoice* AWrong() const { return tap->GetWrongObjects().front()->GetComponent<BalloonChoice>(); }

    ReloadableTap* game = nullptr;
    BalloonSceneCtrl* scene = nullptr;
};

// The balloons go out one by one, 0.5 s apart, and the question opens 0.5 s + 1 s after the last
// one; they rise on the physics and stay within the fence.
TEST_F(BalloonGameTest, TheBalloonsGoOutInTurnAndDriftInsideTheFence) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play(game);
    for (int i = 0; i < 200 && !Balloon(0)->gameObject()->activeSelf(); ++i) Step();
    ASSERT_TRUE(Balloon(0)->gameObject()->activeSelf());
    EXPECT_TRUE(scene->border->activeSelf()) << "the fence stands while the round runs";
    EXPECT_FALSE(Balloon(1)->gameObject()->activeSelf());
    RunFor(1.45f);
    EXPECT_FALSE(Balloon(3)->gameObject()->activeSelf()) << "the last one starts 1.5 s after the first";
    RunFor(0.1f);
    EXPECT_TRUE(Balloon(3)->gameObject()->activeSelf());
    RunFor(1.35f);
    EXPECT_FALSE(tap->Interactable());
    RunFor(0.2f);
    EXPECT_TRUE(tap->Interactable()) << "the question opens 1.5 s after the last balloon";

    RunFor(8.0f);
    for (int i = 0; i < 4; ++i) {
        const auto at = Balloon(i)->transform()->position();
        EXPECT_NE(at.y, -3.0f) << "balloon " << i << " moved";
        EXPECT_LT(at.x, BalloonSceneCtrl::FenceRight) << "balloon " << i << " stays left of the fence";
        EXPECT_GT(at.x, -8.0f);
        EXPECT_LT(at.y, 5.0f);
        EXPECT_FLOAT_EQ(Balloon(i)->transform()->localScale().x, 1.0f) << "grown to full size";
    }
}

// A wrong balloon shoots off and is gone within 1 s, out of the physics and untouchable; the
// right one is left as it is. 3 s after the right tap the others float away upwards, the fence
// goes, and the next round's balloons are back at the start, hidden, 2 s before its pinyin.
TEST_F(BalloonGameTest, AWrongBalloonShootsOffAndTheRoundEndsWithTheRestFloatingAway) {
    MakeRun({{1}, {2}});
    MakeGame();
    Play(game);
    WaitUntilTappable();
    auto* wrong = AWrong();
    auto* right = Right();
    TapOn(tap->GetWrongObjects().front());
    EXPECT_FALSE(wrong->col->enabled());
    EXPECT_FALSE(wrong->rig->simulated());
    EXPECT_TRUE(wrong->IsFlyingOff());
    RunFor(1.05f);
    EXPECT_FALSE(wrong->IsFlyingOff());
    EXPECT_NEAR(wrong->transform()->localScale().x, 0.0f, 1e-4f) << "it shrank away";
    EXPECT_EQ(engine::Physics2D::OverlapPoint({wrong->transform()->position().x, wrong->transform()->position().y}), nullptr);

    const auto before = right->transform()->localScale();
    TapRight();
    EXPECT_EQ(right->transform()->localScale(), before);
    EXPECT_TRUE(right->col->enabled());
    EXPECT_TRUE(right->rig->simulated());
    RunFor(2.9f);
    EXPECT_TRUE(scene->border->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(scene->border->activeSelf()) << "the fence goes 3 s after the right tap";
    EXPECT_GT(right->rig->velocity().y, 5.0f) << "it floats away upwards";
    EXPECT_EQ(Logged("the balloons float away"), 1);
    RunFor(1.1f);
    EXPECT_FALSE(right->gameObject()->activeSelf()) << "the next round's reset hides it";
    EXPECT_EQ(right->transform()->position(), engine::Vector3(-3.0f, -3.0f, 0.0f));
    EXPECT_EQ(right->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(Logged("the sign asks"), 1);
    RunFor(2.0f);
    EXPECT_EQ(Logged("the sign asks"), 2) << "the new pinyin shows 2 s after the reload";
    EXPECT_TRUE(wrong->col->enabled()) << "the wrong balloon came back whole";
    EXPECT_TRUE(wrong->rig->simulated());
    EXPECT_EQ(Logged("MarkCharacterScore: character 1 wrong"), 1);
}

// A reload during a wrong balloon's flight stops it and brings the balloon back to its start.
TEST_F(BalloonGameTest, AReloadDuringTheWrongFlightStopsItAndRestoresTheBalloon) {
    MakeRun({{1}});
    MakeGame();
    Play(game);
    WaitUntilTappable();
    auto* wrong = AWrong();
    wrong->PlayWrong();
    RunFor(0.3f);
    ASSERT_TRUE(wrong->IsFlyingOff());
    wrong->DoReload();
    EXPECT_FALSE(wrong->IsFlyingOff());
    EXPECT_TRUE(wrong->col->enabled());
    EXPECT_TRUE(wrong->rig->simulated());
    EXPECT_EQ(wrong->transform()->position(), engine::Vector3(-3.0f, -3.0f, 0.0f));
    const float tilt = wrong->transform()->eulerAngles().z;
    EXPECT_TRUE(tilt <= 30.01f || tilt >= 329.99f) << tilt;
    wrong->DoStart();
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(wrong->transform()->localScale().x, 1.0f) << "nothing of the flight shrinks it any more";
}

// The fence is a closed loop from the screen's left edge to world x 2 over the full height, built
// from the main camera whatever the screen's width.
TEST_F(BalloonGameTest, TheFenceEndsAtXTwoWhateverTheScreen) {
    struct Case {
        int width, height;
        float left;
    };
    for (const Case c : {Case{1280, 800, -8.0f}, Case{2400, 1080, -5.0f * 2400.0f / 1080.0f}, Case{800, 800, -5.0f}}) {
        engine::Screen::SetResolution(c.width, c.height);
        MakeGame();
        scene->BuildFence();
        const std::vector<engine::Vector2> expected = {{c.left, -5}, {c.left, 5}, {2, 5}, {2, -5}, {c.left, -5}};
        const auto& points = scene->borderCol->points();
        ASSERT_EQ(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, expected[i].x, 1e-3f) << c.width << "x" << c.height << " point " << i;
            EXPECT_NEAR(points[i].y, expected[i].y, 1e-3f) << c.width << "x" << c.height << " point " << i;
        }
    }
    // A balloon right of the fence is outside it: the loop's right side is at x 2.
    scene->border->SetActive(true);
    EXPECT_TRUE(engine::Physics2D::Raycast({3, 0}, {-1, 0}, 5).collider == scene->borderCol.get());
    EXPECT_NEAR(engine::Physics2D::Raycast({3, 0}, {-1, 0}, 5).point.x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace TB::QL::Minigame
