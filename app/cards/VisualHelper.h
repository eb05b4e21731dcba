#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace TB::QL::Core {
class SVGAnimator;
class SVGAnimatorAdvance;
}  // namespace TB::QL::Core

namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::Cards {

// The cards start scene's title artwork and its two button visuals. The intro plays the mat, the
// cards and the light one after another, each to its end; the light then turns and the ready
// effects play; the logo comes; last the mascot greets and goes on idling. The ready pose shows
// each piece's end at once. Every animator is optional; a clip name an animator lacks is only
// its error line. Main thread only.
class VisualHelper : public engine::Behaviour {
public:
    static constexpr float ButtonScaleDuration = 0.5f;
    static constexpr const char* LightIdleClip = "Light_Idle";
    static constexpr const char* MascotIdleClip = "Tobrik_Idle";
    static constexpr const char* LogHeader = "VisualHelper";

    engine::Transform* loginVisual = nullptr;
    // The start button.
    engine::Transform* normalVisual = nullptr;
    Core::SVGAnimator* pad = nullptr;
    Core::SVGAnimator* card = nullptr;
    Core::SVGAnimator* light = nullptr;
    Core::SVGAnimator* logo = nullptr;
    Core::SVGAnimatorAdvance* mascot = nullptr;
    std::vector<Utils::EffectPlayer*> readyEffects;

    // Both button visuals at nothing.
    void Initialize();
    void ShowStartButton();
    void ShowLoginButton();
    void ShowReadyAnimationPose();
    void StartAnimationFlow(std::function<void()> callback);
    // The shown visual bounces, then the callback.
    void PlayEnterAnimation(std::function<void()> callback);
    void PlayReadyEffects();
    bool IsShowingStartButton() const { return _isShowingStartButton; }

private:
    engine::Routine AnimationFlow(std::function<void()> callback);
    // The animator's first clip from its start, awaited to its end.
    engine::Routine PlayToEnd(Core::SVGAnimator* animator);
    void ScaleVisuals(bool startButton);

    bool _isShowingStartButton = false;
};

}  // namespace TB::QL::Cards
