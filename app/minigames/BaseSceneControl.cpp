/*
 * Runs the shared cycle of a minigame scene: SetSceneData hands out a question's choices, then
 * InitGame, StartGame, ReloadGame and EndGame pass each phase on to the answer objects in
 * ChoiceList. Start, reload and end raise their event last, so its listener finds the answer
 * objects already told of the phase. The flag canTapPinyin is true between StartGame and EndGame
 * and decides whether the sound button answers. Empty entries in ChoiceList are skipped
 * throughout. The sound player is looked up on first use, with the scene's general one as the
 * fallback.
 */
#include "app/minigames/BaseSceneControl.h"

#include <exception>
#include <string>

#include "app/core/QLLogger.h"
#include "app/data/Character.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace TB::QL::Minigame {

void BaseSceneControl::Log(const std::string& text) const { QLLogger::Log(gameObject()->name(), text); }

void BaseSceneControl::Raise(const std::function<void()>& event) const {
    // A copy: the handler may replace the event while it runs.
    if (auto handler = event) handler();
}

// Choices go to the answer objects by index. With four objects and two choices, objects 2 and 3
// get an empty choice; choices beyond the last object are not shown.
void BaseSceneControl::SetSceneData(const SceneControlData& data) {
    sceneControlData = data;
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (!ChoiceList[i]) continue;
        if (i >= data.mChoiceList.size()) {
            Log("SetSceneData: " + std::to_string(data.mChoiceList.size()) + " choices for " + std::to_string(ChoiceList.size()) +
                " answer objects; the rest are left empty");
            // Passing an empty choice clears what the object held from the previous question;
            // skipping it would leave the old character, and perhaps the old right answer, in
            // place.
            ChoiceList[i]->SetData({});
            continue;
        }
        ChoiceList[i]->SetData(data.mChoiceList[i]);
    }
}

void BaseSceneControl::DoInitlize() {
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoInitlize();
}

engine::Routine BaseSceneControl::DoInstantiate() { co_await engine::NextFrame(); }

void BaseSceneControl::InitGame() {
    Log("InitGame");
    // InitGame may run more than once, and a second handler on OnTap would play the sound twice
    // for one tap, so the flag lets the button be hooked a single time.
    if (playSoundBtn && !_soundBtnHooked) {
        _soundBtnHooked = true;
        playSoundBtn->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this](const Core::TapInfo&) { onTapSoundBtn(); }));
        playSoundBtn->Setup();
    }
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoInit();
}

void BaseSceneControl::StartGame() {
    Log("StartGame");
    canTapPinyin = true;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoStart();
    Raise(OnGameStarted);
}

void BaseSceneControl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    Raise(OnGameEnd);
}

void BaseSceneControl::ReloadGame() {
    Log("ReloadGame");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    Raise(OnGameReloaded);
}

void BaseSceneControl::PlayIntroVO() {
    if (introVO.empty()) return;
    if (auto* player = TheSoundPlayer()) player->Play(introVO);
}

void BaseSceneControl::playCharacterSound() {
    const auto* character = sceneControlData.mCharacter();
    Log("Click Play Character Sound: " + (character ? character->CharacterName : std::string()));
    if (TheSoundPlayer() && character) character->PlaySound();
}

// Taps before StartGame and after EndGame are ignored here; the button itself stays hooked.
void BaseSceneControl::onTapSoundBtn() {
    if (canTapPinyin) playCharacterSound();
}

void BaseSceneControl::delayCall(std::function<void()> callback, float seconds) { StartCoroutine(DelayRoutine(std::move(callback), seconds)); }

// The callback is taken by value, so the coroutine owns it during the wait, after delayCall has
// returned. An empty callback is allowed and does nothing.
engine::Routine BaseSceneControl::DelayRoutine(std::function<void()> callback, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

engine::Routine BaseSceneControl::LoadMascot(engine::Ref<Lesson::LessonAnimalHolder> holder, std::string who, bool lite) {
    if (!holder) co_return;
    try {
        co_await holder->LoadAnimal(lite);
    } catch (const std::exception& error) {
        // The error is swallowed after logging, so a caller awaiting this routine continues as if
        // the mascot had loaded.
        MiniGameLog::Log(who, std::string("the mascot did not load: ") + error.what());
    }
}

TBCommon::SoundPlayer* BaseSceneControl::TheSoundPlayer() {
    // The flag, not the pointer, records the lookup, so an object without these components is not
    // searched again on each call. The fallback below is asked for each time and therefore works
    // even if utilsHolder is set later.
    if (!_soundsLooked) {
        _soundsLooked = true;
        _soundPlayer = gameObject()->GetComponent<TBCommon::SoundPlayer>();
        _animalSoundHelper = gameObject()->GetComponent<AnimalSoundHelper>();
    }
    // Without a player of its own the game plays through the scene's general one.
    if (!_soundPlayer && utilsHolder && utilsHolder->Utils()) return utilsHolder->Utils()->GeneralSoundPlayer();
    return _soundPlayer.get();
}

AnimalSoundHelper* BaseSceneControl::TheAnimalSoundHelper() {
    // Called for its side effect: the lookup there fills _animalSoundHelper too.
    TheSoundPlayer();
    return _animalSoundHelper.get();
}

}  // namespace TB::QL::Minigame
