#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "tween/Sequence.h"

namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace TB::QL::Core {
struct TapInfo;
}

namespace TB::QL::Utils {

// A confirm button that wants two presses: the first sets it rocking (3.75 s), a press while it
// rocks spins it round and confirms; in one-tap mode the first press confirms. After confirming
// it stays non-interactable until SetBtnInteractable(true). Taps reach it through the tap
// checker among its children. Main thread only.
class UIRotateButton : public engine::Behaviour {
public:
    bool _oneTap = false;
    bool _confirmRotate = true;
    engine::ui::Button* _buttonToDisable = nullptr;
    engine::ui::Graphic* _graphic = nullptr;
    bool inScreen = true;

    engine::Event<UIRotateButton*> OnConfirmClickCallback;

    void PressButtonFromUI();
    // No confirm spin playing and on screen.
    bool CanPress() const;
    // The rocking after a first press plays.
    bool IsPressedOnce() const;
    // The confirm spin plays.
    bool IsConfirmed() const;
    void SetActiveState(bool active);
    void SetBtnInteractable(bool interactable);
    // Back upright; the confirm spin is forgotten, not killed.
    void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleTap(const Core::TapInfo& info);
    void KillSequences();
    void StartRotation();
    void StartConfirmRotation();
    void Confirm();

    tween::Sequence _buttonRotationSequence;
    tween::Sequence _buttonConfirmedSequence;
};

}  // namespace TB::QL::Utils
