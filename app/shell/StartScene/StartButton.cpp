/*
 * Grows a button in, shrinks it away and makes it jump now and then as a hint. Show and Hide run
 * ScaleTo as a coroutine when animated and set the scale directly when not. Taps count only
 * between the end of Show and the next Hide.
 */
#include "app/shell/StartScene/StartButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace TB::QL::StartScene {

void StartButton::HandleOnClick() {
    if (_shown && _tapCallback) _tapCallback();
}

void StartButton::Show(bool withAnimation, std::function<void()> showCallback, std::function<void()> tapCallback) {
    // An unfinished Hide would otherwise go on shrinking the button against the new growth.
    if (_scale) StopCoroutine(_scale);
    gameObject()->SetActive(true);
    auto shown = [this, showCallback = std::move(showCallback), tapCallback = std::move(tapCallback)] {
        _shown = true;
        // The hint starts before showCallback runs, so that callback can switch it off again.
        ToggleHint(true);
        if (showCallback) showCallback();
        _tapCallback = tapCallback;
        ToggleTap(true);
    };
    if (withAnimation) {
        _scale = StartCoroutine(ScaleTo(1.0f, ShowDuration, std::move(shown)));
    } else {
        if (visual) visual->SetLocalScale({1.0f, 1.0f, 1.0f});
        shown();
    }
}

void StartButton::Hide(bool withAnimation) {
    // This also stops a growth still under way, whose showCallback then never comes.
    StopAllCoroutines();
    _hint = {};
    _shown = false;
    _tapCallback = nullptr;
    ToggleTap(false);
    if (withAnimation) {
        _scale = StartCoroutine(ScaleTo(0.0f, HideDuration, {}));
    } else if (visual) {
        visual->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
}

void StartButton::ToggleHint(bool on) {
    if (_hint) StopCoroutine(_hint);
    _hint = on ? StartCoroutine(HintRoutine()) : engine::Coroutine{};
}

void StartButton::ToggleTap(bool on) {
    if (button) button->SetInteractable(on);
}

engine::Routine StartButton::ScaleTo(float target, float duration, std::function<void()> done) {
    // Without a visual the loop is skipped and done runs at once, so the caller still gets its
    // callback.
    const float from = visual ? visual->localScale().x : target;
    for (float t = 0.0f; t < duration && visual;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        // Hiding from 1 over 0.3 s gives 0.5 at t = 0.15; the cap keeps a long last frame from
        // overshooting the target.
        const float s = from + (target - from) * std::min(1.0f, t / duration);
        visual->SetLocalScale({s, s, 1.0f});
    }
    if (visual) visual->SetLocalScale({target, target, 1.0f});
    if (done) done();
}

engine::Routine StartButton::HintRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(HintInterval);
        // A small jump of the button as its hint.
        if (!visual) continue;
        for (float t = 0.0f; t < 0.4f; t += engine::Time::deltaTime()) {
            // Half a sine wave: the scale rises from 1 to 1.1 at 0.2 s and is back at 1 by 0.4 s.
            const float s = 1.0f + 0.1f * std::sin(t / 0.4f * 3.14159f);
            visual->SetLocalScale({s, s, 1.0f});
            co_await engine::NextFrame();
        }
        visual->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace TB::QL::StartScene
