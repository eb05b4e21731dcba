/*
 * Sizes the question from the round's configuration or from maxChoiceNum alone, has the base class
 * build it and marks the right tap object.
 */
#include "app/minigames/ReloadableTap.h"

#include <algorithm>

#include "app/minigames/MiniGameCtrl.h"

namespace TB::QL::Minigame {

TapActivity* ReloadableTap::TheTapActivity() {
    if (!_tapActivity) _tapActivity = dynamic_cast<TapActivity*>(gameActivity.get());
    return _tapActivity.get();
}

void ReloadableTap::refreshSceneData() {
    const auto* round = curRound();
    if (!round) return;
    if (useConfigWrongAnswerNum) {
        wrongAnswerNum = round->DifficultyCfg.WrongAnswerNum;
        // Empty choices fill up the rest: with maxChoiceNum 4 and 2 wrong answers, one is empty
        // beside the asked character.
        emptyAnswerNum = std::max(0, maxChoiceNum - round->DifficultyCfg.WrongAnswerNum - 1);
    } else {
        wrongAnswerNum = maxChoiceNum - 1;
        emptyAnswerNum = 0;
    }
    ReloadableMultipleChoose::refreshSceneData();
    if (auto* tap = TheTapActivity()) tap->SetCorrectTapAt(correctIndex);
}

}  // namespace TB::QL::Minigame
