/*
 * Links the multiple-choice question to a tap activity and to the visible choices. Each refresh
 * passes the shuffled answer's index to the tap activity. Initialize hooks both tap outcomes, so a
 * tapped object is mapped to its slot and the choice there reacts before the activity goes on.
 */
#include "app/minigames/ReloadableDrawing.h"

#include <string>

#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

TapActivity* ReloadableDrawing::TheTapActivity() {
    if (!_tapActivity) _tapActivity = dynamic_cast<TapActivity*>(gameActivity.get());
    return _tapActivity.get();
}

void ReloadableDrawing::refreshSceneData() {
    // The base call comes first because it shuffles the choices and sets correctIndex.
    ReloadableMultipleChoose::refreshSceneData();
    if (auto* tap = TheTapActivity()) tap->SetCorrectTapAt(correctIndex);
}

void ReloadableDrawing::Initialize() {
    ReloadableMultipleChoose::Initialize();
    auto* tap = TheTapActivity();
    if (!tap) return;
    tap->OnSucc = [this](TapObject* tapped, std::function<void()> next) {
        React(tapped, true);
        next();
    };
    tap->OnFail = [this](TapObject* tapped, std::function<void()> next) {
        React(tapped, false);
        next();
    };
}

// Reached only through the callbacks set on an existing tap activity. A slot without a choice is
// still logged, with "-" for the character, but nothing is animated.
void ReloadableDrawing::React(TapObject* tapped, bool right) {
    const int slot = TheTapActivity()->IndexOf(tapped);
    ChoiceRenderer* choice = sceneCtrl && slot >= 0 && slot < static_cast<int>(sceneCtrl->ChoiceList.size()) ? sceneCtrl->ChoiceList[static_cast<size_t>(slot)].get() : nullptr;
    const auto* character = choice ? choice->choiceData.Character : nullptr;
    MiniGameLog::Log("ReloadableDrawing", "slot " + std::to_string(slot + 1) + " (" + (character ? character->CharacterName : std::string("-")) + ") is " +
                                              (right ? "right" : "wrong"));
    if (!choice) return;
    if (right) choice->PlayCorrect();
    else choice->PlayWrong();
}

}  // namespace TB::QL::Minigame
