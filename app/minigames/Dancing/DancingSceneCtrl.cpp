/*
 * Runs the dancing stage as routines that play side by side: the opening, the spotlights, the
 * shaking loudspeakers and the reactions to taps. InitGame hides the heart and hooks up wrong
 * taps, StartGame opens a question, and EndGame celebrates the answer before raising OnGameEnd.
 * Handles are kept for the routines that must be stopped or must not start twice. The heart's
 * tweens share one holder, so each new phase ends the previous tween before setting up its own.
 */
#include "app/minigames/Dancing/DancingSceneCtrl.h"

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
// The game's own lines in the mini-games' log: the countdown, the flags and the questions.
void Say(const std::string& text) { MiniGameLog::Log("DancingSceneCtrl", text); }
}  // namespace

// Looks the holder up on first use, adds one if there is none, and keeps the reference for later
// calls.
Utils::TweenerHolder* DancingSceneCtrl::tweenHolder() {
    if (!_tweenHolder) {
        _tweenHolder = gameObject()->GetComponent<Utils::TweenerHolder>();
        if (!_tweenHolder) _tweenHolder = gameObject()->AddComponent<Utils::TweenerHolder>();
    }
    return _tweenHolder.get();
}

void DancingSceneCtrl::Play(const char* sound) {
    if (auto* player = TheSoundPlayer()) player->Play(sound);
}

void DancingSceneCtrl::PlayNubo(const char* animation) {
    if (nuboHolder) nuboHolder->PlayAnimalAnimation(animation);
}

void DancingSceneCtrl::Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// A standard exception while loading is logged and swallowed, so instantiation still completes.
engine::Routine DancingSceneCtrl::DoInstantiate() {
    if (!nuboHolder) co_return;
    try {
        co_await nuboHolder->LoadAnimal(false);
    } catch (const std::exception& error) {
        // Nubo stays off the stage; the buttons play all the same.
        Say(std::string("Nubo did not load: ") + error.what());
    }
}

void DancingSceneCtrl::ShowPinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (character && PinyinText) PinyinText->SetText(character->PinyinWithTone());
}

void DancingSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    // The lambda holds a plain `this`, so the controller has to live as long as the activity may
    // call it.
    if (gameActivity) gameActivity->OnFail = [this](TapObject* tapped, std::function<void()> next) { playFail(tapped, std::move(next)); };
    ShowPinyin();
    if (heartTweenHolder) {
        auto* heart = heartTweenHolder->transform();
        // Must be read before the heart is shrunk to zero, since corStartGame grows it back to
        // this scale.
        oriHeartScale = heart->localScale();
        heart->SetLocalScale(engine::Vector3::zero());
    }
}

void DancingSceneCtrl::StartGame() {
    StartCoroutine(corStartGame());
    // The loop never ends and its handle is never cleared, so later questions reuse the one
    // already running.
    if (!_spotLightAnimation) _spotLightAnimation = StartCoroutine(StartSpotLightAnimation());
}

// Starts the buttons 0.1 seconds apart, opens the game to taps, counts down if this is the first
// question, and only then grows the heart and plays the character's sound.
engine::Routine DancingSceneCtrl::corStartGame() {
    Log("StartGame");
    Play("QL_SFX_DancingMachineOn");
    Show(leftWaveShape, true);
    Show(rightWaveShape, true);
    setShakeLoudSpeakerEnable(true);
    for (const auto& choice : ChoiceList) {
        if (!choice) continue;
        choice->DoStart();
        co_await engine::WaitForSeconds(0.1f);
    }
    canTapPinyin = true;
    Raise(OnGameStarted);
    // Both indexes are zero only for the first operation of the first round. The signs then take
    // four seconds: 3, 2, 1 and go, one second each.
    if (sceneControlData.RoundIndex == 0 && sceneControlData.OperateIndex == 0) {
        // The buttons already answer during the countdown.
        ++_countdowns;
        Say("countdown 3, 2, 1, go");
        Show(TextNum3, true);
        Play("QL_SFX_DMClickButton_correct");
        co_await engine::WaitForSeconds(1.0f);
        Show(TextNum3, false);
        Show(TextNum2, true);
        Play("QL_SFX_DMClickButton_correct");
        PlayNubo("Wave");
        Play("Nubo_Hi");
        co_await engine::WaitForSeconds(1.0f);
        Show(TextNum2, false);
        Show(TextNum1, true);
        Play("QL_SFX_DMClickButton_correct");
        co_await engine::WaitForSeconds(1.0f);
        PlayNubo("DanceLoop");
        Show(TextNum1, false);
        Show(TextGo, true);
        Play("QL_SFX_DMClickButton_Error");
        co_await engine::WaitForSeconds(1.0f);
        Show(TextGo, false);
    }
    if (heartTweenHolder) {
        heartTweenHolder->KillTween(false);
        auto* heart = heartTweenHolder->transform();
        // Local copies for the callback below, which runs when this routine's frame may already be
        // gone.
        const engine::Ref<Utils::TweenerHolder> holder = heartTweenHolder;
        const engine::Vector3 scale = oriHeartScale;
        heartTweenHolder->Setup(tween::Scale(heart, scale, 0.5f).SetEase(tween::Ease::OutBack), [holder, scale] {
            if (!holder) return;
            // Starts once the heart has grown in, and swings it endlessly between its own scale
            // and 1.1 times that: a scale of 2 pulses up to 2.2 and back, half a second each way.
            holder->Setup(tween::Scale(holder->transform(), scale * 1.1f, 0.5f).SetEase(tween::Ease::InOutSine).SetLoops(-1, tween::LoopType::Yoyo));
        });
    }
    if (const auto* character = sceneControlData.mCharacter()) {
        Say("the heart asks " + character->PinyinWithTone());
        character->PlaySound();
    }
}

