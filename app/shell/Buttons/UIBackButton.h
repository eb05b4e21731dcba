#pragma once

#include <functional>
#include <string>

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class UINode;
}  // namespace engine::ui

namespace TB::QL::Core {

// The animated back button of the app's screens. With double tap on, a first tap (or the back
// key) only tilts the button for 4.5 s as a hint; a second one in that time confirms: the button
// spins and the tap callback runs at once. With double tap off the first tap confirms. In the
// mini-game's review a side popup shows beside the tilted button. Main thread only.
class UIBackButton : public engine::Behaviour {
public:
    enum class State { Ready = 0, TapOnce = 1, Confirmed = 2 };

    static constexpr float POPUP_TOGGLE_TIME = 0.2f;
    static constexpr engine::Vector3 m_PopupStartScale{0.0f, 1.0f, 1.0f};
    static constexpr const char* TapSound = "QL_SFX_Click";
    static constexpr const char* ConfirmSound = "QL_SFX_ClickBack";
    static constexpr float ConfirmDuration = 1.0f;

    // Raised with the state's name ("TapOnce", "Confirmed", "Ready") as any back button enters
    // it, for the run's log.
    static engine::Event<std::string>& OnStateEntered();
    // A scene screen's back button, top left on its canvas: a disc with an arrow, not yet set up.
    static UIBackButton* Place(const engine::ui::UINode& canvas);

    // Set on the template; the popup and its anchors may be missing.
    engine::Transform* visual = nullptr;
    engine::Transform* popup = nullptr;
    engine::Transform* popStart = nullptr;
    engine::Transform* popEnd = nullptr;

    // Ignored once a callback is set: the first screen to set the button up keeps it.
    void Setup(std::function<void()> tapCallback);
    void ToggleVisual(bool on, bool withTween);
    void ToggleEnable(bool enable) { isEnabled = enable; }
    void ToggleDoubleTap(bool on) { doubleTap = on; }
    TapChecker* GetTapChecker() const { return tapChecker.get(); }
    void KillScaleTween();

    State CurrentState() const { return currentState; }
    bool IsEnabled() const { return isEnabled; }

protected:
    void OnDestroy() override;

private:
    void HandleTapCheckerTap(const TapInfo& tapInfo);
    void HandleOnTap();
    void OnBackButton();
    void DoConfirmLogic();
    void PlayTapAnimation();
    void PlayConfirmAnimation();
    void TogglePopup(bool show);
    void SendTapEvent();
    void KillTweens();
    void SetState(State state);

    engine::Ref<TapChecker> tapChecker;
    engine::Ref<engine::ui::Button> _button;
    std::function<void()> OnTap;
    State currentState = State::Ready;
    tween::Sequence rotateSequence;
    tween::Tween confirmTweener;
    tween::Tween scaleTweener;
    tween::Sequence m_PopupTweener;
    bool doubleTap = true;
    engine::Vector3 originalScale = engine::Vector3::one();
    bool isEnabled = true;
    bool _hooked = false;
    bool _listening = false;
};

const char* ToString(UIBackButton::State state);

}  // namespace TB::QL::Core
