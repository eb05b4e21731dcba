/*
 * Sequences the rounds of the balloon game with coroutines. InitGame builds the fence and shows
 * the pinyin; StartGame, ReloadGame and EndGame each start a routine that goes through ChoiceList
 * and raises its event last, once its waits are over. The pinyin can be tapped from StartGame
 * until EndGame.
 */
#include "app/minigames/Balloon/BalloonSceneCtrl.h"

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "engine/core/Camera.h"

namespace TB::QL::Minigame {

namespace {
// The game's own lines in the mini-games' log: the balloons out, the pinyin, the round's end.
void Say(const std::string& text) { MiniGameLog::Log("BalloonSceneCtrl", text); }
}  // namespace

std::vector<engine::Vector2> BalloonSceneCtrl::FenceLoop(engine::Vector2 corner) {
    // The first point is repeated because an edge collider is an open line. A corner of (-8, -5)
    // gives (-8, -5), (-8, 5), (2, 5), (2, -5), (-8, -5). Mirroring y assumes a camera centred on
    // world y 0.
    return {{corner.x, corner.y}, {corner.x, -corner.y}, {FenceRight, -corner.y}, {FenceRight, corner.y}, {corner.x, corner.y}};
}

void BalloonSceneCtrl::BuildFence() {
    auto* camera = engine::Camera::main();
    if (!borderCol || !camera) {
        Say("no fence: the play area is open");
        return;
    }
    const engine::Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    // The loop is in world points; the collider takes them in its own object's space.
    std::vector<engine::Vector2> points;
    for (const auto& p : FenceLoop({corner.x, corner.y})) {
        const engine::Vector3 local = borderCol->transform()->InverseTransformPoint({p.x, p.y, 0.0f});
        points.push_back({local.x, local.y});
    }
    borderCol->SetPoints(std::move(points));
}

void BalloonSceneCtrl::ShowPinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (!character) return;
    if (PinYinText) PinYinText->SetText(character->PinyinWithTone());
    Say("the sign asks " + character->PinyinWithTone());
}

void BalloonSceneCtrl::Restart(tween::TweenAnimation* animation, const char* id) {
    // The restart goes by object and id; the animation passed in only serves to find the object.
    if (animation) tween::TweenAnimation::DORestartById(animation->gameObject(), id);
}

void BalloonSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    BuildFence();
    ShowPinyin();
}

void BalloonSceneCtrl::StartGame() {
    Log("StartGame");
    if (border) border->SetActive(true);
    canTapPinyin = true;
    StartCoroutine(StartRoutine());
}

engine::Routine BalloonSceneCtrl::StartRoutine() {
    co_await engine::NextFrame();
    for (const auto& choice : ChoiceList) {
        if (choice) choice->DoStart();
        // The wait stands outside the test, so an empty slot takes its half second too: four slots
        // take 2 s.
        co_await engine::WaitForSeconds(StartSpacing);
    }
    Say("the balloons are out");
    Restart(BalloonScaleUp.get(), "ScaleUp");
    co_await engine::WaitForSeconds(1.0f);
    Raise(OnGameStarted);
}

void BalloonSceneCtrl::ReloadGame() {
    Log("ReloadGame");
    StartCoroutine(ReloadRoutine());
}

engine::Routine BalloonSceneCtrl::ReloadRoutine() {
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    co_await engine::WaitForSeconds(2.0f);
    // The character is read after the wait, so the sign keeps the old pinyin for 2 s after the
    // balloons are reset.
    ShowPinyin();
    Raise(OnGameReloaded);
}

void BalloonSceneCtrl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    StartCoroutine(EndRoutine());
}

engine::Routine BalloonSceneCtrl::EndRoutine() {
    co_await engine::WaitForSeconds(3.0f);
    Restart(BalloonScaleDown.get(), "ScaleDown");
    // The border goes off before DoEnd pushes the balloons upwards, and StartGame turns it on
    // again.
    if (border) border->SetActive(false);
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    Say("the balloons float away");
    co_await engine::WaitForSeconds(1.0f);
    Raise(OnGameEnd);
}

}  // namespace TB::QL::Minigame
