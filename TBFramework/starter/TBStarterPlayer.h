#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Starter2::Core {

class TBStarterLogo;
class TBStarterVideo;

// Plays the intro: the video when the runtime data asks for it, else the static logo; an
// interrupted video (an error, the app's pause) falls back to the logo. Completes (OnComplete)
// once, when the video or the logo ends.
class TBStarterPlayer : public engine::Behaviour {
public:
    TBStarterLogo* logo = nullptr;
    TBStarterVideo* video = nullptr;

    engine::Event<> OnComplete;

    // Starts preparing the video at once when the video intro is wanted.
    void Initialize();
    void Play();
    // Forwards to the video's skip; the scene binds it to its skip control.
    void Skip();
    TBStarterVideo* VIDEO() const { return video; }

    bool IsStarterVideoPlaying() const { return _isStarterVideoPlaying; }
    void SetIsStarterVideoPlaying(bool playing) { _isStarterVideoPlaying = playing; }
    // The runtime data switches the video off.
    static bool AssertLogoRequired();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void HandleOnLogoComplete();
    void HandleOnVideoComplete();
    void HandleOnVideoInterrupted();

    bool _isStarterVideoPlaying = false;
    bool _completed = false;
};

}  // namespace TB::Starter2::Core
