/*
 * Runs the parcel game as coroutines that are paced by timed waits. InitGame parks the moving
 * pieces, records the display's scale and the arm's resting place, and hooks the tap results of
 * gameActivity, so it has to run first. StartGame shows the pinyin and, at a round's first
 * operation, slides the parcels in; a tap then runs the success or failure show, which calls
 * `next` once it is over. Start, end and reload are reported through events. Scene references are
 * tested before use, so an unset one skips its step while the waits still run.
 */
#include "app/minigames/Postman/PostmanSceneCtrl.h"

#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("PostmanSceneCtrl", text); }
void Keep(engine::Transform* moved, const tween::Tween& tween) { Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween); }
const char* Pick(std::initializer_list<const char*> names) {
    // The index must stay below the list's size, so this relies on Range leaving out its upper
    // bound. An empty list has no valid pick.
    return names.begin()[engine::Random::Range(0, static_cast<int>(names.size()))];
}
std::string NameOf(const ChoiceRenderer* choice) { return choice && choice->choiceData.Character ? choice->choiceData.Character->CharacterName : "?"; }
}  // namespace

void PostmanSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void PostmanSceneCtrl::Nubo(const char* animation) {
    if (robot) robot->Nubo(animation);
}

void PostmanSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    if (gameActivity) {
        gameActivity->OnFail = [this](TapObject* tapped, std::function<void()> next) { PlayFail(tapped, std::move(next)); };
        gameActivity->OnSucc = [this](TapObject* tapped, std::function<void()> next) { PlaySuccess(tapped, std::move(next)); };
    }
    // The parcels wait at the belt's start; corStartGame later slides their parent to local zero.
    if (choiceListParent && choiceListParentOriginPos) choiceListParent->SetPosition(choiceListParentOriginPos->position());
    if (smallRobot && smallRobotOutPos) smallRobot->SetPosition(smallRobotOutPos->position());
    if (robot) robot->DoInit();
    ToggleGreen(false);
    ToggleRed(false);
    if (pinyinText) {
        // Read the scale before it is zeroed, because the opening tween needs it as its end value
        // to make the display pop up.
        _originPinyinTextScale = pinyinText->transform()->localScale();
        pinyinText->transform()->SetLocalScale(engine::Vector3::zero());
    }
    if (robot) _originRobotPosition = robot->transform()->position();
}

void PostmanSceneCtrl::StartGame() { StartCoroutine(corStartGame()); }

void PostmanSceneCtrl::EndGame() { StartCoroutine(corEndGame()); }

void PostmanSceneCtrl::ReloadGame() {
    // Parcels stay on the stage for a whole round, so they are reset only when operation 0 comes
    // next. For later operations the reload just raises the event.
    if (sceneControlData.OperateIndex == 0) {
        for (const auto& choice : ChoiceList)
            if (choice) choice->DoReload();
        if (choiceListParent && choiceListParentOriginPos) {
            // A slide still running would overwrite the position set on the next line.
            tween::Kill(choiceListParent.get());
            choiceListParent->SetPosition(choiceListParentOriginPos->position());
        }
    }
    Raise(OnGameReloaded);
}

void PostmanSceneCtrl::PlaySuccess(TapObject* tapped, std::function<void()> next) {
    // The raw pointer becomes a Ref because the coroutine outlives this call and tests the parcel
    // again after its waits.
    StartCoroutine(corPlaySuccess(engine::Ref<TapObject>(tapped), std::move(next)));
}

void PostmanSceneCtrl::PlayFail(TapObject* tapped, std::function<void()> next) {
    Say("a wrong parcel (" + NameOf(tapped ? tapped->gameObject()->GetComponent<PostmanChoice>() : nullptr) + ")");
    StartCoroutine(corPlayFail(std::move(next)));
}

void PostmanSceneCtrl::ToggleGreen(bool on) {
    if (robot) robot->ToggleGreenLight(on);
    if (greenLight) greenLight->SetActive(on);
}

void PostmanSceneCtrl::ToggleRed(bool on) {
    // Only switching on counts, so one wrong tap adds 3.
    if (on) ++_redFlashes;
    if (robot) robot->ToggleRedLight(on);
    if (redLight) redLight->SetActive(on);
}

