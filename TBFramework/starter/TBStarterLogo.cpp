/*
 * Shows one of two logos as a chain of callbacks: Initialize hides both and picks by language,
 * Play fades the pick in, and the routine started after that waits, fades it out and raises
 * OnLogoComplete. Initialize has to run before Play, which otherwise has no logo to show.
 */
#include "TBFramework/starter/TBStarterLogo.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"
#include "TBFramework/starter/TBStarterFader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::Starter2::Core {

void TBStarterLogo::Initialize() {
    if (faderChinese) faderChinese->gameObject()->SetActive(false);
    if (faderEnglish) faderEnglish->gameObject()->SetActive(false);
    const auto language = Base::TBBaseLanguageChecker::GetLanguage();
    const bool chinese =
        language == Base::TBBaseLanguage::ChineseSimplified || language == Base::TBBaseLanguage::ChineseTraditional;
    _fader = chinese ? faderChinese : faderEnglish;
}

void TBStarterLogo::Play() {
    // With no logo for the language the intro must still end, so completion is raised inside Play
    // itself.
    if (!_fader) {
        OnLogoComplete.Invoke();
        return;
    }
    _fader->gameObject()->SetActive(true);
    // The callback runs later from the fader, so it checks that this logo still exists.
    engine::Ref<TBStarterLogo> self(this);
    _fader->Fade(true, FadeDuration, [self] {
        if (self) self->StartCoroutine(self->StayAndFadeOut());
    });
}

engine::Routine TBStarterLogo::StayAndFadeOut() {
    co_await engine::WaitForSeconds(StayDuration);
    engine::Ref<TBStarterLogo> self(this);
    _fader->Fade(false, FadeDuration, [self] {
        if (!self) return;
        self->_fader->gameObject()->SetActive(false);
        self->OnLogoComplete.Invoke();
    });
}

}  // namespace TB::Starter2::Core
