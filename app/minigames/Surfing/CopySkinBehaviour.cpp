/*
 * Only the view index is copied, so both skins need their views in matching order; a missing skin
 * still finishes the interaction.
 */
#include "app/minigames/Surfing/CopySkinBehaviour.h"

namespace TB::QL::Minigame::Surfing {

void CopySkinBehaviour::DoTapBehaviour() {
    if (toSkin && fromSkin) toSkin->SetView(fromSkin->CurrentIndex());
    DoMyInteractFinish();
}

}  // namespace TB::QL::Minigame::Surfing
