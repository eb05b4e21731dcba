/*
 * Grows an object's height from 0 to its original size and shrinks it again. DoInitialize() has to
 * run before Show() or Hide(), since it records the two scales they aim for. Both go through
 * TweenScale(), which first drops any pending or running change, so the last request wins.
 */
#include "app/activities/PopupBehaviour.h"

#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Core {

void PopupBehaviour::DoInitialize() {
    // A second run would record the flattened height of 0 as the original, and Show() would have
    // nothing to grow to.
    if (initialized) return;
    FinishListener::DoInitialize();
    originalScale = transform()->localScale();
    hideScale = engine::Vector3(originalScale.x, 0.0f, originalScale.z);
    transform()->SetLocalScale(hideScale);
}

void PopupBehaviour::KillTween() {
    // A delayed start has no tween yet, so killing tweens alone would let it run later.
    DelayInvoker::CancelInvoke(_delayed);
    _delayed = {};
    tween::Kill(transform());
    tween::Kill(this);
}

void PopupBehaviour::TweenScale(const engine::Vector3& end, float delay, bool show, Callback callback) {
    KillTween();
    // Changes at once, not when the tween ends, so a tap during the delay or the movement already
    // turns the direction round.
    inverse = show;
    engine::Ref<PopupBehaviour> self(this);
    auto start = [self, end, show, callback = std::move(callback)] {
        // The object may be gone by the time a delayed start runs.
        if (!self) return;
        tween::Tween scale = tween::Scale(self->transform(), end, show ? 1.0f : 0.5f);
        if (show) {
            scale.SetEase(tween::Ease::OutElastic, 1.0f, 0.3f);
        } else {
            scale.SetEase(tween::Ease::InBack);
        }
        scale.OnComplete([callback] {
            if (callback) callback();
        });
    };
    if (delay > 0.0f) {
        _delayed = DelayInvoker::Invoke(this, delay, std::move(start));
    } else {
        start();
    }
}

void PopupBehaviour::Show(float delay, Callback callback) { TweenScale(originalScale, delay, true, std::move(callback)); }

void PopupBehaviour::Hide(float delay, Callback callback) { TweenScale(hideScale, delay, false, std::move(callback)); }

void PopupBehaviour::DoTapBehaviour() {
    engine::Ref<PopupBehaviour> self(this);
    auto finished = [self] {
        if (self) self->DoMyInteractFinish();
    };
    if (inverse) {
        Hide(0.0f, finished);
    } else {
        Show(0.0f, finished);
    }
}

}  // namespace TB::QL::Core
