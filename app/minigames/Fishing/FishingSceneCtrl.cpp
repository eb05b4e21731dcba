/*
 * Plays each round as coroutines and tweens that share the ship, the hook and the two pinyin
 * bubbles. InitGame wires the tap callbacks and measures shipDeltaX; StartGame and ReloadGame run
 * the boat's arrival and departure when OperateIndex is 0 and otherwise only raise their event,
 * StartGame after showing the pinyin. A tapped fish comes in through playFail or playSucc, whose
 * coroutine brings the hook to it, plays the outcome and calls the given callback last. The waits
 * are fixed times matched to the tweens they cover, so a changed duration needs its wait changed
 * too.
 */
#include "app/minigames/Fishing/FishingSceneCtrl.h"

#include <cmath>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("FishingSceneCtrl", text); }
// Each tween created in this file passes through here, paired with the object it moves. The
// transform is dereferenced, so callers check it first.
void Keep(engine::Transform* moved, const tween::Tween& tween) { Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween); }
}  // namespace

void FishingSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void FishingSceneCtrl::ChangeBackground(const char* type) {
    if (auto* holder = MiniGameManager::Instance().CurLessonUtilHolder) holder->ChangeBackground(type, Common::CameraTransitionType::ZoomIn);
}

// Without a main camera at InitGame the bubbles are judged against x = 0.
float FishingSceneCtrl::CameraX() const { return _cameraTransform ? _cameraTransform->position().x : 0.0f; }

FishingChoice* FishingSceneCtrl::ChoiceOf(TapObject* fish) { return fish ? fish->gameObject()->GetComponent<FishingChoice>() : nullptr; }

// Uses the same arithmetic as corPlayWaterFlower, so the two must change together. A 3 s move
// leaves 3 - 0.167 - 0.25 = 2.583 s and gets three clips; a 0.4 s move leaves nothing and gets
// only start and end.
std::vector<std::string> FishingSceneCtrl::WaterFlowerClips(float length) {
    std::vector<std::string> clips{"WaterFlowerStart"};
    if (length - waterFlowerStartTime - waterFlowerEndTime > 0.0f) clips.emplace_back("WaterFlower");
    clips.emplace_back("WaterFlowerEnd");
    return clips;
}

// A closed bubble has scale 0 and cannot ask for a swap. With the camera at 0, an open left bubble
// at -1.5 asks for one, at -1.0 it does not.
bool FishingSceneCtrl::BubbleSwapNeeded(float leftX, float leftScale, float rightX, float rightScale, float cameraX) {
    return (leftX - cameraX < -1.2f && leftScale != 0.0f) || (rightX - cameraX > 1.2f && rightScale != 0.0f);
}

engine::Routine FishingSceneCtrl::DoInstantiate() { co_await LoadMascot(fishman, "FishingSceneCtrl"); }

void FishingSceneCtrl::InitGame() {
    if (switchPosition) {
        switchPosition->DoInitialize();
        switchPosition->StartInteract(nullptr);
    }
    BaseSceneControl::InitGame();
    if (gameActivity) {
        gameActivity->OnFail = [this](TapObject* tapped, std::function<void()> next) { playFail(tapped, std::move(next)); };
        gameActivity->OnSucc = [this](TapObject* tapped, std::function<void()> next) { playSucc(tapped, std::move(next)); };
    }
    // corSetHookTo subtracts this from a fish's x. It is measured once, so the fishing point must
    // keep its place relative to the ship from here on.
    if (ship && fishingPoint) shipDeltaX = fishingPoint->position().x - ship->position().x;
    if (fishingrod) fishingrod->ResetToZero();
    if (fishingrodTap) {
        fishingrodTap->gameObject()->SetActive(false);
        // If InitGame runs again, the flag keeps a second handler from being added. The handler
        // only sets _rodTapped, which corPlaySucc polls.
        if (!_rodHooked) {
            _rodHooked = true;
            fishingrodTap->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { _rodTapped = true; }));
        }
        fishingTapIndicaterEffect = fishingrodTap->gameObject()->GetComponentInChildren<Utils::EffectPlayer>(true);
    }
    if (switchPosition) switchPosition->DoInitialize();
    for (auto* wave : {rightWaterFlower.get(), leftWaterFlower.get()})
        if (wave) wave->gameObject()->SetActive(false);
    for (auto* bubble : {leftPinyinBubble.get(), rightPinyinBubble.get()})
        if (bubble) bubble->SetLocalScale(engine::Vector3::zero());
    if (auto* camera = engine::Camera::main()) _cameraTransform = camera->transform();
    Play("HideSeekSea_Amb");
}

