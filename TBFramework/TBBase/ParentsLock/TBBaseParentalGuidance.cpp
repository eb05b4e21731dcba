#include "TBFramework/TBBase/ParentsLock/TBBaseParentalGuidance.h"

#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

int TBBaseParentalGuidance::CurrentSoundID = 0;

namespace {
const engine::StaticStateReset reset("TB::Base::TBBaseParentalGuidance", [] { TBBaseParentalGuidance::CurrentSoundID = 0; });
}

void TBBaseParentalGuidance::PlayGuidanceRequiredSFX(bool ignoreGameSFXState) {
    CurrentSoundID =
        SFXPlayer::TBBaseSFXPlayer::Instance()->PlayLocalizedSFX(ParentalGuidanceResourcesSFXFolderName, ignoreGameSFXState);
}

void TBBaseParentalGuidance::StopGuidanceRequiredSFX() {
    auto* player = SFXPlayer::TBBaseSFXPlayer::Instance();
    if (player->CurrentSoundID() != CurrentSoundID) return;
    player->StopSFX(CurrentSoundID);
    CurrentSoundID = 0;
}

}  // namespace TB::Base
