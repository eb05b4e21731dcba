/*
 * Opens each drawing question through StartBlockActivity, which StartGame and ReloadGame share,
 * and waits for the activity's finish callback. That callback starts the effect and the staggered
 * reveal side by side, and OnGameStarted is raised once the reveal has gone through the choices.
 * _reveal and _fx hold the routines started last, so a new opening or a second finish can stop
 * them before they act on the wrong question.
 */
#include "app/minigames/Drawing/DrawingSceneCtrl.h"

#include <string>

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("DrawingSceneCtrl", text); }
}  // namespace

// Without a character or a text mesh the shown pinyin stays as it was.
void DrawingSceneCtrl::WritePinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (character && PinYinText) PinYinText->SetText(character->PinyinWithTone());
}

void DrawingSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    WritePinyin();
}

void DrawingSceneCtrl::StartGame() {
    canTapPinyin = true;
    Say("the question opens: " + (PinYinText ? PinYinText->text() : std::string()));
    StartBlockActivity();
}

void DrawingSceneCtrl::ReloadGame() {
    Log("ReloadGame");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    delayCall([this] { Raise(OnGameReloaded); }, ReloadedDelay);
    // Comes before the log line, which reads the new pinyin back from PinYinText.
    WritePinyin();
    Say("the next question is laid out: " + (PinYinText ? PinYinText->text() : std::string()));
    StartBlockActivity();
}

void DrawingSceneCtrl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    StartCoroutine(EndRoutine());
}

void DrawingSceneCtrl::StartBlockActivity() {
    ++_opened;
    // A question opened again drops the reveal of its earlier opening: the choices it would show
    // are hidden below, and the tap activity must start only once per opening that is finished.
    if (_reveal) StopCoroutine(_reveal);
    _reveal = {};
    if (GameActivity) {
        GameActivity->InitializeActivity();
        GameActivity->ToggleEnable(true);
        GameActivity->StartActivity([this](Core::IActivity*) { OnGameActivityFinished(); });
    }
    if (blockGame) blockGame->InitBlocks();
    for (const auto& choice : ChoiceList)
        if (choice) choice->gameObject()->SetActive(false);
}

void DrawingSceneCtrl::OnGameActivityFinished() {
    Log("Game Finished!");
    Say("the task is done: the choices appear");
    if (fx) {
        // An older run still waiting would otherwise switch the effect off in the middle of the
        // new one.
        if (_fx) StopCoroutine(_fx);
        _fx = StartCoroutine(PlayFx());
    }
    if (_reveal) StopCoroutine(_reveal);
    _reveal = StartCoroutine(RevealChoices());
}

engine::Routine DrawingSceneCtrl::PlayFx() {
    fx->SetActive(true);
    // Back to full size first, since a punch cut short can leave the scale in between.
    fx->transform()->SetLocalScale(engine::Vector3::one());
    tween::PunchScale(fx->transform(), {0.3f, 0.3f, 0.0f}, 0.6f);
    co_await engine::WaitForSeconds(FxShown);
    if (fx) fx->SetActive(false);
}

engine::Routine DrawingSceneCtrl::RevealChoices() {
    // The frame's wait keeps the order right even if the activity finishes inside StartActivity:
    // StartBlockActivity hides the choices first, then they are shown here.
    co_await engine::NextFrame();
    for (const auto& choice : ChoiceList) {
        if (!choice) continue;
        choice->gameObject()->SetActive(true);
        choice->DoStart();
        // The wait also follows the last choice: with four choices they appear at about 0, 0.5,
        // 1.0 and 1.5 s, and OnGameStarted comes at 2.0 s. Null entries cost no time.
        co_await engine::WaitForSeconds(ChoiceInterval);
    }
    Say("the choices take taps");
    Raise(OnGameStarted);
}

engine::Routine DrawingSceneCtrl::EndRoutine() {
    co_await engine::NextFrame();
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    co_await engine::WaitForSeconds(EndDelay);
    Raise(OnGameEnd);
}

}  // namespace TB::QL::Minigame