// Keeps exactly one light dark and moves it along: with three lights the dark index runs 0, 1, 2,
// 0. With no lights it stays at 0 and the loop merely waits.
engine::Routine DancingSceneCtrl::StartSpotLightAnimation() {
    const int count = static_cast<int>(spotLights.size());
    for (int dark = 0;; dark = dark + 1 < count ? dark + 1 : 0) {
        for (int i = 0; i < count; ++i) Show(spotLights[static_cast<size_t>(i)], i != dark);
        co_await engine::WaitForSeconds(SpotLightStep);
    }
}

void DancingSceneCtrl::setShakeLoudSpeakerEnable(bool enable) {
    // Stopping the old loop first means that enabling twice still leaves a single loop.
    if (shakeLoudSpeakerCor) StopCoroutine(shakeLoudSpeakerCor);
    shakeLoudSpeakerCor = {};
    if (enable) shakeLoudSpeakerCor = StartCoroutine(corShakeLoudSpeaker());
}

// Each punch lasts 0.5 seconds of the 2 second period, so the loudspeakers rest for 1.5 seconds
// between shakes.
engine::Routine DancingSceneCtrl::corShakeLoudSpeaker() {
    for (;;) {
        for (auto* speaker : {rightLoudSpeaker.get(), leftLoudSpeaker.get()})
            if (speaker) tweenHolder()->Setup(tween::PunchScale(speaker, {0.1f, 0.1f, 0.0f}, 0.5f, 10, 1.0f));
        co_await engine::WaitForSeconds(LoudSpeakerPeriod);
    }
}

// Clears the signs for the next reaction. A routine stopped in mid-blink can leave its flag lit,
// which is why the signs are hidden here as well. Stopping a wrong-tap routine also drops its
// callback, which is called only at its end.
void DancingSceneCtrl::clearHeadPart() {
    if (playFailCor) StopCoroutine(playFailCor);
    if (playSuccCor) StopCoroutine(playSuccCor);
    playFailCor = {};
    for (const auto* sign : {&TextNum1, &TextNum2, &TextNum3, &TextGo, &FlagCorrect, &FlagWrong, &IconWin}) Show(*sign, false);
}

// Shows the flag three times with 0.2 second gaps: WrongBlinkLast gives 4 × 0.2 + 1.2, about 2
// seconds in all. A null flag keeps the timing and shows nothing.
engine::Routine DancingSceneCtrl::Blink(engine::GameObject* flag, float last) {
    for (const float shown : {0.2f, 0.2f, last}) {
        if (flag) flag->SetActive(true);
        co_await engine::WaitForSeconds(shown);
        if (flag) flag->SetActive(false);
        // Skips the gap after the final blink. This works only while `last` differs from 0.2, as
        // the earlier blinks would otherwise match it too.
        if (shown != last) co_await engine::WaitForSeconds(0.2f);
    }
}

// Clears first, so a new wrong tap replaces a reaction that is still playing.
void DancingSceneCtrl::playFail(TapObject* tapped, std::function<void()> callback) {
    (void)tapped;
    clearHeadPart();
    playFailCor = StartCoroutine(corPlayFail(std::move(callback)));
}

engine::Routine DancingSceneCtrl::corPlayFail(std::function<void()> callback) {
    Say("a wrong button: Nubo shakes");
    Play("QL_SFX_DMClickButton_Error");
    PlayNubo("Incorrect");
    Play("Nubo_啊哦");
    co_await Blink(FlagWrong.get(), WrongBlinkLast);
    PlayNubo("DanceLoop");
    // Handed back only after the blinking, so whatever waits on it continues about two seconds
    // after the tap.
    if (callback) callback();
}

void DancingSceneCtrl::ReloadGame() {
    Log("ReloadGame");
    ShowPinyin();
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    Raise(OnGameReloaded);
}

void DancingSceneCtrl::EndGame() {
    Log("EndGame");
    // Closed before the routine starts, so it stays off throughout the celebration.
    canTapPinyin = false;
    StartCoroutine(corEndGame());
}

engine::Routine DancingSceneCtrl::corEndGame() {
    Play("QL_SFX_DMClickButton_correct");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    if (heartTweenHolder) {
        heartTweenHolder->KillTween(false);
        // The half-second shrink is over well before the blinking below ends, so the heart is
        // hidden by the time OnGameEnd is raised.
        heartTweenHolder->Setup(tween::Scale(heartTweenHolder->transform(), engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::InBack));
    }
    Show(leftWaveShape, false);
    Show(rightWaveShape, false);
    setShakeLoudSpeakerEnable(false);
    clearHeadPart();
    // Read once before the wait, so the log, the blinking sign and the closing sound all follow
    // the same answer.
    const bool lastOperation = sceneControlData.IsLastOperation();
    Say(lastOperation ? "right: the win icon blinks" : "right: the correct flag blinks");
    PlayNubo("Somersault");
    Play("Nubo_Yeah");
    co_await Blink(lastOperation ? IconWin.get() : FlagCorrect.get(), RightBlinkLast);
    PlayNubo("DanceLoop");
    if (sceneControlData.IsLastRound() && lastOperation) {
        Say("the last question is answered");
        Play("Nubo_哇哦");
    }
    // Raised last, so listeners move on only after the celebration has played.
    Raise(OnGameEnd);
}

}  // namespace TB::QL::Minigame
