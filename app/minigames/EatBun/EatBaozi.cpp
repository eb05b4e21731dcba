#include "app/minigames/EatBun/EatBaozi.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "app/minigames/EatBun/BaoziChoice.h"
#include "app/minigames/EatBun/EatBaoziSceneCtrl.h"
#include "app/minigames/MiniGameCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Minigame {

EatBaoziSceneCtrl* EatBaozi::Scene() const { return dynamic_cast<EatBaoziSceneCtrl*>(sceneCtrl.get()); }

void EatBaozi::Initialize() {
    ReloadableMultipleChoose::Initialize();
    auto* attach = AttachGame();
    if (!attach) return;
    // Once the right bun is in, the pronunciation button rests until the next round starts; a
    // wrong bun on the mouth makes Nubo shake its head.
    attach->SetMarkCorrect([this](int id) {
        markCorrect(id);
        if (sceneCtrl) sceneCtrl->canTapPinyin = false;
    });
    attach->SetMarkWrong([this](int id) {
        markWrong(id);
        if (auto* scene = Scene()) scene->PlayIncorrect();
    });
}

void EatBaozi::refreshSceneData() {
    const auto* round = curRound();
    if (!round || !AskedCharacter()) return;
    const auto* scene = Scene();
    const int buns = scene ? static_cast<int>(scene->ChoiceList.size()) : 0;
    wrongAnswerNum = round->DifficultyCfg.WrongAnswerNum;
    emptyAnswerNum = 0;
    if (wrongAnswerNum + 1 > buns) {
        // Every choice needs a bun of its own: with too few the round offers fewer distractors.
        engine::Debug::LogError(fmt::format("EatBaozi: {} has {} buns for the {} choices of round {} (1 + WrongAnswerNum {}); it offers {} distractors",
                                            gameObject()->name(), buns, wrongAnswerNum + 1, CurRoundIndex + 1, wrongAnswerNum, std::max(0, buns - 1)));
        if (buns < 1) return;
        wrongAnswerNum = buns - 1;
    }
    ReloadableMultipleChoose::refreshSceneData();
    std::vector<Lesson::LessonDragItem*> allowed, jam;
    for (size_t i = 0; i < scene->ChoiceList.size(); ++i) {
        auto* bun = scene->Bun(i);
        if (!bun || !bun->DragItem || !bun->HasCharacter()) continue;
        (static_cast<int>(i) == correctIndex ? allowed : jam).push_back(bun->DragItem.get());
    }
    if (attachArea) {
        attachArea->SetAllowItems(allowed);
        attachArea->ToggleEnable(true);
    }
    if (auto* attach = AttachGame()) attach->SetJamItems(jam);
}

}  // namespace TB::QL::Minigame
