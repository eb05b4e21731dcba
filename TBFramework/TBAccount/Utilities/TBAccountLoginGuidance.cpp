/*
 * Plays one spoken hint through the shared effect player and keeps the id of its last play in a
 * function-level static. Stopping compares that id with the player's current sound, so another
 * sound started since then is left alone.
 */
#include "TBFramework/TBAccount/Utilities/TBAccountLoginGuidance.h"

#include <string>

#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Utilities::ParentalGuidance {

namespace {

// Zero means that no hint is remembered: at the start, after a successful stop and after a
// static-state reset.
int& SoundId() {
    static int id = 0;
    static const engine::StaticStateReset reset("TB::Account::Utilities::ParentalGuidance::TBAccountLoginGuidance", [] { id = 0; });
    return id;
}

}  // namespace

int TBAccountLoginGuidance::CurrentSoundID() { return SoundId(); }

void TBAccountLoginGuidance::PlayGuidanceRequiredSFX(bool isLocalized, Base::TBBaseLanguage specificLanguage,
                                                     bool ignoreGameSFXState) {
    auto* player = Base::SFXPlayer::TBBaseSFXPlayer::Instance();
    if (!player) return;
    const std::string folder = LOGIN_GUIDANCE_RESOURCES_SFX_FOLDER_NAME;
    // Without localization the clip path is the folder, a slash and the language's name, so clip
    // files must be named after what ToString returns.
    SoundId() = isLocalized ? player->PlayLocalizedSFX(folder, ignoreGameSFXState)
                            : player->PlaySFX(engine::AudioClip::Load(folder + "/" + Base::ToString(specificLanguage)),
                                              ignoreGameSFXState);
}

void TBAccountLoginGuidance::StopGuidanceRequiredSFX() {
    auto* player = Base::SFXPlayer::TBBaseSFXPlayer::Instance();
    if (!player || player->CurrentSoundID() != SoundId()) return;
    player->StopSFX(SoundId());
    SoundId() = 0;
}

}  // namespace TB::Account::Utilities::ParentalGuidance
