/*
 * Deals a round's characters onto shuffled boards, brings in the boards and then the bees one
 * after another, and raises an event as each stage is done. SetSceneData has to come before
 * StartGame, because the boards show the data it handed them. StartGame and EndGame only launch
 * coroutines and return at once, so OnGameStarted and OnGameEnd mark when those stages are really
 * over.
 */
#include "app/minigames/HoneyBee/HoneyBeeSceneCtrl.h"

#include <string>

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/utils/MathTools.h"

namespace TB::QL::Minigame {

namespace {
void Say(const std::string& text) { MiniGameLog::Log("HoneyBeeSceneCtrl", text); }
}  // namespace

// Gives null both for an index past the list and for an entry of another type, so callers test the
// result and not the range.
HoneyBeeChoice* HoneyBeeSceneCtrl::Choice(size_t i) const {
    return i < ChoiceList.size() ? dynamic_cast<HoneyBeeChoice*>(ChoiceList[i].get()) : nullptr;
}

void HoneyBeeSceneCtrl::SetSceneData(const SceneControlData& data) {
    sceneControlData = data;
    const size_t n = std::min(data.mChoiceList.size(), static_cast<size_t>(ChoiceCount));
    if (data.mChoiceList.size() > n) Log("SetSceneData: " + std::to_string(data.mChoiceList.size()) + " characters for 5 boards; the rest are left out");
    // With three characters and a shuffle of 4, 0, 2, 1, 3, the characters go to boards 4, 0 and
    // 2, _deal keeps those three indices, and boards 1 and 3 count as left over.
    const std::vector<int> p = Utils::MathTools::Shuffle(ChoiceCount);
    _deal.assign(p.begin(), p.begin() + static_cast<long>(n));
    std::vector<Lesson::LessonAttachArea*> areas;
    for (size_t i = 0; i < n; ++i)
        if (auto* choice = Choice(static_cast<size_t>(p[i]))) areas.push_back(choice->AttachArea.get());
    if (attachGame) {
        attachGame->SetAreas(areas);
        attachGame->InitializeActivity();
    }
    std::string dealt;
    for (size_t i = 0; i < static_cast<size_t>(ChoiceCount); ++i) {
        auto* choice = Choice(static_cast<size_t>(p[i]));
        if (!choice) continue;
        // Left-over boards are given empty data too, so that no character of an earlier round
        // stays on them.
        choice->SetData(i < n ? data.mChoiceList[i] : ChoiceData{});
        if (i < n && data.mChoiceList[i].Character) dealt += (dealt.empty() ? "" : ", ") + data.mChoiceList[i].Character->CharacterName + " on board " + std::to_string(p[i] + 1);
    }
    Say("the round's characters: " + dealt);
}

void HoneyBeeSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    for (size_t i = 0; i < ChoiceList.size(); ++i)
        if (auto* choice = Choice(i)) choice->TheSoundPlayer = TheSoundPlayer();
}

void HoneyBeeSceneCtrl::StartGame() { StartCoroutine(corStartGame()); }

engine::Routine HoneyBeeSceneCtrl::corStartGame() {
    // The waits stand outside the null checks, so a skipped entry still takes its turn. Five
    // entries make 1.5 s of boards, 0.2 s of pause, 1.5 s of bees and 0.7 s more: 3.9 s until the
    // event.
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (auto* choice = Choice(i)) {
            choice->ResetListener();
            choice->RefreshBoard();
        }
        co_await engine::WaitForSeconds(0.3f);
    }
    co_await engine::WaitForSeconds(0.2f);
    for (size_t i = 0; i < ChoiceList.size(); ++i) {
        if (auto* choice = Choice(i)) choice->BeeFlyIn();
        co_await engine::WaitForSeconds(0.3f);
    }
    co_await engine::WaitForSeconds(0.7f);
    canTapPinyin = true;
    Say("the bees are out");
    Raise(OnGameStarted);
}

void HoneyBeeSceneCtrl::ReloadGame() {
    for (size_t i = 0; i < ChoiceList.size(); ++i)
        if (auto* choice = Choice(i)) choice->DoReload();
    Raise(OnGameReloaded);
}

void HoneyBeeSceneCtrl::EndGame() {
    canTapPinyin = false;
    for (size_t i = 0; i < ChoiceList.size(); ++i)
        if (auto* choice = Choice(i)) choice->DoEnd();
    Say("every bee has found its board");
    StartCoroutine(corEndGame());
}

engine::Routine HoneyBeeSceneCtrl::corEndGame() {
    // Holds the end event back for three seconds after DoEnd has been called on the choices.
    co_await engine::WaitForSeconds(3.0f);
    Raise(OnGameEnd);
}

}  // namespace TB::QL::Minigame
