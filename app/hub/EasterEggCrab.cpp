/*
 * Turns a tap into a timed sequence: Start connects the tap checker to HandleTap, and a tap starts
 * the Run coroutine. Run pairs its tweens with waits of the same length, so the moves follow one
 * another without completion callbacks.
 */
#include "app/hub/EasterEggCrab.h"

#include "app/activities/TapChecker.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

#include <string>

namespace TB::QL::MainHub {

void EasterEggCrab::Start() {
    if (!_tapCheck) _tapCheck = GetComponent<Core::TapChecker>();
    if (!_tapCheck) return;
    // The crab's tap is its only handler.
    _tapCheck->OnTap.Clear();
    _tapCheck->OnTap.Add(engine::Bind(this, &EasterEggCrab::HandleTap));
}

Core::SVGAnimator* EasterEggCrab::Animator() {
    if (!_animator) _animator = GetComponentInChildren<Core::SVGAnimator>(true);
    return _animator.get();
}

void EasterEggCrab::HandleTap(const Core::TapInfo& /*tapInfo*/) { Play(); }

void EasterEggCrab::Play() { StartCoroutine(Run()); }

engine::Routine EasterEggCrab::Run() {
    QLLogger::Log("EasterEggCrab", gameObject()->name() + " panics and runs along " + std::to_string(WayPointList.size()) + " way points.");
    if (auto* animator = Animator()) animator->Play(PanicClip, true);
    tween::Jump(transform(), transform()->position(), 1.0f, 1, 0.5f).SetTarget(gameObject());
    // Matches the jump's one second; a shorter wait would start the first leg while the crab is
    // still in the air.
    co_await engine::WaitForSeconds(1.0f);
    for (const WayPoint& point : WayPointList) {
        // An empty way point is skipped without a wait: with durations 1 and 2 around it, the legs
        // start 1 s and 2 s after the tap.
        if (!point.mPoint) continue;
        const engine::Vector3 target = point.mPoint->position();
        if (point.mMoveType == MoveType::Jump) {
            tween::Jump(transform(), target, 1.0f, 1, point.Duration).SetTarget(gameObject());
        } else {
            tween::Move(transform(), target, point.Duration).SetTarget(gameObject());
        }
        if (auto* animator = Animator()) animator->Play(RunClip, true);
        co_await engine::WaitForSeconds(point.Duration);
    }
}

}  // namespace TB::QL::MainHub
