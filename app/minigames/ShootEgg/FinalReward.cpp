/*
 * Starts the closing effect and the clip sequence together; nothing here waits for either to end.
 */
#include "app/minigames/ShootEgg/FinalReward.h"

#include "app/minigames/MiniGameLog.h"

void FinalReward::PlayFinalReward() {
    TB::QL::MiniGameLog::Log("FinalReward", "the final reward plays");
    if (fx) fx->Play();
    if (finalReward) finalReward->Play();
}