void FishingSceneCtrl::StartGame() {
    canTapPinyin = true;
    // corStartNewRound shows the pinyin and raises OnGameStarted itself once the ship is in; for
    // later questions both happen at once.
    if (sceneControlData.OperateIndex == 0) {
        StartCoroutine(corStartNewRound());
        return;
    }
    showPinyin();
    Raise(OnGameStarted);
}

void FishingSceneCtrl::ReloadGame() {
    Log("ReloadGame.OperateIndex:" + std::to_string(sceneControlData.OperateIndex));
    if (sceneControlData.OperateIndex != 0) {
        Raise(OnGameReloaded);
        return;
    }
    StartCoroutine(corReloadForNewRound());
}

void FishingSceneCtrl::EndGame() {
    canTapPinyin = false;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    Raise(OnGameEnd);
}

void FishingSceneCtrl::playFail(TapObject* tapped, std::function<void()> callback) {
    // The coroutine outlives this call, so it gets a Ref, which can tell whether the fish still
    // exists.
    StartCoroutine(corPlayFail(engine::Ref<TapObject>(tapped), std::move(callback)));
}

void FishingSceneCtrl::playSucc(TapObject* tapped, std::function<void()> callback) {
    StartCoroutine(corPlaySucc(engine::Ref<TapObject>(tapped), std::move(callback)));
}

void FishingSceneCtrl::moveShip(float x, float seconds) {
    if (!ship) return;
    const engine::Ref<FishingSceneCtrl> self(this);
    // The bubbles are judged where the ship stops, not on the way. The Ref makes the callback do
    // nothing if the controller is gone by then.
    Keep(ship.get(), tween::MoveX(ship.get(), x, seconds).SetEase(tween::Ease::InOutQuad).OnComplete([self] {
        if (self) self->UpdatePinyinButtonPosition();
    }));
    const float from = ship->position().x;
    // A ship already in place makes no wave and no sound, but the tween above still completes and
    // checks the bubbles.
    if (engine::Mathf::Approximately(x, from)) return;
    // An earlier wave's coroutine would otherwise go on to switch clips or hide a wave during the
    // new move. Stopping it skips its own hiding step, so both waves are hidden here.
    if (waterFlowerCoroutine) StopCoroutine(waterFlowerCoroutine);
    for (auto* wave : {rightWaterFlower.get(), leftWaterFlower.get()})
        if (wave) wave->gameObject()->SetActive(false);
    waterFlowerCoroutine = StartCoroutine(corPlayWaterFlower(x > from, seconds));
    Play("QL_SFX_SkateWater");
}

engine::Routine FishingSceneCtrl::corPlayWaterFlower(bool right, float length) {
    const engine::Ref<Core::SVGAnimator> wave = right ? rightWaterFlower : leftWaterFlower;
    if (!wave) co_return;
    wave->gameObject()->SetActive(true);
    wave->Play("WaterFlowerStart", true);
    co_await engine::WaitForSeconds(waterFlowerStartTime);
    // The three parts add up to the length of the move: the 1 s sail in corSetHookTo leaves 0.583
    // s for the middle. Up to about 0.417 s the middle is skipped and the wave still takes 0.417
    // s.
    const float middle = length - waterFlowerStartTime - waterFlowerEndTime;
    if (middle > 0.0f) {
        if (wave) wave->Play("WaterFlower", true);
        co_await engine::WaitForSeconds(middle);
    }
    if (wave) wave->Play("WaterFlowerEnd", true);
    co_await engine::WaitForSeconds(waterFlowerEndTime);
    if (wave) wave->gameObject()->SetActive(false);
}

