/*
 * Takes the distractor count from the round's difficulty, lets the base class build the question,
 * then copies the answer's index and that count to the shooting activity.
 */
#include "app/minigames/ReloadableShooting.h"

#include "app/minigames/MiniGameCtrl.h"

namespace TB::QL::Minigame {

ShootingActivity* ReloadableShooting::TheShootingActivity() {
    if (!_shootingActivity) _shootingActivity = dynamic_cast<ShootingActivity*>(gameActivity.get());
    return _shootingActivity.get();
}

void ReloadableShooting::refreshSceneData() {
    const auto* round = curRound();
    if (!round) return;
    // Set before the base call, which reads it to fetch the distractors.
    wrongAnswerNum = round->DifficultyCfg.WrongAnswerNum;
    ReloadableMultipleChoose::refreshSceneData();
    if (auto* shooting = TheShootingActivity()) {
        shooting->CorrectIndex = correctIndex;
        shooting->WrongAnswerNum = wrongAnswerNum;
    }
}

}  // namespace TB::QL::Minigame
