/*
 * Runs the caterpillar row: it works out where each caterpillar stands, then starts, reloads and
 * ends them with timed pauses. StartGame, ReloadGame and EndGame replace the base versions rather
 * than call them, so each raises its own event after its delay. PlaceChoices reads the choices'
 * characters, so the question's data must be set before InitGame or ReloadGame.
 */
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
    // Comes before the base InitGame, whose DoInit calls make each caterpillar take the place set
    // here.
    PlaceChoices();
    BaseSceneControl::InitGame();
    ShowPinyin();
}

// A round with fewer characters than places leaves the empty places out and centres the rest on
// the row, so the row does not lean to one side with its first caterpillar under the back button.
void CaterpillarSceneCtrl::PlaceChoices() {
    // The layout is read once, before any caterpillar is moved; read again later, it would give
    // the shifted places of an earlier round.
    if (_slotX.empty())
        for (const auto& choice : ChoiceList)
            if (choice) _slotX.push_back(choice->transform()->localPosition().x);
    // Spacing needs two places, and the division below would be by zero with one.
    if (_slotX.size() < 2) return;
    const float spacing = (_slotX.back() - _slotX.front()) / static_cast<float>(_slotX.size() - 1);
    const float centre = (_slotX.back() + _slotX.front()) / 2.0f;
    std::vector<CaterpillarChoice*> filled;
    std::size_t slot = 0;
    for (const auto& choice : ChoiceList) {
        auto* caterpillar = dynamic_cast<CaterpillarChoice*>(choice.get());
        if (!caterpillar) continue;
        if (caterpillar->choiceData.Character) {
            filled.push_back(caterpillar);
        } else {
            caterpillar->SetPlaceX(_slotX[std::min(slot, _slotX.size() - 1)]);
        }
        ++slot;
    }
    // With places at -3, 0 and 3 the spacing is 3 and the centre 0; two filled caterpillars then
    // stand at -1.5 and 1.5, and a single one at 0.
    for (std::size_t k = 0; k < filled.size(); ++k)
        filled[k]->SetPlaceX(centre + (static_cast<float>(k) - static_cast<float>(filled.size() - 1) / 2.0f) * spacing);
}

void CaterpillarSceneCtrl::ShowPinyin() {
    const auto* character = sceneControlData.mCharacter();
    if (character && PinYinText) PinYinText->SetText(character->PinyinWithTone());
}

void CaterpillarSceneCtrl::StartGame() { StartCoroutine(StaggeredStart()); }

// Five entries take 5 × 0.25 s plus the 1 s pause, so the sound plays and OnGameStarted is raised
// after 2.25 s. An empty entry still costs its wait.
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
    // The new places must be set before DoReload, which takes them up after its one-second
    // fallback. ReloadTime is two seconds, so the row has moved by the time OnGameReloaded is
    // raised.
    PlaceChoices();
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
    // The pause gives the last caterpillar's reaction time to show before the game goes on.
    delayCall([this] { Raise(OnGameEnd); }, EndTime);
}

}  // namespace TB::QL::Minigame