// Opens one bubble and leaves the other as it is, so switching sides needs hidePinyin first.
// Without a character the bubble still opens, with empty text and no sound.
void FishingSceneCtrl::showPinyin() {
    const auto* character = sceneControlData.mCharacter();
    const std::string pinyin = character ? character->PinyinWithTone() : std::string();
    for (const auto& text : pinYinTexts)
        if (text) text->SetText(pinyin);
    const bool right = rightPinyinBubble && ShowsRightBubble(rightPinyinBubble->position().x, CameraX());
    engine::Transform* bubble = right ? rightPinyinBubble.get() : leftPinyinBubble.get();
    if (bubble) Keep(bubble, tween::Scale(bubble, engine::Vector3::one(), 0.5f).SetEase(tween::Ease::OutBack));
    if (character) {
        Say("the bubble " + std::string(right ? "right" : "left") + " of the boat asks " + pinyin);
        character->PlaySound();
    }
}

// Shrinks both, since no field records which is open. The end scale has to be exactly zero, as
// BubbleSwapNeeded takes anything else for open.
void FishingSceneCtrl::hidePinyin() {
    for (auto* bubble : {leftPinyinBubble.get(), rightPinyinBubble.get()})
        if (bubble) Keep(bubble, tween::Scale(bubble, engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::InQuad));
}

void FishingSceneCtrl::UpdatePinyinButtonPosition() {
    if (!leftPinyinBubble || !rightPinyinBubble) return;
    if (BubbleSwapNeeded(leftPinyinBubble->position().x, leftPinyinBubble->localScale().x, rightPinyinBubble->position().x,
                         rightPinyinBubble->localScale().x, CameraX()))
        StartCoroutine(corUpdatePinyin());
}

// Goes through showPinyin, so a swap also plays the character's sound again.
engine::Routine FishingSceneCtrl::corUpdatePinyin() {
    hidePinyin();
    co_await engine::NextFrame();
    showPinyin();
}

