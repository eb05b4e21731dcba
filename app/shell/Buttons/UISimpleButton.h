#pragma once

#include <functional>

#include "app/activities/TapChecker.h"
#include "app/core/IInputBlocker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}

namespace TB::QL::Core {

// Base of the app's simple animated buttons. A tap (from the first tap checker below it, or a
// click of the first UI button below it while the cards hub allows interaction) plays a 0.2 s
// squeeze with a sound; while it plays the button blocks taps and swipes everywhere and holds a
// cards-hub blocker id, and only then are the tap callback and TapLogic run, unless framework UI
// is on screen. A hidden button cannot be tapped. Main thread only.
class UISimpleButton : public engine::Behaviour, public IInputBlocker {
public:
    static constexpr const char* TapSound = "QL_SFX_Gen_Tap_02";
    static constexpr float TapStepDuration = 0.1f;

    // Set on the template: the transform that is scaled.
    engine::Transform* visual = nullptr;

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    // Hooks the input sources and remembers the visual's scale; both callbacks may be empty.
    // Hooking again replaces the callbacks and keeps the scale of the first set-up.
    void Setup(std::function<void()> tapCallback, std::function<void()> updateCallback);
    void Setup() { Setup({}, {}); }

    // Shows or hides the visual (0.3 s with a tween), switches tapping and calls the update
    // callback.
    virtual void ToggleVisual(bool on, bool withTween);
    bool Shown() const { return _shown; }

    void KillScaleTween();
    void ToggleTap(bool on);
    void StartTapAnimation(const TapInfo& tapInfo);
    // The tap animation is playing and holds its blockers.
    bool IsTapAnimating() const { return _holdsBlockers; }

protected:
    // What the button does once its tap animation has ended; the base does nothing.
    virtual void TapLogic(const TapInfo& tapInfo);
    // The destroy hook: subclasses that override it call it.
    void OnDestroy() override;

    const engine::Vector3& OriginalScale() const { return originalScale; }
    TapChecker* GetTapChecker() const { return tapChecker.get(); }

private:
    void HandleTapCheckerTap(const TapInfo& tapInfo);
    void HandleButtonClick();
    void OnTapAnimationEnd(const TapInfo& tapInfo);
    // Stops the tap animation and gives its blockers back.
    void KillTapAnimation();
    void ReleaseBlockers();

    bool _shown = false;
    std::function<void()> _updateCallback;
    std::function<void()> _tapCallback;
    engine::Vector3 originalScale = engine::Vector3::one();
    bool _scaleKnown = false;
    tween::Tween scaleTweener;
    engine::Ref<TapChecker> tapChecker;
    engine::Ref<engine::ui::Button> _button;
    tween::Sequence sequence;
    bool _holdsBlockers = false;
    int _hubBlockerId = -1;
};

}  // namespace TB::QL::Core
