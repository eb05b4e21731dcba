/*
 * Shows, hides and opens one envelope and reports its tap. Setup leaves it shut and at zero scale,
 * so ToggleVisual has to bring it up and ToggleTap has to allow taps before HandleTap passes any
 * on. Visibility is a matter of scale alone, and the hint swings a separate child, so the two
 * tweens do not disturb each other.
 */
#include "app/lesson/activities/ConnectWordsEnvelope.h"

#include "app/lesson/activities/ConnectWordsCard.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void ConnectWordsEnvelope::Setup(ConnectWordsCard* heldCard, TapCallback callback) {
    if (!tapChecker) tapChecker = GetComponentInChildren<Core::TapChecker>(true);
    if (tapChecker && !subscribed) {
        subscribed = true;
        tapChecker->OnTap.Add(engine::Bind(this, &ConnectWordsEnvelope::HandleTap));
    }
    onTap = std::move(callback);
    card = heldCard;
    ToggleLid(false);
    transform()->SetLocalScale(engine::Vector3::zero());
}

void ConnectWordsEnvelope::HandleTap(const Core::TapInfo&) {
    // The flag is checked here as well as on the checker, so a tap that still arrives while taps
    // are off changes nothing.
    if (!canTap) return;
    tapped = true;
    if (onTap) onTap(this);
}

void ConnectWordsEnvelope::ToggleLid(bool open) {
    if (openLid) openLid->SetActive(open);
    if (closedLid) closedLid->SetActive(!open);
}

void ConnectWordsEnvelope::ToggleTap(bool on) {
    canTap = on;
    if (tapChecker) tapChecker->ToggleEnable(on);
}

void ConnectWordsEnvelope::ToggleHint(bool on) {
    if (!waveAnimation) return;
    // Ending the old loop and straightening the wave first makes each swing run between 0 and 6
    // degrees, however often the hint is switched on.
    tween::Kill(waveAnimation->transform());
    waveAnimation->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (on)
        tween::LocalRotate(waveAnimation->transform(), engine::Vector3{0, 0, 6}, 0.3f).SetLoops(-1, tween::LoopType::Yoyo);
}

// Hiding ignores `endScale` and goes to 0. Without the tween `delay` is ignored too, and the
// callback runs before this returns.
void ConnectWordsEnvelope::ToggleVisual(bool show, bool withTween, float endScale, float delay, std::function<void()> callback) {
    const float target = show ? endScale : 0.0f;
    tween::Kill(transform());
    if (!withTween) {
        transform()->SetLocalScale(engine::Vector3{target, target, target});
        if (callback) callback();
        return;
    }
    tween::Scale(transform(), target, 0.4f)
        .SetDelay(delay)
        .SetEase(show ? tween::Ease::OutBack : tween::Ease::Linear)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void ConnectWordsEnvelope::OnDestroy() {
    tween::Kill(transform());
    if (waveAnimation) tween::Kill(waveAnimation->transform());
    if (tapChecker && subscribed) tapChecker->OnTap.Remove(engine::Bind(this, &ConnectWordsEnvelope::HandleTap));
}

}  // namespace TB::QL::Lesson
