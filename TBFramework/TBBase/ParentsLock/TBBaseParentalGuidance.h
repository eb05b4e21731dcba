#pragma once

#include <string>

namespace TB::Base {

// The spoken prompt that asks a grown-up for help while a parental lock panel is up: the voice
// clip of the current language from the built-in folder "ParentalGuidance", played through the
// framework's effect player. Main thread only.
class TBBaseParentalGuidance {
public:
    static inline std::string ParentalGuidanceResourcesSFXFolderName = "ParentalGuidance";
    // The effect id of the prompt last started; -1 when it could not play, 0 when none.
    static int CurrentSoundID;

    static void PlayGuidanceRequiredSFX(bool ignoreGameSFXState);
    // Stops the prompt only while it is still the effect playing.
    static void StopGuidanceRequiredSFX();
};

}  // namespace TB::Base
