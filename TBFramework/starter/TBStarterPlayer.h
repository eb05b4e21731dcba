#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Starter2::Core {

class TBStarterLogo;

// Plays the intro: the video when the runtime data asks for it, else the static logo. This
// build has no video playback, so a video intro falls back to the logo as an interrupted video
// would. Completes (OnComplete) once, when the logo ends.
class TBStarterPlayer : public engine::Behaviour {
public:
    TBStarterLogo* logo = nullptr;

    engine::Event<> OnComplete;

    void Initialize();
    void Play();
    // Nothing to skip without a video.
    void Skip() {}

    bool IsStarterVideoPlaying() const { return false; }
    // The runtime data switches the video off.
    static bool AssertLogoRequired();

private:
    void HandleOnLogoComplete();

    bool _completed = false;
};

}  // namespace TB::Starter2::Core