void PostmanSceneCtrl::FadeDisplay(float alpha, float duration) {
    if (!pinyinText) return;
    // The tween's closures copy this Ref and test it on each call, so they depend neither on this
    // object nor on the text still being there.
    const engine::Ref<engine::TextMesh> text = pinyinText;
    Keep(text->transform(), tween::ToAlpha([text] { return text ? text->color() : engine::Color::white(); },
                                           [text](engine::Color c) {
                                               if (text) text->SetColor(c);
                                           },
                                           alpha, duration));
}

void PostmanSceneCtrl::DriveSmallRobot(engine::Transform* target, float duration) {
    if (!smallRobot || !target) return;
    Play("QL_SFX_MicrobotMoveOut");
    // Facing is worked out from the x before the move starts. Going from x 2 to 5 gives a scale of
    // -1 on x, a mirrored picture; going from 5 to 2 gives the plain scale.
    if (smallRobotVisual) smallRobotVisual->SetLocalScale(SmallRobotFacing(smallRobot->position().x, target->position().x));
    Keep(smallRobot.get(), tween::MoveX(smallRobot.get(), target->position().x, duration).SetEase(tween::Ease::InOutBack));
}

void PostmanSceneCtrl::MoveArm(float x, float duration) {
    if (!robot) return;
    // The arm may still be on its way home when the next move is asked for, and two tweens on the
    // same x would fight.
    _robotMoveTweener.Kill();
    _robotMoveTweener = tween::MoveX(robot->transform(), x, duration).SetEase(tween::Ease::InOutSine);
    Keep(robot->transform(), _robotMoveTweener);
}

engine::Routine PostmanSceneCtrl::corStartGame() {
    const int round = sceneControlData.RoundIndex, operation = sceneControlData.OperateIndex;
    const auto* character = sceneControlData.mCharacter();
    const std::string pinyin = character ? character->PinyinWithTone() : std::string();
    // Only the very first operation gets the greeting. Round 1 with operation 0 takes this short
    // branch but still gets the belt below; round 0 with operation 1 gets neither.
    if (round != 0 || operation != 0) {
        if (pinyinText) pinyinText->SetText(pinyin);
        // corEndGame faded the text to alpha 0, so the new pinyin is set while unseen and then
        // faded in.
        FadeDisplay(1.0f, 0.3f);
        co_await engine::WaitForSeconds(0.5f);
    } else {
        Nubo("Wave2");
        Play("Nubo_Hi");
        co_await engine::WaitForSeconds(0.5f);
        // With an intro voice the waits of this branch add up to 5 seconds, without one to 1
        // second.
        if (!introVO.empty()) {
            co_await engine::WaitForSeconds(4.0f);
            Nubo("Node");
            Play("QL_VO_Nubo_En_01");
        }
        if (pinyinText) {
            pinyinText->SetText(pinyin);
            Keep(pinyinText->transform(), tween::Scale(pinyinText->transform(), _originPinyinTextScale, 0.3f).SetEase(tween::Ease::OutBounce));
        }
        co_await engine::WaitForSeconds(0.5f);
        if (robot) robot->PlayIdle();
        Play("QL_SFX_RobotArmMove");
    }
    Say("the display asks " + pinyin);
    canTapPinyin = true;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoStart();
    // The parcels already lie on the belt, so a later operation starts at once.
    if (operation != 0) {
        if (character) character->PlaySound();
        Raise(OnGameStarted);
        co_return;
    }
    // Null choices are left out. The positions are switched before the slide, while the parent is
    // still at the belt's start.
    std::vector<engine::Component*> parcels;
    for (const auto& choice : ChoiceList)
        if (choice) parcels.push_back(choice.get());
    Utils::CommonUtils::SwitchPosition(parcels, true);
    if (trackLightAnimator) trackLightAnimator->Play(true);
    if (trackAnimator) trackAnimator->Play(true);
    Play("QL_SFX_ConveyorStart");
    Say("the belt brings in round " + std::to_string(round + 1) + "'s parcels");
    // The slide and the wait below share 0.7 seconds, so the belt's sound and animations stop just
    // as the parcels arrive. Change both together.
    if (choiceListParent) Keep(choiceListParent.get(), tween::LocalMove(choiceListParent.get(), engine::Vector3::zero(), 0.7f));
    co_await engine::WaitForSeconds(0.7f);
    if (auto* player = TheSoundPlayer()) player->Stop("QL_SFX_ConveyorStart");
    if (trackLightAnimator) trackLightAnimator->Stop();
    if (trackAnimator) trackAnimator->Stop();
    Play("QL_SFX_CraneStop");
    Nubo("Excited");
    if (character) character->PlaySound();
    Raise(OnGameStarted);
}

