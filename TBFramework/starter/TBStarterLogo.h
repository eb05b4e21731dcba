#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace TB::Starter2::Core {

class TBStarterFader;

// The static logo of the intro: the language's logo fades in, stays and fades out (5.2 s in all).
class TBStarterLogo : public engine::Behaviour {
public:
    static constexpr float FadeDuration = 1.6f;
    static constexpr float StayDuration = 2.0f;

    TBStarterFader* faderChinese = nullptr;
    TBStarterFader* faderEnglish = nullptr;

    engine::Event<> OnLogoComplete;

    void Initialize();
    void Play();
    TBStarterFader* Fader() const { return _fader; }

private:
    engine::Routine StayAndFadeOut();

    TBStarterFader* _fader = nullptr;
};

}  // namespace TB::Starter2::Core
