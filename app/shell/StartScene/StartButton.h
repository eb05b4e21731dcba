#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Button;
}

namespace TB::QL::StartScene {

// One of the start scene's three buttons: it grows in, hints every 10 s of game time and runs
// its tap callback when tapped.
class StartButton : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.7f;
    static constexpr float HideDuration = 0.3f;
    static constexpr float HintInterval = 10.0f;

    engine::Transform* visual = nullptr;
    engine::ui::Button* button = nullptr;

    void Show(bool withAnimation, std::function<void()> showCallback, std::function<void()> tapCallback);
    void Hide(bool withAnimation);
    void ToggleHint(bool on);
    void ToggleTap(bool on);
    bool IsShown() const { return _shown; }
    // A tap of the button: the tap callback runs while the button shows.
    void HandleOnClick();

private:
    engine::Routine ScaleTo(float target, float duration, std::function<void()> done);
    engine::Routine HintRoutine();

    std::function<void()> _tapCallback;
    engine::Coroutine _hint;
    engine::Coroutine _scale;
    bool _shown = false;
};

}  // namespace TB::QL::StartScene