// The small robot drives for 0.8 seconds, the arm travels for 1, the catch takes `grab` seconds
// and the drive away 2, so `next` comes after 3.8 seconds plus `grab`.
engine::Routine PostmanSceneCtrl::corPlaySuccess(engine::Ref<TapObject> parcel, std::function<void()> next) {
    // This raw pointer is used only before the first wait; later steps go through the Ref.
    engine::Transform* box = parcel ? parcel->transform() : nullptr;
    DriveSmallRobot(box, 0.8f);
    Nubo("PressButton");
    co_await engine::WaitForSeconds(0.8f);
    ToggleGreen(true);
    Play("QL_SFX_DMClickButton_correct");
    if (parcel) MoveArm(parcel->transform()->position().x, 1.0f);
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // Only the robot's own lamp goes out here. The scene's green light stays on until the small
    // robot has left.
    if (robot) robot->ToggleGreenLight(false);
    const float grab = robot ? robot->PlayCatch() : PostmanRobot::DefaultCatchSeconds;
    Play("QL_SFX_GripperCatch");
    // As a child of the catch target the parcel travels with the arm; below it changes parent to
    // the small robot, which must happen before that drives off.
    if (parcel && robot && robot->CatchTarget) parcel->transform()->SetParent(robot->CatchTarget.get(), true);
    co_await engine::WaitForSeconds(grab);
    if (robot) robot->PlayIdle();
    Play("QL_SFX_CartonFall");
    if (parcel && smallRobot) {
        parcel->transform()->SetParent(smallRobot.get(), true);
        parcel->transform()->SetLocalPosition(engine::Vector3::zero());
        Keep(parcel->transform(), tween::ShakeScale(parcel->transform(), 0.5f, {0.1f, 0.3f, 0.0f}, 10, 16.0f));
    }
    ++_delivered;
    Say("the small robot drives off with the parcel of " + NameOf(parcel ? parcel->gameObject()->GetComponent<PostmanChoice>() : nullptr));
    DriveSmallRobot(smallRobotOutPos.get(), 2.0f);
    co_await engine::WaitForSeconds(2.0f);
    ToggleGreen(false);
    // The arm's 1 second way home is not waited for, so `next` may start new moves while it runs;
    // MoveArm copes by killing the old tween.
    MoveArm(_originRobotPosition.x, 1.0f);
    if (next) next();
}

engine::Routine PostmanSceneCtrl::corPlayFail(std::function<void()> next) {
    Nubo("SayNo");
    if (robot) robot->PlayError();
    // Three flashes of 0.3 seconds on and 0.2 off hold `next` back for 1.5 seconds.
    for (int flash = 0; flash < 3; ++flash) {
        ToggleRed(true);
        Play("QL_SFX_DMClickButton_Error");
        co_await engine::WaitForSeconds(0.3f);
        ToggleRed(false);
        co_await engine::WaitForSeconds(0.2f);
    }
    if (robot) robot->PlayIdle();
    if (next) next();
}

engine::Routine PostmanSceneCtrl::corEndGame() {
    FadeDisplay(0.0f, 0.3f);
    canTapPinyin = false;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    // Both conditions must hold, so the last operation of an earlier round ends without the party.
    // The celebration adds 1.4 seconds to the closing 1 second wait.
    if (sceneControlData.IsLastRound() && sceneControlData.IsLastOperation()) {
        Say("the arm celebrates the last parcel");
        if (confettiAction) {
            confettiAction->DoInitialize();
            confettiAction->StartInteract(nullptr);
        }
        MoveArm(_originRobotPosition.x, 1.0f);
        if (robot) robot->PlayCelebrate();
        Play("QL_VO_Lesson_WessLibrary_41_Tobrik");
        co_await engine::WaitForSeconds(1.4f);
        Nubo(Pick({"Node", "Congratulate1", "Excited"}));
        Play(Pick({"Nubo_Yeah", "QL_VO_General_Happy_01_Nubo", "Nubo_好玩", "Nubo_哇哦"}));
    }
    co_await engine::WaitForSeconds(1.0f);
    Raise(OnGameEnd);
}

}  // namespace TB::QL::Minigame
