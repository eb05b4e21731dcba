/*
 * Each tap moves the skin one index on and reports the interaction finished, even when no skin is
 * set.
 */
#include "app/minigames/Surfing/ChangeSkinBehaviour.h"

namespace TB::QL::Minigame::Surfing {

void ChangeSkinBehaviour::DoTapBehaviour() {
    if (mainSkin) mainSkin->SetView(mainSkin->CurrentIndex() + 1);
    DoMyInteractFinish();
}

}  // namespace TB::QL::Minigame::Surfing
