#include "app/qa/MiniGameAutoHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/activities/TapChecker.h"
#include "app/minigames/ChooseBySound/ChooseBySound.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/ReloadableShooting.h"
#include "app/minigames/ReloadableTap.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "app/minigames/ShootEgg/ShootingActivity.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TapObject.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::ContentTester {
namespace {

using Minigame::MiniGameActivity;

// Targets in a row at x = -2, 0, 2 (slots 0, 1, 2) before an orthographic camera; every
// simulated touch-down is noted by the slot it lands on.
class MiniGameAutoHandlerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
        eye->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
        TBCommon::TBInput::OnTouchDown.Add([this](TBCommon::TBTouch* touch) {
            const engine::Vector3 world = camera->ScreenToWorldPoint({touch->touchPosition.x, touch->touchPosition.y, 0});
            touched.push_back(static_cast<int>(std::lround(world.x / 2.0f)) + 1);
        });
    }

    engine::GameObject* Target(const std::string& name, int slot, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetPosition({2.0f * static_cast<float>(slot - 1), 0, 0});
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<TBCommon::TBRaycastReceiver>();
        return go;
    }

    // A run of `rounds` rounds at `round`: finished once round reaches rounds.
    void Rounds(MiniGameActivity* game, int rounds, int round) {
        ctrl = std::make_unique<MiniGameCtrl>(MiniGameType::Caterpillar);
        ctrl->RoundList.resize(static_cast<size_t>(rounds));
        game->GameCtrl = ctrl.get();
        game->CurRoundIndex = round;
    }

    void Play(MiniGameActivity* game, float seconds) {
        auto routine = MiniGameAutoHandler::Dispatch(game);
        ASSERT_TRUE(routine) << "a handler plays " << MiniGameAutoHandler::HandlerName(game);
        game->StartCoroutine(std::move(routine));
        RunFor(seconds);
    }

    // The egg game: eggs in slots 0 to 2, the right one in slot 1, the shooting on.
    Minigame::ReloadableShooting* EggGame() {
        auto* root = engine::GameObject::Create("MiniGame_ShootEgg");
        auto* game = root->AddComponent<Minigame::ReloadableShooting>();
        auto* shootingObject = engine::GameObject::Create("Shooting");
        shootingObject->transform()->SetParent(root->transform(), false);
        auto* shooting = shootingObject->AddComponent<Minigame::ShootingActivity>();
        for (int slot = 0; slot < 3; ++slot) {
            auto* egg = Target("Egg" + std::to_string(slot), slot, root)->AddComponent<Minigame::EggChoice>();
            egg->col = egg->GetComponent<engine::BoxCollider2D>();
            shooting->eggList.push_back(egg);
        }
        shooting->CorrectIndex = 1;
        game->gameActivity = shooting;
        shooting->InitializeActivity();
        shooting->StartActivity(nullptr);
        return game;
    }

    // The tap game: objects in slots 0 to 2, the right one in slot 1 with two child checkers of
    // its own, taps taken.
    Minigame::ReloadableTap* TapGame() {
        auto* root = engine::GameObject::Create("MiniGame_Tap");
        auto* game = root->AddComponent<Minigame::ReloadableTap>();
        auto* tapObject = engine::GameObject::Create("Tap");
        tapObject->transform()->SetParent(root->transform(), false);
        auto* tap = tapObject->AddComponent<Minigame::TapActivity>();
        for (int slot = 0; slot < 3; ++slot) {
            auto* go = Target("Choice" + std::to_string(slot), slot, root);
            go->AddComponent<Core::TapChecker>();
            auto* object = go->AddComponent<Minigame::TapObject>();
            if (slot == 1)
                for (int child = 0; child < 2; ++child)
                    object->childTapChecker.push_back(Target("Part" + std::to_string(child), 1, go)->AddComponent<Core::TapChecker>());
            tap->TheChooseList.push_back(object);
        }
        tap->SetCorrectTapAt(1);
        game->gameActivity = tap;
        tap->InitializeActivity();
        tap->StartActivity(nullptr);
        return game;
    }

    // The choose-by-sound game: choices in slots 0 to 2, the right one in slot 1, taps taken.
    Minigame::ChooseBySound* ChooseGame() {
        auto* root = engine::GameObject::Create("MiniGame_ChooseBySound");
        auto* game = root->AddComponent<Minigame::ChooseBySound>();
        for (int slot = 0; slot < 3; ++slot)
            game->TheChooseList.push_back(Target("Choice" + std::to_string(slot), slot, root)->AddComponent<Core::TapChecker>());
        game->_correctIndex = 1;
        game->_interactable = true;
        return game;
    }

    engine::Camera* camera = nullptr;
    std::unique_ptr<MiniGameCtrl> ctrl;
    std::vector<int> touched;
};

TEST_F(MiniGameAutoHandlerTest, TheEggGameShootsEveryWrongEggOnceThenTheCorrectEggThreeTimesPerTurn) {
    auto* game = EggGame();
    Rounds(game, 2, 0);
    Play(game, 6);
    // The third hit opens the egg and stops the shooting until the next round: no more shots.
    EXPECT_EQ(touched, (std::vector<int>{0, 2, 1, 1, 1}));
    EXPECT_EQ(game->TheShootingActivity()->GetCorrectChoice()->CurHit(), 3);
}

TEST_F(MiniGameAutoHandlerTest, TheTapGameTapsTheWrongObjectsThenTheRightOneUntilItIsAnswered) {
    auto* game = TapGame();
    Rounds(game, 1, 0);
    Play(game, 4);
    // Each wrong object once (its own checker), then the right object's first part: that answers
    // the question, and its second part is no longer tapped.
    EXPECT_EQ(touched, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(game->TheTapActivity()->Interactable());
}

TEST_F(MiniGameAutoHandlerTest, AGameAlreadyFinishedWhenItsHandlerStartsGetsNoGesture) {
    std::vector<MiniGameActivity*> games = {EggGame(), TapGame(), ChooseGame()};
    for (MiniGameActivity* game : games) {
        Rounds(game, 1, 1);
        Play(game, 3);
        EXPECT_TRUE(touched.empty()) << MiniGameAutoHandler::HandlerName(game);
    }
}

}  // namespace
}  // namespace TB::QL::ContentTester
