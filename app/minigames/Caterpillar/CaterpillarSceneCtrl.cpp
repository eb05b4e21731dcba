#include "app/minigames/Caterpillar/CaterpillarSceneCtrl.h"

#include "app/data/Character.h"
#include "app/minigames/Caterpillar/CaterpillarChoice.h"

namespace TB::QL::Minigame {

void CaterpillarSceneCtrl::InitGame() {
    for (const auto& choice : ChoiceList) {
        if (auto* caterpillar = dynamic_cast<CaterpillarChoice*>(choice.get())) {
            caterpillar->SetWormModel(WormModel.get());
            caterpillar->TheSoundPlayer = TheSoundPlayer();
        }
    }
    BaseSceneControl::InitGame();
    ShowPinyin();
}

void CaterpillarSceneCtrl::ShowPinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (character && PinYinText) PinYinText->SetText(character->PinyinWithTone());
}

void CaterpillarSceneCtrl::StartGame() { StartCoroutine(StaggeredStart()); }

engine::Routine CaterpillarSceneCtrl::StaggeredStart() {
    Log("StartGame");
    for (const auto& choice : ChoiceList) {
        if (choice) choice->DoStart();
        co_await engine::WaitForSeconds(StartStagger);
    }
    co_await engine::WaitForSeconds(StartPause);
    if (const auto* character = sceneControlData.mCharacter()) character->PlaySound();
    canTapPinyin = true;
    Raise(OnGameStarted);
}

void CaterpillarSceneCtrl::ReloadGame() {
    Log("ReloadGame");
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoReload();
    delayCall([this] { Raise(OnGameReloaded); }, ReloadTime);
    ShowPinyin();
}

void CaterpillarSceneCtrl::EndGame() {
    Log("EndGame");
    canTapPinyin = false;
    for (const auto& choice : ChoiceList)
        if (choice) choice->DoEnd();
    delayCall([this] { Raise(OnGameEnd); }, EndTime);
}

}  // namespace TB::QL::Minigame
