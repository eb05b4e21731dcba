#pragma once

#include "engine/core/Behaviour.h"
#include "tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}

namespace TB::QL::Utils {

// Fades a UI group in and out through its alpha; the group starts invisible. A new fade stops
// the one before it where it stands. Main thread only.
class UiFade : public engine::Behaviour {
public:
    // The group on this object unless set.
    engine::ui::CanvasGroup* _canvas = nullptr;

    // To `value` in `fadeTime` seconds, after `delay` when above 0.
    void Fade(float value, float fadeTime, float delay);
    void FadeIn() { Fade(1.0f, 0.75f, 0.75f); }
    void FadeOut() { Fade(0.0f, 0.25f, 0.0f); }
    const tween::Tween& FadeTween() const { return _fadeTween; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween _fadeTween;
};

}  // namespace TB::QL::Utils
