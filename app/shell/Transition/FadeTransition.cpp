/*
 * Both directions run ChangeAlpha, which moves the cover's alpha one step a frame and calls back
 * on reaching its target. _fade keeps the routine so that a new play can stop the one before,
 * whose callback then no longer comes.
 */
#include "app/shell/Transition/FadeTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Common {

void FadeTransition::PlayTransitionIn(std::function<void()> onTransitionIn) {
    _inTransition = true;
    gameObject()->SetActive(true);
    if (_fade) StopCoroutine(_fade);
    _fade = StartCoroutine(ChangeAlpha(1.0f, std::move(onTransitionIn)));
}

void FadeTransition::PlayTransitionOut(std::function<void()> finishCallback) {
    if (_fade) StopCoroutine(_fade);
    auto finish = [this, finishCallback = std::move(finishCallback)] {
        // Hidden and unflagged before the caller hears, so a callback that starts the next way in
        // is not undone by these lines.
        gameObject()->SetActive(false);
        _inTransition = false;
        if (finishCallback) finishCallback();
    };
    // Hidden already: nothing to fade, but the caller still hears the end.
    if (!gameObject()->activeInHierarchy()) {
        SetCoverAlpha(0.0f);
        finish();
        return;
    }
    _fade = StartCoroutine(ChangeAlpha(0.0f, std::move(finish)));
}

float FadeTransition::GetCoverAlpha() const { return whiteCover ? whiteCover->color().a : 0.0f; }

void FadeTransition::SetCoverAlpha(float alpha) {
    if (!whiteCover) return;
    auto color = whiteCover->color();
    color.a = alpha;
    whiteCover->SetColor(color);
}

engine::Routine FadeTransition::ChangeAlpha(float target, std::function<void()> callback) {
    // Starting from the alpha on screen avoids a jump when a fade is turned round: from 0.4, the
    // way out takes 0.4 x 0.3 = 0.12 seconds.
    float alpha = GetCoverAlpha();
    while (true) {
        // An exact comparison is enough, because MoveTowards stops on the target itself.
        if (alpha == target) {
            if (callback) callback();
            co_return;
        }
        alpha = engine::Mathf::MoveTowards(alpha, target, engine::Time::deltaTime() / WAIT_TIME);
        SetCoverAlpha(alpha);
        co_await engine::NextFrame();
    }
}

}  // namespace TB::QL::Common
