/*
 * Models a sliding icon drawer as a set of state classes that share one animator controller. The
 * panel's TryChangeState builds a state, gives it the controller and the instant flag through
 * Initialize, and passes ownership to the state manager. The states other than idle carry their
 * own timings as constants, and the base class offers helpers to turn timings into a data row and
 * play it on the controller. The class of the current state doubles as the drawer's record of
 * where it is.
 */
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "TBFramework/TBCrossPromotion3/CP3Panel.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace TB::CrossPromotion3 {

// The timings and goal of one motion. The defaults mean no wait, no length, full scale and a move
// to {0, 0}, so an unset TargetPosition stands for the origin and not for the current place.
struct CP3GoolePanelAnimationData {
    float WaitTime = 0;
    float Duration = 0;
    float Interval = 0;
    float EachIconDuration = 0;
    engine::Vector3 TargetScale{1, 1, 1};
    engine::Vector2 TargetPosition{0, 0};
};

// The drawer's motions: the slide, the icons popping in or out one by one in random order, the
// close button and the drawer's camera.
class CP3GoolePanelAnimatorController : public engine::Behaviour {
public:
    engine::Vector2 PanelIdlePosition{0, -25};
    engine::Vector2 PanelShowPosition{0, 199};
    engine::Vector2 PanelShowIconPosition{0, 1030};

    engine::Transform* closeButtonTransform = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* panelCamera = nullptr;
    engine::RectTransform* panelRectTransform = nullptr;
    std::vector<CP3PanelIcon*> panelIcons;

    void ShowOrHidePanel(bool show);
    void PanelAnimation(const CP3GoolePanelAnimationData& data, std::function<void()> completion);
    // Takes the data and the callback by value, unlike PanelAnimation. A coroutine keeps its own
    // copies of value parameters while suspended; references could outlive the caller's
    // temporaries.
    engine::Routine PanelAnimationCoroutine(CP3GoolePanelAnimationData data, std::function<void()> completion);
    engine::Routine IconsScaleAnimation(float interval, float each, engine::Vector3 target);
    void HideCloseButton(float duration);
    void ShowCloseButton(float duration);
    void EnablePanelCamera();
    void DisablePanelCamera();
    void ToggleIconInput(bool enable);
    void ResetIconsScale();
    void Reset();
    void StopAllAnimation();
    // Replaces the whole list. It does not follow later changes to the panel's icons, so it has to
    // be set again after they change.
    void SetAnimationComponent(std::vector<CP3PanelIcon*> icons) { panelIcons = std::move(icons); }
};

class CP3GooglePanelStateBase {
public:
    // The manager deletes states through a base pointer, so this has to be virtual.
    virtual ~CP3GooglePanelStateBase() = default;
    // The controller is null until this runs. TryChangeState calls it before the manager receives
    // the state.
    void Initialize(CP3GoolePanelAnimatorController* controller, bool instantly) {
        Cp3GoolePanelAnimatorController = controller;
        Instantly = instantly;
    }
    virtual void Enter() {}
    // Stops what the state may have left running so that it can't play on into the next one. The
    // null check covers a state that was never initialized.
    virtual void Exit() {
        if (Cp3GoolePanelAnimatorController) Cp3GoolePanelAnimatorController->StopAllAnimation();
    }

protected:
    // The state's row of timings, every one 0 when entered instantly.
    CP3GoolePanelAnimationData Row(float wait, float duration, float interval, float each, float scale, engine::Vector2 target) const;
    void Animate(const CP3GoolePanelAnimationData& data, std::function<void()> completion);

    CP3GoolePanelAnimatorController* Cp3GoolePanelAnimatorController = nullptr;
    bool Instantly = false;
};

class CP3GooglePanelIdleState : public CP3GooglePanelStateBase {
public:
    void Enter() override;
    // Replaces the base's stop, so leaving idle does not touch running animations.
    void Exit() override {}
};
class CP3GooglePanelShowPanelState : public CP3GooglePanelStateBase {
public:
    static constexpr float WaitTime = 2.0f, Duration = 0.6f;
    void Enter() override;
};
class CP3GooglePanelShowIconsState : public CP3GooglePanelStateBase {
public:
    static constexpr float ShowDuration = 1.0f, Interval = 0.08f, EachDuration = 0.25f;
    void Enter() override;
};
class CP3GooglePanelCloseIconsState : public CP3GooglePanelStateBase {
public:
    static constexpr float Duration = 1.2f, Interval = 0.1f, EachDuration = 0.3f;
    void Enter() override;
};
class CP3GooglePanelClosePanelState : public CP3GooglePanelStateBase {
public:
    static constexpr float CloseDuration = 1.5f, Interval = 0.3f, EachDuration = 0.15f;
    void Enter() override;
};

class CP3GooglePanelStateManager {
public:
    void ChangeState(std::unique_ptr<CP3GooglePanelStateBase> state);
    // Null while no state is set. The manager owns the object, so the pointer must not be kept
    // across a state change.
    const CP3GooglePanelStateBase* CurrentState() const { return _currentState.get(); }
    // The current state's class; void's when there is none.
    std::type_index CurrentStateType() const { return _currentState ? std::type_index(typeid(*_currentState)) : std::type_index(typeid(void)); }

private:
    std::unique_ptr<CP3GooglePanelStateBase> _currentState;
};

// The drawer: a peek with an open button, the open view with the icons and a close button.
class CP3GooglePanel : public CP3PanelBase {
public:
    static constexpr const char* TemplateName = "CP3GooglePanel";
    static constexpr const char* IconTemplateName = "CP3GooglePanelIcon";

    std::string CP3IconType() const override { return IconTemplateName; }
    void RefreshPanel(const CP3IconMap& map) override;
    void TryAnimateInPanel(bool instantly) override;
    void TryAnimateOutPanel(bool instantly) override;
    bool HandleOnInitialize() override;
    void HandleOnIconTapped(CP3IconData record, int index) override;

    // Returns false and builds nothing when the current state's class is exactly T. The instant
    // flag is not compared: asking for T instantly while T is already current leaves its running
    // animation as it is. T has to derive from CP3GooglePanelStateBase and have a default
    // constructor.
    template <class T>
    bool TryChangeState(bool instantly) {
        if (_stateManager.CurrentStateType() == std::type_index(typeid(T))) return false;
        auto state = std::make_unique<T>();
        state->Initialize(_controller, instantly);
        _stateManager.ChangeState(std::move(state));
        return true;
    }
    void AddButtonListener();
    void RemoveButtonListener();
    void OnClickOpenButton();
    void OnClickCloseButton();

    bool IsShowing() const;
    // Also true while the drawer is already showing; false only when it is neither showing nor
    // waiting.
    bool CanShow() const { return IsShowing() || _isWaitingToShow; }
    bool IsWaitingToShow() const { return _isWaitingToShow; }
    std::type_index CurrentStateType() const { return _stateManager.CurrentStateType(); }
    CP3GoolePanelAnimatorController* AnimatorController() const { return _controller; }
    engine::ui::Button* OpenButton() const { return _openButton; }
    const std::vector<engine::ui::Button*>& CloseButtons() const { return _closeButtons; }

private:
    CP3GoolePanelAnimatorController* _controller = nullptr;
    engine::ui::Button* _openButton = nullptr;
    std::vector<engine::ui::Button*> _closeButtons;
    CP3GooglePanelStateManager _stateManager;
    bool _isWaitingToShow = false;
    bool _listening = false;
};

}  // namespace TB::CrossPromotion3
