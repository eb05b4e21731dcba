#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../hub/LibraryFixture.h"
#include "app/activities/TapChecker.h"
#include "app/data/CharacterDictionary.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/ReloadableMiniGame.h"
#include "app/minigames/TapActivity.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

// A run of one game type over the dictionary's characters by id, for a game built in the test:
// MakeRun, then the game's objects, then Play; the mini-games' log lines are kept.
class GameRunFixture : public LibraryFixture {
protected:
    void Begin(MiniGameType type) {
        runType = type;
        SetChild({{1, 600}, {2, 600}, {3, 600}, {4, 600}, {5, 600}, {6, 600}, {7, 600}, {8, 600}});
        DataManagement::RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Normal;
        DataManagement::RuntimeDataManager::CurrentMiniGameType = type;
        MiniGameLog::OnLogLine().Add(engine::Delegate<void(std::string)>([this](std::string line) { lines.push_back(std::move(line)); }));
    }
    int Logged(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // Rounds of the given character ids, each round asking as many questions as it has characters.
    void MakeRun(const std::vector<std::vector<int>>& rounds, int roundPerStar = 1) {
        ctrl = std::make_shared<MiniGameCtrl>(runType);
        for (const auto& ids : rounds) {
            MiniGameRound round;
            round.DifficultyCfg = {static_cast<int>(ids.size()), 1, 3, roundPerStar};
            for (int id : ids) {
                const Character* character = nullptr;
                CharacterDictionary::GetCharacter(id, character);
                round.CharacterList.push_back(character);
            }
            ctrl->RoundList.push_back(std::move(round));
        }
        MiniGameManager::Instance().CurMiniGameCtrl = ctrl;
    }
    // A tap object with its tap checker on a new object under `parent`.
    TapObject* MakeTapObject(const std::string& name, engine::Transform* parent) {
        auto* object = engine::GameObject::Create(name, parent);
        object->AddComponent<Core::TapChecker>()->setupOnStart = false;
        auto* tapObject = object->AddComponent<TapObject>();
        tap->TheChooseList.push_back(tapObject);
        return tapObject;
    }
    void Play(MiniGameActivity* game) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
        host->StartCoroutine(ctrl->SetupActivity(game));
        RunFor(0.1f);
        ctrl->StartMinigame([this] { ++finished; });
    }
    void WaitUntilTappable() {
        for (int i = 0; i < 400 && !tap->Interactable(); ++i) RunFor(0.05f);
        ASSERT_TRUE(tap->Interactable()) << "no question opened";
    }
    void TapOn(TapObject* object) { object->GetComponent<Core::TapChecker>()->OnTouch(); }
    void TapRight() { TapOn(tap->CorrectTap.get()); }
    void TapWrong() { TapOn(tap->GetWrongObjects().front()); }

    MiniGameType runType = MiniGameType::Caterpillar;
    std::shared_ptr<MiniGameCtrl> ctrl;
    TapActivity* tap = nullptr;
    int finished = 0;
    std::vector<std::string> lines;
};

}  // namespace TB::QL::Minigame
