/*
 * Builds one tween from the component's fields and keeps its handle, so later calls can restart,
 * rewind or kill it. An inactive handle means there is nothing to restart, and a restart then
 * builds the tween anew from the current fields.
 */
#include "tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "tween/Shortcuts.h"

namespace tween {

void TweenAnimation::Start() {
    // A tween made earlier, say by DORestart, is left as it is.
    if (!_tween) CreateTween(autoPlay);
}

void TweenAnimation::CreateTween(bool play) {
    DOKill();
    engine::Transform* moved = target ? target.get() : transform();
    switch (animationType) {
        case AnimationType::Move: _tween = Move(moved, endValue, duration); break;
        case AnimationType::LocalMove: _tween = LocalMove(moved, endValue, duration); break;
        case AnimationType::Scale: _tween = Scale(moved, endValue, duration); break;
        case AnimationType::Rotate: _tween = Rotate(moved, endValue, duration); break;
        case AnimationType::LocalRotate: _tween = LocalRotate(moved, endValue, duration); break;
    }
    // Auto-kill is off so the handle stays active after the end; otherwise DORewind would find
    // nothing.
    _tween.SetEase(easeType).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative).SetAutoKill(false);
    if (!play) _tween.Pause();
}

void TweenAnimation::DORestart() {
    if (!_tween) {
        CreateTween(true);
        return;
    }
    _tween.Restart();
}

int TweenAnimation::DORestartById(engine::GameObject* object, std::string_view id) {
    if (!object) return 0;
    int restarted = 0;
    for (auto* animation : object->GetComponents<TweenAnimation>()) {
        if (animation->id != id) continue;
        animation->DORestart();
        ++restarted;
    }
    return restarted;
}

void TweenAnimation::DORewind() { _tween.Rewind(); }

void TweenAnimation::DOKill() {
    _tween.Kill();
    _tween = {};
}

}  // namespace tween