void FishingSceneCtrl::flySeagulls() {
    if (!SeagullPrefab || !SeagullP1 || !SeagullP2) return;
    // Gulls destroyed since the last flight leave empty Refs; with those dropped, the loops below
    // count and dereference living gulls only.
    std::erase_if(SeagullList, [](const engine::Ref<engine::Transform>& gull) { return !gull; });
    while (static_cast<int>(SeagullList.size()) < SeagullCount) {
        auto* copy = engine::Instantiate(SeagullPrefab->gameObject(), SeagullPrefab->parent());
        copy->SetActive(true);
        SeagullList.emplace_back(copy->transform());
    }
    while (static_cast<int>(SeagullList.size()) > SeagullCount) {
        engine::Destroy(SeagullList.back()->gameObject());
        SeagullList.pop_back();
    }
    const int n = static_cast<int>(SeagullList.size());
    const float fromScale = SeagullP1->localScale().x;
    const float toScale = SeagullP2->localScale().x;
    for (int i = 0; i < n; ++i) {
        engine::Transform* gull = SeagullList[static_cast<size_t>(i)].get();
        engine::Vector3 v{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        // A vector too short to normalize becomes the x axis. The length is set to 4 before z is
        // dropped, so the gulls scatter within 4 units of the start instead of lying on a circle.
        v = (v.magnitude() > 0.0001f ? v.normalized() : engine::Vector3{1.0f, 0.0f, 0.0f}) * 4.0f;
        const engine::Vector3 offset{v.x, v.y, 0.0f};
        gull->SetPosition(SeagullP1->position() + offset);
        gull->SetLocalScale(SeagullP1->localScale());
        if (auto* flap = gull->gameObject()->GetComponentInChildren<Core::SVGAnimator>(true)) {
            flap->Play(true);
            // Five gulls begin at progress 0, 0.2, 0.4, 0.6 and 0.8, so they do not flap in step.
            flap->SetProgress(static_cast<float>(i) / static_cast<float>(n));
        }
        const float delay = 0.2f * static_cast<float>(i);
        // The spread scales with the gulls: going from scale 1 to 0.5, an offset of (2, 1) ends as
        // (1, 0.5). A start scale of 0 is replaced by 1 to avoid dividing by it.
        const engine::Vector3 end = SeagullP2->position() + offset / (fromScale != 0.0f ? fromScale : 1.0f) * toScale;
        Keep(gull, tween::Move(gull, end, 4.0f).SetEase(tween::Ease::OutQuad).SetDelay(delay));
        Keep(gull, tween::Scale(gull, SeagullP2->localScale(), 4.0f).SetDelay(delay));
    }
}

engine::Routine FishingSceneCtrl::corStartNewRound() {
    const bool first = _roundsStarted == 0;
    ++_roundsStarted;
    Say("round " + std::to_string(_roundsStarted) + " begins");
    // InitGame has already done this for the first round.
    if (!first && switchPosition) {
        switchPosition->DoInitialize();
        switchPosition->StartInteract(nullptr);
    }
    if (fishman) fishman->PlayAnimalAnimation("FishHold");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoStart();
    if (first) {
        Play("QL_SFX_Seagull");
        flySeagulls();
    }
    co_await engine::WaitForSeconds(0.3f);
    Play("QL_SFX_ShipWhistle_Low");
    if (shipCenterPos) moveShip(shipCenterPos->position().x, ShipInOutTime);
    ChangeBackground("TransitionOut");
    co_await engine::WaitForSeconds(ShipInOutTime);
    if (fishman)
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(fishman->AnimalType(), AnimalToneType::Hi);
    for (const auto& choice : ChoiceList) {
        // An entry that is empty or no FishingChoice still takes its 0.1 s.
        if (auto* fish = dynamic_cast<FishingChoice*>(choice.get())) fish->ShowBubble();
        co_await engine::WaitForSeconds(0.1f);
    }
    // The side is chosen from the bubble's position, so this has to wait until the ship has
    // arrived.
    showPinyin();
    Raise(OnGameStarted);
}

// Takes 1.5 s, sailing and then lowering. The point is a copy, so the hook goes to where the fish
// was at the start. With shipDeltaX 2 and a fish at x 5 the ship sails to 3, which puts the
// fishing point at 5.
engine::Routine FishingSceneCtrl::corSetHookTo(engine::Vector3 p) {
    if (ship) moveShip(p.x - shipDeltaX, 1.0f);
    co_await engine::WaitForSeconds(1.0f);
    if (fishingrod) fishingrod->MoveHookPosition(p.y, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
}

engine::Routine FishingSceneCtrl::corPlayFail(engine::Ref<TapObject> fish, std::function<void()> callback) {
    // A raw pointer is enough here, because its last use comes before the first wait.
    auto* choice = ChoiceOf(fish.get());
    Say("a wrong fish" + std::string(choice && choice->choiceData.Character ? " (" + choice->choiceData.Character->CharacterName + ")" : "") +
        " is let go");
    if (choice && choice->FishModel) co_await corSetHookTo(choice->FishModel->transform()->position());
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapWrong");
    if (fishingrod) fishingrod->MoveHookToZero(1.0334f);
    // The waits from here add up to 1.8335 s, longer than the hook's 1.0334 s rise, so the hook is
    // up before the callback runs.
    co_await engine::WaitForSeconds(0.5f);
    if (fishman) {
        fishman->PlayAnimalAnimation("FishFail");
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(fishman->AnimalType(), AnimalToneType::Confused);
    }
    Play("QL_SFX_OutWater");
    co_await engine::WaitForSeconds(1.3335f);
    if (callback) callback();
}

engine::Routine FishingSceneCtrl::corPlaySucc(engine::Ref<TapObject> fish, std::function<void()> callback) {
    // Held as a Ref because it is used again after the hook's 1.5 s trip.
    const engine::Ref<FishingChoice> choice(ChoiceOf(fish.get()));
    if (choice && choice->FishModel) co_await corSetHookTo(choice->FishModel->transform()->position());
    Play("QL_SFX_Gen_Tap_02");
    engine::Ref<engine::GameObject> copy;
    if (choice && choice->FishModel && fishHolder) {
        // From here on the copy plays the catch, while the choice keeps its own model, only
        // hidden.
        copy = engine::Instantiate(choice->FishModel.get(), fishHolder.get(), true);
        choice->FishModel->SetActive(false);
    }
    if (choice) choice->PlayCorrect();
    // Cleared before the rod is offered, so an earlier tap cannot count. The wait below has no
    // time limit; without a fishingrodTap the reeling starts at once.
    _rodTapped = false;
    if (fishingrodTap) {
        fishingrodTap->gameObject()->SetActive(true);
        if (fishingTapIndicaterEffect) fishingTapIndicaterEffect->Play();
        Say("the fish is hooked; the rod waits for a tap");
        while (!_rodTapped) co_await engine::NextFrame();
        fishingrodTap->gameObject()->SetActive(false);
    }
    Say("the rod reels the fish in");
    if (fishingrod) fishingrod->PullUp(0.0f, 0.5f);
    Play("QL_SFX_FishingRod");
    co_await engine::WaitForSeconds(0.5f);
    if (fishman) {
        fishman->PlayAnimalAnimation("FishSuccess");
        if (auto* voices = TheAnimalSoundHelper()) voices->PlayAnimalSound(fishman->AnimalType(), AnimalToneType::Yeah);
    }
    co_await engine::WaitForSeconds(0.48006004f);
    engine::Transform* basket = basketFishPosList && basketFishPosList->Count() > 0 ? basketFishPosList->At(0) : nullptr;
    if (copy) copy->transform()->SetLocalPosition(engine::Vector3::zero());
    if (fishHolder && basket) {
        // The jump and the scaling aim at the basket spot's local values, which fit the holder
        // only under the same parent.
        fishHolder->SetParent(basket->parent(), true);
        Common::GeneralSoundPlayer::PlaySound("QL_SFX_CartoonFly");
        Keep(fishHolder.get(), tween::LocalJump(fishHolder.get(), basket->localPosition(), 2.0f, 1, 1.0f));
        // One or two whole turns, so the holder ends at the angle it started from.
        const float turn = engine::Random::Range(0, 2) == 0 ? 360.0f : 720.0f;
        Keep(fishHolder.get(), tween::LocalRotate(fishHolder.get(), {0.0f, 0.0f, turn}, 1.0f, tween::RotateMode::LocalAxisAdd));
        Keep(fishHolder.get(), tween::Scale(fishHolder.get(), basket->localScale(), 1.0f));
        co_await engine::WaitForSeconds(1.0f);
    }
    Play("QL_SFX_IntoDustbinFullVolume");
    if (smokeEffect) smokeEffect->Play();
    else if (basket && utilsHolder && utilsHolder->Utils()) utilsHolder->Utils()->PlaySmokeEffectAt(basket->position() + engine::Vector3{0.0f, 0.0f, -2.0f}, 0.0f);
    if (copy) {
        if (basket) copy->transform()->SetParent(basket->parent(), true);
        copy->SetActive(false);
        engine::Destroy(copy.get());
    }
    Say("the fish lands in the basket");
    if (fishHolder && fishingrod && fishingrod->fishHook) {
        // The holder is reused for the next catch and goes back to the hook with a neutral
        // transform. A tween still running would move it off again, so they are killed first.
        tween::Kill(fishHolder.get());
        fishHolder->SetParent(fishingrod->fishHook.get(), false);
        fishHolder->SetLocalPosition(engine::Vector3::zero());
        fishHolder->SetLocalEulerAngles(engine::Vector3::zero());
        fishHolder->SetLocalScale(engine::Vector3::one());
    }
    hidePinyin();
    if (callback) callback();
}

engine::Routine FishingSceneCtrl::corReloadForNewRound() {
    hidePinyin();
    Play("QL_SFX_ShipWhistle_Low");
    if (shipRightPos) moveShip(shipRightPos->position().x, ShipInOutTime);
    Say("the boat sails off with its catch");
    // 2.6 s and the 0.4 s below make up ShipInOutTime, so the boat is moved to the left only when
    // its sail to the right is due to end.
    co_await engine::WaitForSeconds(2.6f);
    ChangeBackground("TransitionIn");
    co_await engine::WaitForSeconds(0.4f);
    if (ship && shipLeftPos) {
        // The sail may have a last step left, which would overwrite the position set next.
        tween::Kill(ship.get());
        ship->SetPosition(shipLeftPos->position());
        ship->SetRotation(shipLeftPos->rotation());
        ship->SetLocalScale(shipLeftPos->localScale());
    }
    co_await engine::WaitForSeconds(0.4f);
    if (fishman) fishman->PlayAnimalAnimation("Wave");
    Raise(OnGameReloaded);
}

// The last of five gulls starts 0.8 s late and flies for 4 s, so flights may still be running
// here.
void FishingSceneCtrl::OnDestroy() {
    for (const auto& gull : SeagullList)
        if (gull) tween::Kill(gull.get());
}

}  // namespace TB::QL::Minigame
