/*
 * Turns a tap into a right or wrong answer for the callback given to Setup. A right answer waits
 * for the bounce to end, while a wrong one is reported as the shake begins. Setup can be called
 * again: the callback is replaced, but the tap handler is added only once.
 */
#include "app/lesson/activities/TapCollider.h"

#include "app/analytics/QLAnalytics.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void TapCollider::Setup(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    if (!tapChecker) return;
    tapChecker->Setup();
    if (!_listening) {
        _listening = true;
        tapChecker->OnTap.Add(engine::Bind(this, &TapCollider::HandleTap));
    }
}

void TapCollider::HandleTap(const Core::TapInfo& /*info*/) {
    // Without a visual there is no tween to wait for, so the answer goes out at once and no
    // analytics mark is made.
    if (!visual) {
        if (_callback) _callback(IsCorrect);
        return;
    }
    if (IsCorrect) {
        QLAnalytics::ActivityMarkRight();
        engine::Ref<TapCollider> self(this);
        Utils::InteractTweener::Bounce(visual.get(), [self] {
            if (self && self->_callback) self->_callback(true);
        });
        return;
    }
    // The callback holds the visual and not the collider, because resuming the breathing needs
    // nothing else.
    engine::Ref<engine::Transform> shaken = visual;
    Utils::InteractTweener::Shake(visual.get(), [shaken] {
        if (shaken) Utils::InteractTweener::Breathing(shaken.get(), false, 1.05f, 1.0f);
    });
    if (_callback) _callback(false);
    QLAnalytics::ActivityMarkWrong();
}

void TapCollider::ToggleEnable(bool enable) {
    if (tapChecker) tapChecker->ToggleEnable(enable);
    if (!visual) return;
    if (enable) {
        Utils::InteractTweener::Breathing(visual.get(), false, 1.05f, 1.0f);
    } else {
        Utils::TweenerDestroyHelper::KillTween(visual->gameObject(), false);
    }
}

}  // namespace TB::QL::Lesson
