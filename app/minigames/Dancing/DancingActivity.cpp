/*
 * Zeroes both counts and enables the activity on start, and disables it on finish.
 */
#include "app/minigames/Dancing/DancingActivity.h"

namespace TB::QL::Minigame {

void DancingActivity::DoStart() {
    isEnable = true;
    CorrectOperateNum = 0;
    WrongOperateNum = 0;
}

void DancingActivity::DoFinish() {
    isEnable = false;
    Core::Activity::DoFinish();
}

}  // namespace TB::QL::Minigame
