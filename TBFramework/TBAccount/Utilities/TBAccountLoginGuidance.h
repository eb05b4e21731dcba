#pragma once

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"

namespace TB::Account::Utilities::ParentalGuidance {

// The spoken hint that asks the child to fetch a parent for signing in, through the framework's
// effect player, from the resource folder "LoginGuidance" (one clip per language name).
class TBAccountLoginGuidance {
public:
    static constexpr const char* LOGIN_GUIDANCE_RESOURCES_SFX_FOLDER_NAME = "LoginGuidance";

    // In the current language when `isLocalized`, else the clip of `specificLanguage`; remembers its id.
    static void PlayGuidanceRequiredSFX(bool isLocalized, Base::TBBaseLanguage specificLanguage, bool ignoreGameSFXState);
    // Only while the player's current sound is the hint.
    static void StopGuidanceRequiredSFX();
    static int CurrentSoundID();
};

}  // namespace TB::Account::Utilities::ParentalGuidance
